/*
 * Draws an icon, a title with a description, and a spinner when busy, in one row that is pressable
 * as a whole. Whether an action was given decides both the colour and the press handling, while
 * busy decides only the spinner. Both are read once in the constructor, so a change of either
 * needs a new tile.
 */
#include "kit/components/DangerActionTile.h"

#include "base/Palette.h"
#include "kit/components/LineHeight.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

DangerActionTile::DangerActionTile(TimeSource& time, const QString& icon, const QString& title,
                                   const QString& description, std::function<void()> action,
                                   bool busy, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("dangerActionTile"));
    // Tested here, before the action is moved away at the end of the constructor.
    const QColor colour = colourAt(action ? palette::accentRed : palette::mutedText);
    setFill(colourAt(palette::switchOffSurface));
    setRadius(12);
    setAccessibleName(title);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(16, 14, 16, 14);
    line->setSpacing(14);
    m_icon = makeIcon(icon, 22, colour, this);
    line->addWidget(m_icon, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    m_title = makeLabel(title, 16, QFont::DemiBold, colour, this);
    column->addWidget(m_title);
    QLabel* about =
        makeLabel(description, 13, QFont::Normal, colourAt(palette::secondaryText), this);
    about->setWordWrap(true);
    setLineHeight(*about, 1.35);
    column->addWidget(about);
    // The text takes all the spare width, which pushes the spinner to the far end.
    line->addLayout(column, 1);
    if (busy) {
        m_spinner = new SmallSpinner(time, 20, 2, colourAt(palette::accentRed), this);
        line->addWidget(m_spinner, 0, Qt::AlignVCenter);
    }
    // Without an action the tile gets neither a press handler nor a focus ring, yet it is not
    // disabled.
    if (action) {
        setOnPress(std::move(action));
        setKeyboardFocusRing(colourAt(palette::accentRed));
    }
}

QColor DangerActionTile::titleColour() const
{
    return labelColour(m_title);
}

} // namespace zt
