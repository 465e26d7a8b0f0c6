#pragma once

#include "kit/screen/Screen.h"

class QLabel;
class QListView;
class QStackedLayout;

namespace zt {

class ListSearchToolbar;
class ObjectsSidePanel;
class ProviderScope;
class TimeSource;
class TrashListModel;
class ToolbarButton;
class TrashTableHeader;

// The page of "/trash": the objects filter column at the left and the bin beside it, searched on
// the loaded list only, with "Refresh" and a "Restore" on every row. It loads the bin once it
// has opened (and the objects list when that has nothing yet), and shows each message the bin
// leaves once, as a toast.
class TrashScreen : public Screen
{
public:
    explicit TrashScreen(ProviderScope& scope, QWidget* parent = nullptr);

    ListSearchToolbar* toolbar() const { return m_toolbar; }
    ToolbarButton* refreshButton() const { return m_refresh; }
    QListView* list() const { return m_list; }
    TrashTableHeader* header() const { return m_header; }
    QWidget* sidePanel() const;
    // The line shown in place of the table, or empty while the table shows.
    QString placeholder() const;
    // Restores the entry shown in that row, as its button does.
    void restoreRow(int row);

protected:
    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void showMessageOnce(const std::optional<QString>& before, const std::optional<QString>& after);

    ProviderScope& m_scope;
    TimeSource& m_time;
    QString m_query;
    bool m_rowsShown = false;
    ObjectsSidePanel* m_side;
    ToolbarButton* m_refresh;
    ListSearchToolbar* m_toolbar;
    QStackedLayout* m_body;
    QLabel* m_placeholder;
    TrashTableHeader* m_header;
    QListView* m_list;
    TrashListModel* m_model;
};

} // namespace zt
