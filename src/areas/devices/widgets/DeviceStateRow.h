#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

// One row of a device's state: the quiet icon, the label over the value component, and a
// bottom border on every row but the last.
class DeviceStateRow : public QWidget
{
public:
    DeviceStateRow(const QString& icon, const QString& label, QWidget* value, bool isLast,
                   QWidget* parent = nullptr);

    QString label() const;
    QWidget* value() const { return m_value; }
    bool isLast() const { return m_isLast; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_label;
    QWidget* m_value;
    bool m_isLast;
};

// A plain value of a state row: white text of size 14.
QLabel* makeStateValue(const QString& text, QWidget* parent);

} // namespace zt
