/*
 * Sets a caption beside a selectable value and shares the row's width between them. resizeEvent()
 * fixes the caption's column, labelColumnWidth() reads that width back from the label, and
 * minimumSizeHint() takes it out again so that the present column does not limit how far the row
 * can shrink.
 */
#include "kit/components/LabelledValueRow.h"

#include "base/NoValue.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace zt {

LabelledValueRow::LabelledValueRow(const QString& label, const QString& value, bool emphasised,
                                   QWidget* parent)
    : QWidget(parent),
      m_label(makeLabel(label, 13, QFont::Normal, colourAt(palette::secondaryText), this)),
      m_value(makeLabel(QString(), emphasised ? kEmphasisedValueSize : kValueSize, QFont::Normal,
                        colourAt(palette::white), this))
{
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(kGap);
    m_label->setFixedWidth(kLabelWidth);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_label->setWordWrap(true);
    m_value->setWordWrap(true);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setOutsideText(*m_value, orNoValue(value), text_room::line);
    line->addWidget(m_label, 0, Qt::AlignTop);
    line->addWidget(m_value, 1, Qt::AlignTop);
}

QString LabelledValueRow::labelText() const
{
    return m_label->text();
}

QString LabelledValueRow::valueText() const
{
    return m_value->text();
}

int LabelledValueRow::labelColumnWidth() const
{
    // setFixedWidth() sets the minimum and the maximum alike, so this is the chosen width even
    // before the layout has applied it.
    return m_label->minimumWidth();
}

QSize LabelledValueRow::minimumSizeHint() const
{
    // What the row needs with its caption's column at its narrowest, whatever it is now.
    const QSize now = QWidget::minimumSizeHint();
    // With the column at 130 the hint comes out 34 lower (130 - 96); otherwise a parent could stop
    // the row from shrinking to where the column narrows.
    return {now.width() - labelColumnWidth() + kNarrowLabelWidth, now.height()};
}

void LabelledValueRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // From a width of 302 (130 + 12 + 160) the column is full; at 290 it is 118, and from 268 down
    // it stays at 96.
    const int column = std::clamp(width() - kGap - kValueRoom, kNarrowLabelWidth, kLabelWidth);
    if (column != labelColumnWidth())
        m_label->setFixedWidth(column);
}

int LabelledValueRow::valuePixelSize() const
{
    return m_value->font().pixelSize();
}

} // namespace zt
