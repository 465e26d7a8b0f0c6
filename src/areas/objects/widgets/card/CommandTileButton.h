#pragma once

#include "kit/components/FillTransition.h"
#include "kit/components/Surface.h"

#include <functional>
#include <optional>

namespace zt {

class LineClampedText;
class SmallSpinner;
class SvgIcon;
class TimeSource;

// One command of the control tab: an icon over a label on a tile that follows the UI scale. A
// label written in two lines keeps them.
// Without an action the tile is dim and inert. While busy a spinner takes the icon's place,
// and taps still reach the action, which guards itself against a second run.
class CommandTileButton : public Surface
{
public:
    CommandTileButton(TimeSource& time, const QString& icon, const QString& label,
                      std::function<void()> onTap, bool busy, double scale,
                      const std::optional<QString>& hint = std::nullopt, QWidget* parent = nullptr);

    // 14 × scale, never below the tab's smallest readable size.
    static int labelPixelSize(double scale);
    static QSize tileSize(double scale);

    static constexpr int kChangeMs = 200;

    // The control tab keeps its tiles while a command runs: the tile takes its new action and
    // busy flag in place, its ground moving to the new shade over kChangeMs.
    void setState(std::function<void()> onTap, bool busy);

    bool isBusy() const { return m_busy; }
    QColor targetFill() const;
    QColor contentColour() const;
    // The icon stays while busy, hidden behind the spinner.
    SvgIcon* icon() const { return m_icon; }
    LineClampedText* label() const { return m_label; }

private:
    void applyState(bool busy);

    bool m_enabled = false;
    bool m_busy = false;
    SvgIcon* m_icon;
    SmallSpinner* m_spinner;
    LineClampedText* m_label;
    FillTransition m_fill;
};

} // namespace zt
