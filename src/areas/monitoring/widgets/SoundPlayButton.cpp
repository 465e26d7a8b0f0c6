/*
 * A round pressable surface with one icon in the middle. Pressing it only runs the callback; the
 * icon switches between play and stop when setStopShown() is called.
 */
#include "areas/monitoring/widgets/SoundPlayButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

SoundPlayButton::SoundPlayButton(std::function<void()> onPress, QWidget* parent) : Surface(parent)
{
    setFixedSize(kSize, kSize);
    // Half the side, 22 for a side of 44, turns the square into a circle.
    setRadius(kSize / 2.0);
    setFill(colourAt(accentColour()));
    setHoverOverlay(withOpacity(colourAt(palette::white), 0.12));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon = makeIcon(QStringLiteral("play"), 20, colourAt(palette::white), this);
    row->addWidget(m_icon, 0, Qt::AlignCenter);
    setOnPress(std::move(onPress));
    setKeyboardFocusRing(colourAt(palette::white));
}

void SoundPlayButton::setStopShown(bool stop)
{
    m_stop = stop;
    m_icon->setIcon(AppIconData{stop ? QStringLiteral("stop") : QStringLiteral("play")});
}

} // namespace zt
