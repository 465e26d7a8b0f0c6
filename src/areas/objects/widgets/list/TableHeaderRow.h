#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

namespace zt {

// One column of a table: a fixed width, or a share of what the fixed ones leave.
struct TableColumn
{
    int width = 0;
    int stretch = 0;
};

// The width of each column across total pixels: the fixed widths, and the rest shared by the
// stretches, rounded down.
QList<int> tableColumnWidths(const QList<TableColumn>& columns, int total);

// A column title: upper case, grey, 11 pt, weight 500, letter spacing 0.6.
class TableHeaderCell : public QLabel
{
public:
    explicit TableHeaderCell(const QString& title, QWidget* parent = nullptr);
};

// The titles above a table's rows, inset 16 left and right and 10 top and bottom, laid out by
// the same columns as the rows.
class TableHeaderRow : public QWidget
{
public:
    TableHeaderRow(const QList<QString>& titles, const QList<TableColumn>& columns,
                   QWidget* parent = nullptr);

    QStringList titles() const;
    // Room kept free after the last title, over what the rows' view keeps beside them (a scroll
    // bar), so that the titles stand over their columns.
    void setTrailingSpace(int px);

private:
    QHBoxLayout* m_row;
};

} // namespace zt
