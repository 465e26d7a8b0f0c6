/*
 * Computes the pixel widths of a table's columns and builds the row of titles that stands over
 * them. In both, a positive width fixes a column and the others divide what is left by stretch.
 */
#include "areas/objects/widgets/list/TableHeaderRow.h"

#include "areas/objects/widgets/list/ListLook.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

QList<int> tableColumnWidths(const QList<TableColumn>& columns, int total)
{
    int fixed = 0;
    int shares = 0;
    for (const TableColumn& column : columns) {
        fixed += column.width;
        // The stretch of a fixed column is left out, so it takes nothing from the others.
        shares += column.width > 0 ? 0 : column.stretch;
    }
    // When the fixed columns alone exceed total, the sharing ones get 0 rather than a negative
    // width.
    const int shared = qMax(0, total - fixed);
    QList<int> widths;
    widths.reserve(columns.size());
    // Whole-number division drops the remainder: a width of 60 and stretches 1 and 2 across 200
    // give 60, 46 and 93, one pixel short.
    for (const TableColumn& column : columns)
        widths.append(column.width > 0 ? column.width
                                       : (shares > 0 ? shared * column.stretch / shares : 0));
    return widths;
}

TableHeaderCell::TableHeaderCell(const QString& title, QWidget* parent)
    : QLabel(title.toUpper(), parent)
{
    QFont font = this->font();
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colourAt(palette::secondaryText));
    setPalette(colours);
}

TableHeaderRow::TableHeaderRow(const QList<QString>& titles, const QList<TableColumn>& columns,
                               QWidget* parent)
    : QWidget(parent)
{
    m_row = new QHBoxLayout(this);
    QHBoxLayout* row = m_row;
    row->setContentsMargins(listlook::dataRowInset, 10, listlook::dataRowInset, 10);
    row->setSpacing(0);
    for (qsizetype i = 0; i < titles.size(); ++i) {
        auto* cell = new TableHeaderCell(titles.at(i), this);
        // value() gives a default column when there are more titles than columns; such a title
        // then shares with stretch 1.
        const TableColumn column = columns.value(i);
        if (column.width > 0)
            cell->setFixedWidth(column.width);
        else
            // Shared by stretch alone, as the rows share it, whatever each title's length.
            cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(cell, column.width > 0 ? 0 : qMax(1, column.stretch));
    }
}

void TableHeaderRow::setTrailingSpace(int px)
{
    // Counted from the base inset each time, so calls replace one another: 12 gives a right margin
    // of 28, and 0 restores 16.
    m_row->setContentsMargins(listlook::dataRowInset, 10, listlook::dataRowInset + px, 10);
}

QStringList TableHeaderRow::titles() const
{
    QStringList titles;
    for (const TableHeaderCell* cell : findChildren<TableHeaderCell*>())
        titles.append(cell->text());
    return titles;
}

} // namespace zt
