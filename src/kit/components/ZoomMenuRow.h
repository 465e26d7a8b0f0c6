#pragma once

#include "app/state/ProviderScope.h"
#include "kit/components/Surface.h"

class QLabel;

namespace zt {

class TooltipIconButton;

// The account menu's zoom row: "Zoom", then zoom out, the operator's step as a percentage
// (pressing it goes back to 100 %) and zoom in. A button past the end of the steps is grey and
// does nothing. The row follows the step in place, so the menu stays open and the keyboard
// stays where it was while the operator zooms.
class ZoomMenuRow : public Surface
{
public:
    static constexpr int kWidth = 210;

    explicit ZoomMenuRow(ProviderScope& scope, QWidget* parent = nullptr);

    TooltipIconButton* zoomOutButton() const { return m_zoomOut; }
    TooltipIconButton* zoomInButton() const { return m_zoomIn; }
    Surface* resetButton() const { return m_reset; }
    // "125%": the operator's step, without what the window fit adds.
    QString percentText() const;

private:
    void showScale();

    ProviderScope& m_scope;
    Subscription m_scaleWatch;
    TooltipIconButton* m_zoomOut;
    Surface* m_reset;
    QLabel* m_percent;
    TooltipIconButton* m_zoomIn;
};

// The step as the row shows it: times 100, to a whole number, with "%".
QString zoomPercentText(double step);

} // namespace zt
