#pragma once

#include "areas/support/widgets/TicketStatusChip.h"
#include "kit/screen/Screen.h"

#include <QtGui/QIcon>

#include <optional>

class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QVariantAnimation;

namespace zt {

class ProviderScope;
class SmallSpinner;
class TicketListDelegate;
class TicketDetailsView;
class TicketListModel;

// The support section: the header with the counts and "Refresh", the status chips when the
// tickets hold two statuses or more, the list on the left and the selected ticket on the right.
// It loads the tickets once each time it opens and when "Refresh" is pressed, never by itself.
class SupportTicketsScreen : public Screen
{
public:
    explicit SupportTicketsScreen(ProviderScope& scope, QWidget* parent = nullptr);

    QListView* list() const { return m_list; }
    QPushButton* refreshButton() const { return m_refresh; }
    // The chips' labels, "All" first; empty while the row is hidden.
    QStringList chipLabels() const;
    QList<TicketStatusChip*> chips() const { return m_chips; }
    // The turning ring that stands for the refresh icon while a load runs.
    SmallSpinner* refreshSpinner() const { return m_refreshSpinner; }
    TicketListDelegate* listDelegate() const { return m_delegate; }
    // What the body shows in place of the list ("Loading tickets…", a failure, "No tickets"),
    // or empty while the list shows.
    QString placeholder() const;
    QString countsText() const;
    TicketDetailsView* details() const { return m_details; }

protected:
    void start() override;

private:
    void render();
    void renderChips();
    void showRefreshing(bool loading);
    void fadeSelection(const std::optional<QString>& from, const std::optional<QString>& to);

    ProviderScope& m_scope;
    QLabel* m_total;
    QLabel* m_newPill;
    QPushButton* m_refresh;
    SmallSpinner* m_refreshSpinner;
    QIcon m_refreshIcon;
    QWidget* m_chipRow;
    QHBoxLayout* m_chipLayout;
    QList<TicketStatusChip*> m_chips;
    QStringList m_chipStatuses;
    QStackedLayout* m_body;
    QLabel* m_placeholder;
    QStackedLayout* m_listSide;
    QLabel* m_listEmpty;
    QListView* m_list;
    TicketListModel* m_model;
    TicketListDelegate* m_delegate;
    QVariantAnimation* m_rowFade;
    QStackedLayout* m_detailsSide;
    QLabel* m_detailsEmpty;
    QScrollArea* m_detailsScroll;
    TicketDetailsView* m_details;
};

} // namespace zt
