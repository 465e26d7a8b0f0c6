#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QString>

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class TimeSource;

// A button of a list's toolbar: an 18 px icon and the label, 40 high. The primary one is white
// on the accent colour, the others the accent colour on nothing. Without an action it is drawn
// at 40 % and takes neither clicks nor the keyboard.
class ToolbarButton : public Surface
{
public:
    ToolbarButton(const QString& label, const QString& iconName, std::function<void()> action,
                  bool primary = false, QWidget* parent = nullptr);

    QString label() const;
    bool isPrimary() const { return m_primary; }
    // Compact, only the icon shows, and the label becomes the tooltip: a narrow window keeps
    // every button of the toolbar on screen.
    void setCompact(bool compact);
    bool isCompact() const;
    // The width with its label shown.
    int fullWidth() const;
    // Inactive, it is faded and presses do nothing, as while what it starts is running.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // A small turning ring takes the icon's place, for as long as the button lives: what it
    // started is running.
    void showSpinner(TimeSource& time);
    bool showsSpinner() const { return m_spinner != nullptr; }

private:
    bool m_primary;
    int m_inset;
    AppIcon* m_icon;
    QLabel* m_label;
    QWidget* m_spinner = nullptr;
    bool m_active = true;
};

} // namespace zt
