/*
 * Builds a fixed, centred column of icon, title, note and button for a list that has nothing in it
 * yet. It keeps no state beyond the button's pointer and reads no sounds; a press runs the
 * callback that was passed in.
 */
#include "areas/monitoring/widgets/CustomSoundsSection.h"

#include "areas/monitoring/texts/AlarmSoundTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

CustomSoundsSection::CustomSoundsSection(std::function<void()> onAdd, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("customSoundsSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 24, 16, 24);
    column->setSpacing(12);

    constexpr int kCircle = 72;
    auto* circle = new Surface(this);
    circle->setFixedSize(kCircle, kCircle);
    // Half the side as radius turns the square into a circle: 72 / 2.0 = 36.
    circle->setRadius(kCircle / 2.0);
    circle->setFill(withOpacity(colourAt(accentColour()), 0.16));
    auto* inCircle = new QHBoxLayout(circle);
    inCircle->setContentsMargins(0, 0, 0, 0);
    inCircle->addWidget(makeIcon(QStringLiteral("musicNote"), 32, colourAt(accentColour()), circle),
                        0, Qt::AlignCenter);
    column->addWidget(circle, 0, Qt::AlignHCenter);

    auto* title = makeLabel(AlarmSoundTexts::emptyTitle(), 17, QFont::DemiBold,
                            colourAt(palette::white), this);
    title->setAlignment(Qt::AlignCenter);
    // Both texts wrap, so a longer translation grows downwards instead of widening the panel.
    title->setWordWrap(true);
    column->addWidget(title);
    auto* note = makeLabel(AlarmSoundTexts::emptyNote(), 13, QFont::Normal,
                           colourAt(palette::secondaryText), this);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    column->addWidget(note);

    // The callback is moved into the button, which is its one holder from here on.
    m_add = new DialogActionButton(AlarmSoundTexts::addAudioButton(), std::move(onAdd), true, this);
    m_add->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_add->setFixedWidth(220);
    // Comes on top of the column's own spacing: 12 + 4 puts the button 16 px below the note.
    column->addSpacing(4);
    column->addWidget(m_add, 0, Qt::AlignHCenter);
}

} // namespace zt
