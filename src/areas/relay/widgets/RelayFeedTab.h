#pragma once

#include "areas/relay/routing/RelayFeedEntry.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class QListView;
class QStackedLayout;

namespace zt {

class PanelTextButton;
class RelayFeedModel;

// The feed tab: while events outside the CID table are hidden or shown, a line that says how
// many with a button that turns show-all over; then the visible events, newest first, or a
// grey text that there are none yet (and, when some are hidden, how to see them).
class RelayFeedTab : public QWidget
{
public:
    // onToggleShowAll: the filter line's button, which turns show-all over.
    explicit RelayFeedTab(std::function<void()> onToggleShowAll, QWidget* parent = nullptr);

    void showFeed(const QList<RelayFeedEntry>& visible, int hiddenCount, bool showAll);

    QWidget* filterLine() const { return m_filterLine; }
    QLabel* filterText() const { return m_filterText; }
    PanelTextButton* filterButton() const { return m_filterButton; }
    QLabel* emptyText() const { return m_empty; }
    QListView* list() const { return m_list; }
    RelayFeedModel* model() const { return m_model; }
    bool showsList() const;

private:
    QWidget* m_filterLine;
    QLabel* m_filterText;
    PanelTextButton* m_filterButton;
    RelayFeedModel* m_model;
    QListView* m_list;
    QLabel* m_empty;
    QStackedLayout* m_stack;
};

} // namespace zt
