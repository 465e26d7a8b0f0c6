/*
 * Shows a long list of codes with a small pool of row widgets that are bound again as the list
 * scrolls. Pool row i shows the code at m_first + i, and m_first is also the scroll bar's value,
 * counted in rows and not pixels. Changes of codes or size go through placeRows(), and scrolling
 * goes through showFrom(); both end in bindRows(), which fills the rows and keeps the keyboard
 * with its code. Only codes near the screen have widgets, so Tab and the arrow keys need handling
 * here.
 */
#include "areas/relay/widgets/EventCodeRuleList.h"

#include "kit/components/DarkScrollBar.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace zt {

namespace {

constexpr int kBarWidth = 8;
// Rows per notch of a mouse wheel, as Qt's own views scroll.
constexpr int kRowsPerNotch = 3;

} // namespace

EventCodeRuleList::EventCodeRuleList(EventCodeRuleRowActions actions, RowSource rowFor,
                                     QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions)), m_rowFor(std::move(rowFor)),
      m_viewport(new QWidget(this)), m_bar(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("eventCodeRuleList"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setSingleStep(1);
    m_bar->setStyleSheet(darkScrollBarStyle());
    // The list blocks this signal when it moves the bar itself, so a value that arrives here is
    // the user's.
    QObject::connect(m_bar, &QScrollBar::valueChanged, this, [this](int value) {
        if (value != m_first)
            showFrom(value);
    });
    // The signal is sent for the whole application; followFocus() ignores widgets outside the
    // pool.
    QObject::connect(qApp, &QApplication::focusChanged, this,
                     [this](QWidget*, QWidget* now) { followFocus(now); });
}

// A kept position is pulled back if the list got shorter: with 5 whole rows and m_first at 15, a
// cut to 8 codes moves it to 3.
void EventCodeRuleList::setCodes(const QStringList& codes, bool keepPosition)
{
    m_codes = codes;
    m_first = keepPosition ? std::min(m_first, lastFirst()) : 0;
    placeRows();
}

// Asks the row source again for each code on screen; order and position stay.
void EventCodeRuleList::refreshRows()
{
    bindRows();
}

QList<EventCodeRuleRow*> EventCodeRuleList::shownRows() const
{
    QList<EventCodeRuleRow*> rows;
    for (EventCodeRuleRow* row : m_pool) {
        // Asked relative to the list, so that it also works while the list itself is not shown.
        if (row->isVisibleTo(this))
            rows.append(row);
    }
    return rows;
}

EventCodeRuleRow* EventCodeRuleList::shownRow(const QString& code) const
{
    for (EventCodeRuleRow* row : shownRows()) {
        if (row->code() == code)
            return row;
    }
    return nullptr;
}

// Scrolls no further than needed. With 5 whole rows from 0, index 7 gives 7 - 5 + 1 = 3, so rows 3
// to 7 show; an index already whole on screen changes nothing.
void EventCodeRuleList::scrollToIndex(int index)
{
    if (index < 0 || index >= m_codes.size())
        return;
    if (index < m_first)
        showFrom(index);
    else if (index >= m_first + wholeRows())
        showFrom(index - std::max(1, wholeRows()) + 1);
}

// Never less than 1, so that paging still moves and the clamping still works in a very low window.
int EventCodeRuleList::wholeRows() const
{
    return std::max(1, m_viewport->height() / EventCodeRuleRow::kHeight);
}

QSize EventCodeRuleList::sizeHint() const
{
    return {600, EventCodeRuleRow::kHeight * 6};
}

void EventCodeRuleList::resizeEvent(QResizeEvent*)
{
    m_first = std::min(m_first, lastFirst());
    placeRows();
}

void EventCodeRuleList::wheelEvent(QWheelEvent* event)
{
    // 120 eighths of a degree make a notch; touchpads send less at a time.
    m_wheelRemainder += event->angleDelta().y();
    // A movement of 20 gives 20 * 3 / 120 = 0 rows and is kept; a second one makes 40, which is 1
    // row and leaves 0. Slow touchpad movement thus adds up instead of being lost.
    const int rows = m_wheelRemainder * kRowsPerNotch / 120;
    if (rows != 0) {
        m_wheelRemainder -= rows * 120 / kRowsPerNotch;
        showFrom(m_first - rows);
    }
    // Accepted even at either end, so that a scrollable parent does not start to move.
    event->accept();
}

void EventCodeRuleList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        moveFocus(-1);
        return;
    case Qt::Key_Down:
        moveFocus(1);
        return;
    case Qt::Key_PageUp:
        showFrom(m_first - wholeRows());
        return;
    case Qt::Key_PageDown:
        showFrom(m_first + wholeRows());
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// A focused control's Tab reaches this through its parents. Inside the rows Qt's own order is
// enough; at the edges of the screen the neighbouring code may have no row yet, so the list
// scrolls first and then sets the focus. At the first and last code the keyboard leaves the list
// as usual.
bool EventCodeRuleList::focusNextPrevChild(bool next)
{
    QWidget* focus = window() ? window()->focusWidget() : nullptr;
    const int at = poolIndexOf(focus);
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    EventCodeRuleRow* row = m_pool.at(at);
    const QList<QWidget*> stops = row->tabStops();
    const qsizetype position = stops.indexOf(focus);
    const int index = m_first + at;
    // With 20 codes, m_first 0 and 5 whole rows this is 4, so Tab from the last stop of row 4
    // brings in row 5. A list shorter than the screen ends at its own last code.
    const int lastOnScreen = std::min<int>(m_first + wholeRows(), m_codes.size()) - 1;
    if (next && position == stops.size() - 1 && index >= lastOnScreen &&
        index + 1 < m_codes.size()) {
        // Past the last row on screen: the next code comes into view with the keyboard on it.
        scrollToIndex(index + 1);
        if (EventCodeRuleRow* after = shownRow(m_codes.at(index + 1))) {
            if (const QList<QWidget*> first = after->tabStops(); !first.isEmpty())
                first.first()->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    if (!next && position == 0 && index == m_first && index > 0) {
        scrollToIndex(index - 1);
        if (EventCodeRuleRow* before = shownRow(m_codes.at(index - 1))) {
            if (const QList<QWidget*> last = before->tabStops(); !last.isEmpty())
                last.last()->setFocus(Qt::BacktabFocusReason);
        }
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

// Sets the geometry first, because wholeRows() and lastFirst() depend on the viewport's height,
// and then the bar and the rows.
void EventCodeRuleList::placeRows()
{
    const bool scrolls = m_codes.size() * EventCodeRuleRow::kHeight > height();
    const int rowWidth = scrolls ? width() - kBarWidth - 4 : width();
    m_viewport->setGeometry(0, 0, std::max(0, rowWidth), height());
    m_bar->setGeometry(width() - kBarWidth, 0, kBarWidth, height());
    m_bar->setVisible(scrolls);
    // One row more than fit whole, for the one cut by the bottom edge.
    const int needed = height() / EventCodeRuleRow::kHeight + 1;
    // The pool grows but never shrinks. A new row stays hidden until bindRows() shows it.
    while (m_pool.size() < needed) {
        auto* row = new EventCodeRuleRow(m_actions, m_viewport);
        m_pool.append(row);
    }
    for (qsizetype i = 0; i < m_pool.size(); ++i)
        m_pool.at(i)->setGeometry(0, int(i) * EventCodeRuleRow::kHeight, m_viewport->width(),
                                  EventCodeRuleRow::kHeight);
    {
        // A new range can change the bar's value by itself; unblocked, that would call showFrom()
        // in the middle of the layout.
        const QSignalBlocker quiet(m_bar);
        m_bar->setRange(0, lastFirst());
        m_bar->setPageStep(wholeRows());
        m_bar->setValue(m_first);
    }
    bindRows();
}

// Takes any row number and clamps it, so callers may pass one before the start or past the end.
void EventCodeRuleList::showFrom(int first)
{
    const int clamped = std::clamp(first, 0, lastFirst());
    if (clamped == m_first && m_bar->value() == clamped)
        return;
    m_first = clamped;
    {
        const QSignalBlocker quiet(m_bar);
        m_bar->setValue(m_first);
    }
    bindRows();
}

void EventCodeRuleList::bindRows()
{
    // The keyboard stays with its code, not with the row that showed it.
    QWidget* focus = window() ? window()->focusWidget() : nullptr;
    const int focusedAt = poolIndexOf(focus);
    QString focusedCode;
    std::optional<EventCodeRuleRow::Control> focusedControl;
    if (focusedAt >= 0) {
        // Read before the loop below, since bind() gives this row another code.
        focusedCode = m_pool.at(focusedAt)->code();
        focusedControl = m_pool.at(focusedAt)->controlOf(focus);
    }

    // Hiding a row or setting the focus sends focusChanged; while this is set followFocus() does
    // not scroll, which would bind the rows again from within the loop.
    m_binding = true;
    EventCodeRuleRow* refocus = nullptr;
    for (qsizetype i = 0; i < m_pool.size(); ++i) {
        EventCodeRuleRow* row = m_pool.at(i);
        const qsizetype index = m_first + i;
        if (index >= m_codes.size()) {
            row->hide();
            continue;
        }
        row->bind(m_rowFor(m_codes.at(index)));
        row->show();
        if (focusedAt >= 0 && row->code() == focusedCode)
            refocus = row;
    }
    if (focusedAt >= 0) {
        // Scrolled away: the keyboard goes to the nearest row on screen.
        if (!refocus) {
            const QList<EventCodeRuleRow*> rows = shownRows();
            if (!rows.isEmpty()) {
                const int codeIndex = int(m_codes.indexOf(focusedCode));
                // A code above the screen hands the keyboard to the first row; one below it, or no
                // longer in the list, to the last.
                refocus = codeIndex >= 0 && codeIndex < m_first ? rows.first() : rows.last();
                // The last row may be the one cut by the bottom edge: with 6 shown and 5 whole,
                // the row at 4 is taken.
                if (refocus == rows.last() && rows.size() > wholeRows())
                    refocus = rows.at(wholeRows() - 1);
            }
        }
        if (refocus) {
            QWidget* target = focusedControl ? refocus->control(*focusedControl) : nullptr;
            // The same kind of control keeps the keyboard if the new row offers it as a tab stop;
            // otherwise the row's first stop gets it.
            if (!target || !refocus->tabStops().contains(target)) {
                const QList<QWidget*> stops = refocus->tabStops();
                target = stops.isEmpty() ? nullptr : stops.first();
            }
            if (target)
                target->setFocus(Qt::OtherFocusReason);
        }
    }
    m_binding = false;
}

// The largest m_first that still fills the screen: 20 codes with 6 whole rows give 14, and 0 when
// all fit.
int EventCodeRuleList::lastFirst() const
{
    return std::max(0, int(m_codes.size()) - wholeRows());
}

int EventCodeRuleList::poolIndexOf(const QWidget* widget) const
{
    if (!widget)
        return -1;
    for (qsizetype i = 0; i < m_pool.size(); ++i) {
        if (m_pool.at(i)->isAncestorOf(widget))
            return int(i);
    }
    return -1;
}

// Moves the keyboard to the same control one code up or down, without wrapping at the ends. It
// scrolls first, because the target may have no row until then.
void EventCodeRuleList::moveFocus(int step)
{
    QWidget* focus = window() ? window()->focusWidget() : nullptr;
    const int at = poolIndexOf(focus);
    if (at < 0)
        return;
    const std::optional<EventCodeRuleRow::Control> which = m_pool.at(at)->controlOf(focus);
    const int target = m_first + at + step;
    if (target < 0 || target >= m_codes.size())
        return;
    scrollToIndex(target);
    EventCodeRuleRow* row = shownRow(m_codes.at(target));
    if (!row)
        return;
    QWidget* control = which ? row->control(*which) : nullptr;
    const QList<QWidget*> stops = row->tabStops();
    if (!control || !stops.contains(control))
        control = stops.isEmpty() ? nullptr : stops.first();
    if (control)
        control->setFocus(Qt::OtherFocusReason);
}

void EventCodeRuleList::followFocus(QWidget* now)
{
    if (m_binding)
        return;
    const int at = poolIndexOf(now);
    if (at < 0)
        return;
    // A row cut by the bottom edge scrolls up whole once the keyboard reaches it.
    if (at >= wholeRows())
        scrollToIndex(m_first + at);
}

} // namespace zt
