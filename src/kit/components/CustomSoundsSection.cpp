/*
 * Fills the empty state of a list from top to bottom: an icon in a circle, a title, a note and the
 * button that adds an entry. The whole column is built once in the constructor, and only the
 * button is kept, for addButton().
 */
#include "kit/components/CustomSoundsSection.h"

#include "base/Palette.h"
#include "kit/components/PrimaryActionButton.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CompanyTexts.h"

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

    auto* circle = new Surface(this);
    circle->setFixedSize(kCircle, kCircle);
    // Half the side turns the square into a circle: 148 / 2 = 74. The 64 px icon centred in it has
    // 42 px free on each side.
    circle->setRadius(kCircle / 2.0);
    circle->setFill(colourAt(palette::settingsCard));
    auto* inCircle = new QHBoxLayout(circle);
    inCircle->setContentsMargins(0, 0, 0, 0);
    inCircle->addWidget(makeIcon(QStringLiteral("musicNote"), 64, colourAt(palette::white), circle),
                        0, Qt::AlignCenter);
    column->addWidget(circle, 0, Qt::AlignHCenter);

    auto* title = makeLabel(CompanyTexts::customSoundsEmptyTitle(), 20, QFont::DemiBold,
                            colourAt(palette::white), this);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    auto* note = makeLabel(CompanyTexts::customSoundsEmptyNote(), 15, QFont::Normal,
                           colourAt(palette::secondaryText), this);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    column->addWidget(note);

    // The action is moved into the button and the section keeps no copy, so onAdd must not be used
    // below this line.
    m_add = new PrimaryActionButton(CompanyTexts::addAudio(), std::move(onAdd), this);
    // Adds to the column's own spacing, so the button stands 12 + 4 = 16 px below the note.
    column->addSpacing(4);
    column->addWidget(m_add);
}

} // namespace zt
