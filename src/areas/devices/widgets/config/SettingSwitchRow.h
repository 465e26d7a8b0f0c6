#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class ToggleSwitch;

// A dense row of a setting: its title and, when given, a grey subtitle, with a switch on the
// right that reports each flip. A click on the words flips it too.
class SettingSwitchRow : public QWidget
{
public:
    SettingSwitchRow(const QString& title, const QString& subtitle, bool value,
                     std::function<void(bool)> onChanged, QWidget* parent = nullptr);

    void show(bool value, const QString& subtitle);
    ToggleSwitch* toggle() const { return m_switch; }
    bool value() const;
    QString subtitle() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_title;
    QLabel* m_subtitle;
    ToggleSwitch* m_switch;
};

} // namespace zt
