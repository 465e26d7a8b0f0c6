#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

// A short grey message centred in the room it is given: an empty list, a load that failed.
class PanelMessage : public QWidget
{
public:
    explicit PanelMessage(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    QLabel* label() const { return m_label; }

private:
    QLabel* m_label;
};

} // namespace zt
