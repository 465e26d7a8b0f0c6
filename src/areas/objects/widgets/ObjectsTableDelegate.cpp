/*
 * Paints the rows of the objects table and gives them all one height. The delegate reads the
 * object straight from the model's list rather than through data(), makes one clean line of each
 * value with objectCellLine, and draws it in the column of the same position. objectCellLine is a
 * free function that the requests list calls too.
 */
#include "areas/objects/widgets/ObjectsTableDelegate.h"

#include "areas/objects/widgets/ObjectsTableModel.h"
#include "areas/objects/widgets/list/ListLook.h"
#include "areas/objects/widgets/list/TableDataRow.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>

namespace zt {

namespace {

// No cell of the console shows more; measuring the ellipsis of a far longer text costs for
// nothing.
constexpr qsizetype kLongestCellText = 512;

} // namespace

QString objectCellLine(const QString& value, const QString& whenEmpty)
{
    if (value.isEmpty())
        return whenEmpty;
    QString line = value.left(kLongestCellText);
    for (QChar& c : line) {
        // The category Other_Control does not cover the two Unicode separators, so they are tested
        // by themselves. Characters are replaced one for one: a "\r\n" becomes two spaces.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return line;
}

void ObjectsTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const auto* model = dynamic_cast<const ObjectsTableModel*>(index.model());
    // The load-more row is one past the last object, so at() below would be out of range for it.
    if (!model || model->isLoadMoreRow(index.row()))
        return;
    const MonitoredObject& object = model->objects().at(index.row());
    painter->save();
    // The row the keyboard stands on gets the same ground as the one under the pointer.
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver) ||
                         option.state.testFlag(QStyle::State_HasFocus);
    const QRect cells = paintTableDataRow(*painter, option.rect, hovered);
    QFont font = option.font;
    font.setPixelSize(listlook::dataRowTextSize);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const QList<int> widths = tableColumnWidths(objectsTableColumns(), cells.width());
    const QString dash = QStringLiteral("—");
    // Indexed by column below, so the entries keep the order and number of objectsTableColumns().
    const struct
    {
        QString text;
        qreal opacity;
    } values[] = {{objectCellLine(object.number, dash), 1.0},
                  {objectCellLine(object.name, dash), 1.0},
                  {objectCellLine(object.address, QStringLiteral("-")), 0.75},
                  {objectCellLine(object.techId, dash), 0.6}};
    int x = cells.left();
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const int width = widths.at(i);
        // The last 8 px of a column stay blank to part the texts: the 84 px number column gives
        // its text 76.
        const QRect cell(x, cells.top(), width - 8, cells.height());
        painter->setPen(colourAt(palette::white, values[i].opacity));
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          metrics.elidedText(values[i].text, Qt::ElideRight, cell.width()));
        x += width;
    }
    painter->restore();
}

QSize ObjectsTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    static_assert(rowHeight == listlook::dataRowHeight + listlook::dataRowGap);
    return {option.rect.width(), rowHeight};
}

} // namespace zt
