/*
 * Paints the column titles itself, without child labels, in boxes that TrashColumns works out for
 * the widget's width less the right margin. The titles are fixed at construction, while the margin
 * follows the scroll bar.
 */
#include "areas/objects/widgets/trash/TrashTableHeader.h"

#include "areas/objects/texts/ObjectFactTexts.h"
#include "areas/objects/texts/ObjectListTexts.h"
#include "areas/objects/trash/TrashTexts.h"
#include "areas/objects/widgets/trash/TrashColumns.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>

namespace zt {

// The titles must keep the order of TrashColumns::Column, as paintEvent() matches them to the
// boxes by index.
TrashTableHeader::TrashTableHeader(QWidget* parent)
    : QWidget(parent), m_titles{ObjectListTexts::columnNumber().toUpper(),
                                ObjectListTexts::columnName().toUpper(),
                                ObjectFactTexts::address().toUpper(),
                                TrashTexts::deleted().toUpper(), TrashTexts::left().toUpper()}
{
    setObjectName(QStringLiteral("trashTableHeader"));
    // 10 above and below an 11 px line.
    setFixedHeight(10 + 16 + 10);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TrashTableHeader::setRightMargin(int margin)
{
    if (margin == m_rightMargin)
        return;
    m_rightMargin = margin;
    update();
}

void TrashTableHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    painter.setFont(font);
    painter.setPen(colourAt(palette::secondaryText));
    // At 800 px with a margin of 10, the columns are laid out in 790 px, the width the rows have
    // beside the scroll bar.
    const QList<QRect> cells = TrashColumns::within(rect().adjusted(0, 0, -m_rightMargin, 0));
    const QStringList shown = titles();
    // Taken after the letter spacing is set, so that the shortening allows for it.
    const QFontMetrics metrics(font);
    // Runs over the titles, not the boxes, which leaves the action column blank.
    for (int i = 0; i < shown.size(); ++i) {
        painter.drawText(cells[i], Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(shown[i], Qt::ElideRight, cells[i].width()));
    }
}

} // namespace zt
