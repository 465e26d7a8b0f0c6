/*
 * Paints the column titles and turns mouse drags and Ctrl with the arrow keys into width changes.
 * It alters no width itself: each change goes to the resize callback, and the new widths show once
 * setGeometryOf brings them back. A press stores the grabbed column and its x, moves report the
 * distance since the previous move, and the release ends the drag. Mouse and keyboard share the
 * key column, so a grabbed column is also the one the keys act on next.
 */
#include "areas/journal/widgets/JournalTableHeader.h"

#include "areas/journal/texts/JournalListTexts.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

namespace zt {

namespace {

constexpr quint32 kHeaderFill = 0xFF122032;

} // namespace

QString journalColumnTitle(JournalColumn column)
{
    switch (column) {
    case JournalColumn::notifiedAt:
        return JournalListTexts::columnNotifiedAt();
    case JournalColumn::hubId:
        return JournalListTexts::columnHubId();
    case JournalColumn::objectNumber:
        return JournalListTexts::columnObjectNumber();
    case JournalColumn::objectName:
        return JournalListTexts::columnObjectName();
    case JournalColumn::event:
        return JournalListTexts::columnEvent();
    case JournalColumn::address:
        return JournalListTexts::columnAddress();
    case JournalColumn::eventAt:
        return JournalListTexts::columnEventAt();
    }
    // Reached only by a value outside the cases above; the switch has no default label.
    return {};
}

JournalTableHeader::JournalTableHeader(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("journalTableHeader"));
    setFixedHeight(kHeight);
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // over a handle before the press.
    setMouseTracking(true);
    // Focus comes by Tab alone; a click grabs a handle without taking the focus from another
    // widget.
    setFocusPolicy(Qt::TabFocus);
}

void JournalTableHeader::setGeometryOf(const JournalTableGeometry& geometry)
{
    m_geometry = geometry;
    // The size hint follows the column widths, so the layout has to be told along with the
    // repaint.
    updateGeometry();
    update();
}

QSize JournalTableHeader::sizeHint() const
{
    return {m_geometry.width(), kHeight};
}

std::optional<JournalColumn> JournalTableHeader::handleAt(const QPoint& point) const
{
    // Two pixels on either side make the 6-wide handle a 10-wide target. The columns are tried in
    // order and the first hit wins.
    for (JournalColumn column : enumValues<JournalColumn>()) {
        // A little wider than drawn, so that the handle is easy to catch.
        if (m_geometry.handle(column, 0, height()).adjusted(-2, 0, 2, 0).contains(point))
            return column;
    }
    return std::nullopt;
}

void JournalTableHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourAt(kHeaderFill));
    QFont font = this->font();
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (JournalColumn column : enumValues<JournalColumn>()) {
        const QRect cell = m_geometry.cell(column, 0, height());
        // The title keeps 14 free on both sides and stays clear of the handle: a 100-wide column
        // has a 106-wide cell and 106 - 6 - 28 = 72 for text.
        const QRect title(cell.left() + 14, 0, cell.width() - JournalTableGeometry::kHandle - 28,
                          height());
        // Two lines at most: a long title wraps once and is cut after that.
        const QString text = journalColumnTitle(column);
        QString first = text;
        QString second;
        // The layout breaks between words only. A single word that is too long stays whole on the
        // first line and leaves the second empty, so it is drawn below as one line cut with an
        // ellipsis.
        if (metrics.horizontalAdvance(text) > title.width()) {
            QTextLayout layout(text, font);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(title.width());
            first = text.left(line.textLength()).trimmed();
            second = metrics.elidedText(text.mid(line.textLength()).trimmed(), Qt::ElideRight,
                                        title.width());
            layout.endLayout();
        }
        painter.setPen(colourAt(palette::secondaryText));
        if (second.isEmpty()) {
            painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             metrics.elidedText(first, Qt::ElideRight, title.width()));
        } else {
            // Centres the two lines as a block: with 15-high lines in the 44-high header the first
            // starts at (44 - 30) / 2 = 7.
            const int top = (height() - 2 * metrics.height()) / 2;
            painter.drawText(QRect(title.left(), top, title.width(), metrics.height()),
                             Qt::AlignLeft | Qt::TextSingleLine, first);
            painter.drawText(
                QRect(title.left(), top + metrics.height(), title.width(), metrics.height()),
                Qt::AlignLeft | Qt::TextSingleLine, second);
        }
        const QRect handle = m_geometry.handle(column, 0, height());
        // The key column is marked only while the header has the focus, by a thicker and brighter
        // line.
        const bool chosen = hasFocus() && column == m_keyColumn;
        painter.fillRect(QRect(handle.center().x(), (height() - 20) / 2, chosen ? 2 : 1, 20),
                         colourAt(palette::white, chosen ? 0.9 : 0.25));
    }
}

void JournalTableHeader::mousePressEvent(QMouseEvent* event)
{
    // A press away from the handles leaves this empty, so the moves that follow only set the
    // cursor.
    m_dragging = handleAt(event->position().toPoint());
    m_dragX = event->position().x();
    if (m_dragging)
        m_keyColumn = *m_dragging;
}

void JournalTableHeader::mouseMoveEvent(QMouseEvent* event)
{
    const double x = event->position().x();
    if (m_dragging) {
        const double dx = x - m_dragX;
        // Each move is measured from the last one, not from the press: a press at 100 with moves
        // to 103 and 108 reports 3, then 5. Leaving out this step would count the first 3 twice.
        m_dragX = x;
        if (dx != 0 && m_onResize)
            m_onResize(*m_dragging, dx);
        // Returning here keeps the split cursor for the whole drag, even when the pointer slips
        // off the handle.
        return;
    }
    setCursor(handleAt(event->position().toPoint()) ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void JournalTableHeader::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging.reset();
}

void JournalTableHeader::keyPressEvent(QKeyEvent* event)
{
    const QList<JournalColumn> columns = enumValues<JournalColumn>();
    const int at = int(columns.indexOf(m_keyColumn));
    const bool resize = event->modifiers() & Qt::ControlModifier;
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        const int step = event->key() == Qt::Key_Left ? -1 : 1;
        if (resize) {
            if (m_onResize)
                m_onResize(m_keyColumn, step * kKeyStep);
        } else {
            // The choice stops at the first and last column instead of wrapping round.
            m_keyColumn = columns.at(std::clamp(at + step, 0, int(columns.size()) - 1));
            update();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zt
