#pragma once

#include "areas/relay/widgets/EventCodeRuleRow.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QScrollBar;

namespace zt {

// The scrolling list of the code rules panel. It lays out only the rows that fit on screen and
// shows the codes under them as it scrolls, so that a list of thousands of codes costs no more
// to search, scroll or update than a short one. Rows are a fixed height and the list scrolls by
// whole rows.
//
// The keyboard: Tab goes through the controls of the rows on screen and, from the last of them,
// on into the next code, which scrolls into view; Up and Down move to the same control of the
// row above or below; Page Up and Page Down scroll by a screen. The control that has the
// keyboard stays on its code while the rows are shown again, as long as that code is on screen.
class EventCodeRuleList : public QWidget
{
public:
    using RowSource = std::function<EventCodeRuleRowData(const QString& code)>;

    EventCodeRuleList(EventCodeRuleRowActions actions, RowSource rowFor, QWidget* parent = nullptr);

    // The codes to list, in order. Without keepPosition the list starts again at its top.
    void setCodes(const QStringList& codes, bool keepPosition);
    const QStringList& codes() const { return m_codes; }
    // Asks the source again for every row on screen.
    void refreshRows();

    // The index of the code in the top row.
    int firstShown() const { return m_first; }
    // The rows on screen with a code, top first.
    QList<EventCodeRuleRow*> shownRows() const;
    // The row that shows the code now, or null.
    EventCodeRuleRow* shownRow(const QString& code) const;
    // Scrolls so that the row of the code at this index is shown whole.
    void scrollToIndex(int index);
    QScrollBar* scrollBar() const { return m_bar; }
    // How many rows fit whole.
    int wholeRows() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void placeRows();
    void showFrom(int first);
    void bindRows();
    int lastFirst() const;
    // The pool row that holds the widget, or -1.
    int poolIndexOf(const QWidget* widget) const;
    void moveFocus(int step);
    void followFocus(QWidget* now);

    EventCodeRuleRowActions m_actions;
    RowSource m_rowFor;
    QStringList m_codes;
    int m_first = 0;
    QWidget* m_viewport;
    QScrollBar* m_bar;
    QList<EventCodeRuleRow*> m_pool;
    int m_wheelRemainder = 0;
    bool m_binding = false;
};

} // namespace zt
