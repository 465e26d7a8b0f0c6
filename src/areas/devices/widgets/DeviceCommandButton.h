#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

class AppIcon;
class LineClampedText;
class SmallSpinner;
class Surface;
class TimeSource;

// One maintenance command: a square with the command's icon over its label. While busy a
// small ring takes the icon's place and the square does not react; while lit (the command
// succeeded a moment ago) the square takes the button's colour.
class DeviceCommandButton : public QWidget
{
public:
    static constexpr int kSquare = 58;
    static constexpr int kLabelWidth = 86;

    DeviceCommandButton(TimeSource& time, const QString& label, const QString& icon,
                        const QColor& colour, std::function<void()> action,
                        QWidget* parent = nullptr);

    void setState(bool busy, bool lit);
    bool isBusy() const { return m_busy; }
    bool isLit() const { return m_lit; }
    Surface* square() const { return m_square; }
    LineClampedText* label() const { return m_label; }
    // Presses it as a click would: nothing while busy.
    void press();

private:
    QColor m_colour;
    std::function<void()> m_action;
    bool m_busy = false;
    bool m_lit = false;
    Surface* m_square;
    AppIcon* m_icon;
    SmallSpinner* m_spinner;
    LineClampedText* m_label;
};

} // namespace zt
