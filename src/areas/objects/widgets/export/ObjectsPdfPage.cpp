/*
 * Paints the title, the date line and the table onto the writer's pages in one downward flow.
 * Every header and value is measured first, so that the column widths stay the same on all pages;
 * then each row is laid out into cells, moved to a fresh page or cut into slices, and drawn. The
 * table object keeps the running y, the height of the header and whether the page has rows yet. It
 * must be measured before it is started, and started before rows are added, since each step reads
 * what the one before it stored. Lengths are in the writer's device units, converted from points
 * by one factor.
 */
#include "areas/objects/widgets/export/ObjectsPdfPage.h"

#include "areas/objects/export/ObjectExportFailure.h"
#include "areas/objects/widgets/export/PdfColumnWidths.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace zt {

namespace {

const QColor kPdfHeaderFill(0x61, 0x61, 0x61);
const QColor kPdfHeaderText(0xFF, 0xFF, 0xFF);
// Used for the title and the date line as well as for the data cells.
const QColor kPdfCellText(0x00, 0x00, 0x00);
const QColor kPdfLine(0xBD, 0xBD, 0xBD);

// Line breaks of a value as the text layout breaks lines; a lone CR counts as one too.
QString pdfCellText(const QString& value)
{
    QString text = value;
    // The pair goes first: "a\r\nb" must become two lines, while replacing the CR and the LF one
    // by one would put an empty line between them.
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(u'\r', QChar::LineSeparator);
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

// The widest line of a text and its widest word, padding left out.
PdfColumnNeed pdfTextNeed(const QString& text, const QFontMetricsF& metrics)
{
    PdfColumnNeed need;
    for (QStringView line : QStringView(text).split(QChar::LineSeparator)) {
        need.natural = std::max(need.natural, metrics.horizontalAdvance(line.toString()));
        // Only a space parts words here, so "A-12 B" counts "A-12" as one piece even where the
        // layout could break it at the hyphen.
        for (QStringView word : line.split(u' ', Qt::SkipEmptyParts))
            need.minimum = std::max(need.minimum, metrics.horizontalAdvance(word.toString()));
    }
    return need;
}

// One cell's text laid out in its column: its lines, their tops and heights.
struct PdfCell
{
    // Held by pointer because a QTextLayout cannot be copied, while the cell has to move into a
    // vector.
    std::unique_ptr<QTextLayout> layout;
    // Counted from the top of the whole text, not of the page, and left unchanged when the row
    // goes on on another page.
    std::vector<double> tops;
    std::vector<double> heights;
    // The first line not yet drawn.
    size_t next = 0;

    bool done() const { return next >= heights.size(); }
};

PdfCell layOutPdfCell(const QString& text, const QFont& font, QPaintDevice* device, double width,
                      Qt::Alignment alignment)
{
    PdfCell cell;
    // The device gives the resolution at which the font's point size is resolved; it is the same
    // writer that the column measuring uses, so both agree on widths.
    cell.layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option(alignment);
    // Left to right as the table is, while the bidirectional runs inside keep their order.
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    cell.layout->setTextOption(option);
    // Without the cache the layout drops most of its data at endLayout and has to work it out
    // again when the lines are drawn.
    cell.layout->setCacheEnabled(true);
    cell.layout->beginLayout();
    double y = 0;
    // Each line is placed right below the one before it, until an invalid line tells that the text
    // is used up.
    for (QTextLine line = cell.layout->createLine(); line.isValid();
         line = cell.layout->createLine()) {
        line.setLineWidth(std::max(width, 1.0));
        line.setPosition(QPointF(0, y));
        cell.tops.push_back(y);
        cell.heights.push_back(line.height());
        y += line.height();
    }
    cell.layout->endLayout();
    return cell;
}

class PdfTableFlow
{
public:
    // The unit is one point in device units: at a resolution of 1200 a point is 1200 / 72 = 16.67
    // units and the padding of 4 points is 66.7. The writer, the painter and the headers are kept
    // by reference and must outlive the table.
    PdfTableFlow(QPdfWriter& writer, QPainter& painter, const QStringList& headers,
                 const ObjectsPdfFonts& fonts)
        : m_writer(writer), m_painter(painter), m_headers(headers),
          m_unit(writer.resolution() / 72.0), m_page(0, 0, writer.width(), writer.height())
    {
        m_headerFont = fonts.bold;
        m_headerFont.setPointSizeF(ObjectsPdfLook::headerSize);
        m_cellFont = fonts.regular;
        m_cellFont.setPointSizeF(ObjectsPdfLook::cellSize);
        m_padding = ObjectsPdfLook::cellPadding * m_unit;
        m_pen = QPen(kPdfLine, ObjectsPdfLook::lineWidth * m_unit);
        m_pen.setJoinStyle(Qt::MiterJoin);
    }

    double unit() const { return m_unit; }
    const QRectF& page() const { return m_page; }

    // Fixes the widths and left edges that all later drawing reads. A column's need is the largest
    // found in its header, measured in the bold font, and in its values, measured in the cell
    // font.
    void measure(const QList<ObjectExportRow>& rows)
    {
        const QFontMetricsF headerMetrics(m_headerFont, &m_writer);
        const QFontMetricsF cellMetrics(m_cellFont, &m_writer);
        QList<PdfColumnNeed> needs;
        for (const QString& header : m_headers)
            needs << pdfTextNeed(pdfCellText(header), headerMetrics);
        for (const ObjectExportRow& row : rows) {
            for (qsizetype column = 0; column < m_headers.size(); ++column) {
                // The value is looked up by its header rather than by its position in the row.
                const PdfColumnNeed need =
                    pdfTextNeed(pdfCellText(row.valueOf(m_headers.at(column))), cellMetrics);
                needs[column].natural = std::max(needs[column].natural, need.natural);
                needs[column].minimum = std::max(needs[column].minimum, need.minimum);
            }
        }
        for (PdfColumnNeed& need : needs) {
            // A pinch more than the measure, so that a line of exactly that width never wraps
            // for a rounding of the layout.
            need.natural += 2 * m_padding + m_unit;
            need.minimum += 2 * m_padding + m_unit;
        }
        // The widths add up to the page's width, and each left edge is the sum of the widths
        // before it: widths of 100 and 50 give edges at 0 and 100.
        m_widths = spreadPdfColumnWidths(needs, m_page.width());
        m_lefts.clear();
        double x = m_page.left();
        for (double width : m_widths) {
            m_lefts << x;
            x += width;
        }
    }

    // Starts the table at y on the current page.
    void start(double y)
    {
        m_y = y;
        drawHeader();
    }

    // All cells are laid out before anything is drawn, since the tallest one sets the height of
    // the row and that decides where the row starts.
    void addRow(const ObjectExportRow& row)
    {
        std::vector<PdfCell> cells;
        cells.reserve(size_t(m_headers.size()));
        double height = 0;
        for (qsizetype column = 0; column < m_headers.size(); ++column) {
            cells.push_back(layOutPdfCell(pdfCellText(row.valueOf(m_headers.at(column))),
                                          m_cellFont, &m_writer, innerWidth(column),
                                          Qt::AlignLeft | Qt::AlignTop));
            height = std::max(height, textHeight(cells.back()));
        }
        const double rowHeight = height + 2 * m_padding;
        // A row that fits a fresh page is not split; it moves there whole. One taller than that
        // starts here and is cut at the page's end.
        const double freshRoom = m_page.bottom() - m_page.top() - m_headerHeight;
        // With a page 100 high and a header of 10, a row of 30 at y 80 moves on, as it fits the 90
        // of a fresh page; a row of 95 starts at 80 and is cut.
        if (m_y + rowHeight > m_page.bottom() && rowHeight <= freshRoom)
            nextPage();
        drawSlices(cells);
    }

private:
    // Takes off the padding that measure added. The result is at least one unit, so a column
    // narrower than its two paddings still gives the layout a positive width.
    double innerWidth(qsizetype column) const
    {
        return std::max(m_widths.at(column) - 2 * m_padding, m_unit);
    }

    static double textHeight(const PdfCell& cell)
    {
        return cell.heights.empty() ? 0 : cell.tops.back() + cell.heights.back();
    }

    // The painter stays active across pages; only the position starts over, and drawHeader then
    // moves it below the new header.
    void nextPage()
    {
        if (!m_writer.newPage())
            throw ObjectExportFailure(QStringLiteral("newPage"), QStringLiteral("no next page"));
        m_y = m_page.top();
        drawHeader();
    }

    // Runs at the start of the table and again on each new page. It leaves m_y at the first row's
    // place and stores the header's height, from which addRow works out the room of a fresh page.
    void drawHeader()
    {
        std::vector<PdfCell> cells;
        double height = 0;
        for (qsizetype column = 0; column < m_headers.size(); ++column) {
            cells.push_back(layOutPdfCell(pdfCellText(m_headers.at(column)), m_headerFont,
                                          &m_writer, innerWidth(column),
                                          Qt::AlignHCenter | Qt::AlignTop));
            height = std::max(height, textHeight(cells.back()));
        }
        const double rowHeight = height + 2 * m_padding;
        m_painter.setPen(Qt::NoPen);
        for (qsizetype column = 0; column < m_headers.size(); ++column)
            m_painter.fillRect(cellRect(column, rowHeight), kPdfHeaderFill);
        m_painter.setPen(kPdfHeaderText);
        for (qsizetype column = 0; column < m_headers.size(); ++column) {
            PdfCell& cell = cells[size_t(column)];
            // Centred in the row's height too, as the cells fill it.
            const double offset = (height - textHeight(cell)) / 2;
            cell.layout->draw(&m_painter,
                              QPointF(m_lefts.at(column) + m_padding, m_y + m_padding + offset));
        }
        // Drawn after the fill, which would otherwise cover part of the lines, and before m_y
        // moves, since the rectangles are placed at m_y.
        drawGrid(rowHeight);
        m_y += rowHeight;
        m_headerHeight = rowHeight;
        m_pageHasRows = false;
    }

    // Draws as much of the row as the page holds, then goes on on the next pages until every
    // line of every cell is drawn.
    void drawSlices(std::vector<PdfCell>& cells)
    {
        // Each pass fills one page. With five lines of 10 and room for 25, the first pass draws
        // two lines; the next one starts at the third, whose top is 20, and measures the rest from
        // there.
        for (;;) {
            // Can be negative close to the page's end; then no line fits and the row goes to the
            // next page if this one has rows.
            const double room = m_page.bottom() - m_y - 2 * m_padding;
            std::vector<size_t> ends(cells.size());
            double height = 0;
            bool any = false;
            for (size_t i = 0; i < cells.size(); ++i) {
                const PdfCell& cell = cells[i];
                size_t end = cell.next;
                // What earlier pages have drawn is taken off, so that the lines left are measured
                // as if they began at the top of the slice.
                const double start = cell.done() ? 0 : cell.tops[cell.next];
                while (end < cell.heights.size() &&
                       cell.tops[end] + cell.heights[end] - start <= room)
                    ++end;
                ends[i] = end;
                if (end > cell.next) {
                    any = true;
                    height = std::max(height, cell.tops[end - 1] + cell.heights[end - 1] - start);
                }
            }
            bool remaining = false;
            for (size_t i = 0; i < cells.size(); ++i)
                remaining = remaining || ends[i] < cells[i].heights.size();
            if (!any && remaining) {
                // A new page has no rows, so this retry cannot repeat without end: the second time
                // the code below forces a line.
                if (m_pageHasRows) {
                    nextPage();
                    continue;
                }
                // Not even one line fits an empty page: each cell gives one line, clipped, so
                // that the layout still moves on.
                for (size_t i = 0; i < cells.size(); ++i) {
                    if (!cells[i].done()) {
                        ends[i] = cells[i].next + 1;
                        height = std::max(height, cells[i].heights[cells[i].next]);
                    }
                }
                height = std::min(height, std::max(room, 0.0));
            }
            drawSlice(cells, ends, height);
            // Asked again because drawSlice has moved each cell's next line on.
            remaining = false;
            for (const PdfCell& cell : cells)
                remaining = remaining || !cell.done();
            // Leaving before nextPage keeps a row that ends right at the bottom from opening a
            // page with nothing but a header.
            if (!remaining)
                return;
            nextPage();
        }
    }

    // Draws the lines from each cell's next up to its end, frames the slice and moves m_y below
    // it. A cell with no lines left keeps its empty box, so the grid stays whole.
    void drawSlice(std::vector<PdfCell>& cells, const std::vector<size_t>& ends, double height)
    {
        const double rowHeight = height + 2 * m_padding;
        m_painter.setPen(kPdfCellText);
        const QRectF clip(m_page.left(), m_y, m_page.width(), rowHeight);
        const bool clipped = m_y + rowHeight > m_page.bottom() + m_unit;
        if (clipped) {
            m_painter.save();
            m_painter.setClipRect(clip);
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            PdfCell& cell = cells[i];
            if (ends[i] <= cell.next)
                continue;
            const double start = cell.tops[cell.next];
            // Lines keep their place within the full text, so the origin is shifted up by the
            // first line's top: a line with top 20 drawn from 20 higher lands right at the
            // padding.
            const QPointF origin(m_lefts.at(qsizetype(i)) + m_padding, m_y + m_padding - start);
            for (size_t line = cell.next; line < ends[i]; ++line)
                cell.layout->lineAt(int(line)).draw(&m_painter, origin);
            cell.next = ends[i];
        }
        if (clipped)
            m_painter.restore();
        drawGrid(rowHeight);
        m_y += rowHeight;
        // Lets a row that finds no room from here on go to the next page instead of being forced
        // onto this one.
        m_pageHasRows = true;
    }

    QRectF cellRect(qsizetype column, double height) const
    {
        return QRectF(m_lefts.at(column), m_y, m_widths.at(column), height);
    }

    void drawGrid(double height)
    {
        m_painter.setPen(m_pen);
        // An outline only, as the text is already painted and a filled rectangle would hide it.
        m_painter.setBrush(Qt::NoBrush);
        for (qsizetype column = 0; column < m_headers.size(); ++column)
            m_painter.drawRect(cellRect(column, height));
    }

    QPdfWriter& m_writer;
    QPainter& m_painter;
    const QStringList& m_headers;
    double m_unit;
    QRectF m_page;
    QFont m_headerFont;
    QFont m_cellFont;
    double m_padding = 0;
    QPen m_pen;
    QList<double> m_widths;
    QList<double> m_lefts;
    double m_y = 0;
    // 0 until the first header is drawn.
    double m_headerHeight = 0;
    // Cleared by every header and set by every slice.
    bool m_pageHasRows = false;
};

} // namespace

// Title and date line are laid out over the full page width and may wrap; the table starts below
// their real height plus the gaps.
void buildObjectsPdfPage(QPdfWriter& writer, QPainter& painter, const QList<ObjectExportRow>& rows,
                         const QStringList& headers, const ObjectsPdfFonts& fonts,
                         const QString& title, const QString& dateLine)
{
    PdfTableFlow table(writer, painter, headers, fonts);
    const double unit = table.unit();
    const QRectF page = table.page();
    double y = page.top();
    QFont titleFont = fonts.bold;
    titleFont.setPointSizeF(ObjectsPdfLook::titleSize);
    QFont dateFont = fonts.regular;
    dateFont.setPointSizeF(ObjectsPdfLook::dateSize);
    painter.setPen(kPdfCellText);
    for (const auto& [text, font, gap] :
         {std::tuple{title, titleFont, ObjectsPdfLook::gapAfterTitle},
          std::tuple{dateLine, dateFont, ObjectsPdfLook::gapAfterDate}}) {
        PdfCell line = layOutPdfCell(pdfCellText(text), font, &writer, page.width(),
                                     Qt::AlignLeft | Qt::AlignTop);
        line.layout->draw(&painter, QPointF(page.left(), y));
        y += (line.heights.empty() ? 0 : line.tops.back() + line.heights.back()) + gap * unit;
    }
    // Without columns there is nothing to measure or draw, and the document ends after the date
    // line.
    if (headers.isEmpty())
        return;
    table.measure(rows);
    table.start(y);
    for (const ObjectExportRow& row : rows)
        table.addRow(row);
}

} // namespace zt
