#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtWidgets/QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace zt {

// The middle panel of the sleep tab: the selected object's facts as label and value rows, or
// "Select an object from the list on the left" without a selection.
class SleepObjectPanel : public QWidget
{
public:
    explicit SleepObjectPanel(QWidget* parent = nullptr);

    // Laid out again only when the object changes.
    void showObject(const std::optional<MonitoredObject>& object);

    // The empty text while nothing is selected, else empty.
    QString message() const;
    // Each row's label and value as shown, in order; the divider is left out.
    QList<QPair<QString, QString>> facts() const;

private:
    std::optional<MonitoredObject> m_object;
    bool m_shown = false;
    QVBoxLayout* m_column;
    QLabel* m_message = nullptr;
    QList<QPair<QLabel*, QLabel*>> m_facts;
};

} // namespace zt
