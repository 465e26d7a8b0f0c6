/*
 * Draws the save button in its three looks: ready, not available and saving. It decides nothing
 * itself; the owner works out both flags and passes them through setState().
 */
#include "areas/devices/widgets/settings/TimeZoneSaveBar.h"

#include "areas/devices/texts/TimeZoneTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

TimeZoneSaveBar::TimeZoneSaveBar(TimeSource& time, std::function<void()> onSave, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("timeZoneSave"));
    setFixedHeight(48);
    setRadius(12);
    setOnPress(std::move(onSave));
    setKeyboardFocusRing(colourAt(palette::white));
    auto* centre = new QHBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    m_label = makeLabel(TimeZoneTexts::save(), 16, QFont::DemiBold, colourAt(palette::white), this);
    centre->addWidget(m_label, 0, Qt::AlignCenter);
    m_spinner = new SmallSpinner(time, 22, 2.5, colourAt(palette::white), this);
    m_spinner->hide();
    centre->addWidget(m_spinner, 0, Qt::AlignCenter);
    setAccessibleName(TimeZoneTexts::save());
    // Not pressable until the owner's first setState().
    setState(false, false);
}

// The two flags are independent here: saving does not block the press by itself. The owner must
// pass enabled as false during a save, as TimeZonePanel does by including !state.saving in
// canSave.
void TimeZoneSaveBar::setState(bool saving, bool enabled)
{
    m_saving = saving;
    m_enabled = enabled;
    setFill(colourAt(accentColour(), enabled ? 1.0 : 0.4));
    m_label->setVisible(!saving);
    m_spinner->setVisible(saving);
    setPressable(enabled);
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

QString TimeZoneSaveBar::text() const
{
    // The word is returned even while the spinner hides it.
    return m_label->text();
}

} // namespace zt
