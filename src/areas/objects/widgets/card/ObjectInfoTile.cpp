/*
 * Lays out one fact as a row: an icon, the caption above its value, and a slot at the right edge
 * for a copy button. The constructor builds it all from the item; the remaining methods read the
 * texts back or paint the background.
 */
#include "areas/objects/widgets/card/ObjectInfoTile.h"

#include "areas/objects/texts/CardControlTexts.h"
#include "base/NoValue.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/LineHeight.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

// The copy button depends on onCopy alone; item.copyable isn't consulted here, so the caller
// decides by passing an empty function.
ObjectInfoTile::ObjectInfoTile(const ObjectInfoItem& item, std::function<void()> onCopy,
                               QWidget* parent)
    : QWidget(parent),
      m_label(makeLabel(item.label, 12, QFont::Normal, colourAt(palette::secondaryText), this)),
      m_value(makeLabel(QString(), 15, QFont::Normal, colourAt(palette::white), this)),
      m_slot(new QWidget(this))
{
    setObjectName(QStringLiteral("objectInfoTile"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(20, 14, 8, 14);
    line->setSpacing(0);
    line->addWidget(makeIcon(item.icon, 22, colourAt(palette::secondaryText), this), 0,
                    Qt::AlignVCenter);
    line->addSpacing(16);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(m_label);
    m_value->setWordWrap(true);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A missing value goes through orNoValue() first.
    setOutsideText(*m_value, orNoValue(item.value), text_room::line);
    setLineHeight(*m_value, 1.35);
    column->addWidget(m_value);
    line->addLayout(column, 1);
    // The slot keeps its width even without a button, so values wrap at the same edge in rows with
    // and without one.
    m_slot->setFixedWidth(kCopySlotWidth);
    auto* slotBox = new QHBoxLayout(m_slot);
    slotBox->setContentsMargins(0, 0, 0, 0);
    if (onCopy) {
        m_copy = new TooltipIconButton(AppIconData{QStringLiteral("copy")}, CommonTexts::copy(),
                                       std::move(onCopy), m_slot);
        m_copy->setObjectName(QStringLiteral("objectInfoCopy"));
        m_copy->setIconSize(20);
        m_copy->setKeyboardFocusRing(m_copy->iconColour());
        m_copy->setAccessibleName(CommonTexts::copy());
        slotBox->addWidget(m_copy, 0, Qt::AlignCenter);
    }
    line->addWidget(m_slot);
}

QString ObjectInfoTile::labelText() const
{
    return m_label->text();
}

// QLabel::text() would return any markup along with the words, so the plain text is taken instead.
QString ObjectInfoTile::valueText() const
{
    return labelPlainText(*m_value);
}

// Fills the whole rectangle with square corners; rounding is left to the container.
void ObjectInfoTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourAt(palette::buttonSurface));
}

} // namespace zt
