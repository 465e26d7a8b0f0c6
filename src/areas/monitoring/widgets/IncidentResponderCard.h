#pragma once

#include "areas/monitoring/StatusOption.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class ResponderStatusSelector;

// A contact person or a response team of an incident: the icon, the name and how to reach them,
// and the selector of the outcome recorded for them.
class IncidentResponderCard : public QWidget
{
public:
    // Name and details come from the service and show as plain text, two lines at most.
    IncidentResponderCard(const QString& icon, const QString& name, const QString& details,
                          const QString& status, QList<StatusOption> options,
                          std::function<void(const QString&)> onStatusSelected,
                          QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_name; }
    // Null when the details are empty.
    QLabel* detailsLabel() const { return m_details; }
    ResponderStatusSelector* selector() const { return m_selector; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_name;
    QLabel* m_details = nullptr;
    ResponderStatusSelector* m_selector;
};

} // namespace zt
