/*
 * Draws a captioned box and places the buttons it is given in a wrapping row beneath the caption.
 * The constructor builds the frame with an empty row, and addButton() then fills it in the order
 * of the calls. The section knows nothing of what the buttons do.
 */
#include "areas/devices/widgets/CommandSection.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/components/WrapLayout.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

CommandSection::CommandSection(const QString& title, const QColor& titleColour, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("commandSection"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new Surface(this);
    box->setFill(colourAt(palette::panelSurface));
    box->setBorder(colourAt(palette::panelBorder), 1);
    box->setRadius(12);
    outer->addWidget(box);

    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    // The label holds the upper-case text, so titleText() returns "EMERGENCY" for a section made
    // with "Emergency".
    auto* caption = makeLabel(title.toUpper(), 11, QFont::Bold, titleColour, box, 0.8);
    caption->setObjectName(QStringLiteral("commandSectionTitle"));
    column->addWidget(caption);
    auto* row = new QWidget(box);
    m_buttons = new WrapLayout(22, 18, row);
    m_buttons->setContentsMargins(0, 0, 0, 0);
    column->addWidget(row);
}

void CommandSection::addButton(QWidget* button)
{
    m_buttons->addWidget(button);
}

QString CommandSection::titleText() const
{
    // The caption isn't kept as a member but found again by its object name; renaming it in the
    // constructor alone would make this return an empty string.
    auto* caption = findChild<QLabel*>(QStringLiteral("commandSectionTitle"));
    return caption ? caption->text() : QString();
}

} // namespace zt
