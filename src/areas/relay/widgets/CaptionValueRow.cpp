/*
 * A surface with two stacked labels, caption over value, that is either plain or pressable.
 * Whether it has a tap action is decided once, in the constructor, and that single test gives the
 * row its arrow, hover, focus ring and press handler together. The getters read the labels back,
 * so they return the text as shown and not the arguments as passed.
 */
#include "areas/relay/widgets/CaptionValueRow.h"

#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

// m_arrow is taken from onTap here because the callback is moved away at the end of the body.
CaptionValueRow::CaptionValueRow(const QString& caption, const QString& value,
                                 const QColor& valueColour, std::function<void()> onTap,
                                 QWidget* parent)
    : Surface(parent), m_arrow(bool(onTap))
{
    setFill(colourAt(palette::buttonSurface));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 14, 16, 16);
    row->setSpacing(8);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    // Both labels start empty, so that their words enter only through setOutsideText.
    m_caption = makeLabel(QString(), 14, QFont::Normal, colourAt(palette::secondaryText), this);
    m_caption->setWordWrap(true);
    // Receiver names are the operator's or the server's; numbers may be the server's.
    setOutsideText(*m_caption, caption, text_room::line);
    column->addWidget(m_caption);
    m_value = makeLabel(QString(), 16, QFont::Normal, valueColour, this);
    m_value->setWordWrap(true);
    setOutsideText(*m_value, value, text_room::line);
    column->addWidget(m_value);
    row->addLayout(column, 1);
    if (m_arrow) {
        row->addWidget(
            makeIcon(QStringLiteral("altArrowRight"), 24, colourAt(palette::secondaryText), this),
            0, Qt::AlignVCenter);
        setHoverOverlay(colourAt(palette::white, 0.05));
        setKeyboardFocusRing(colourAt(palette::white));
        setOnPress(std::move(onTap));
    }
    setAccessibleName(caption);
    setAccessibleDescription(m_value->text());
}

QString CaptionValueRow::caption() const
{
    return m_caption->text();
}

QString CaptionValueRow::value() const
{
    return m_value->text();
}

QColor CaptionValueRow::valueColour() const
{
    return labelColour(m_value);
}

} // namespace zt
