#pragma once

#include "kit/screen/Screen.h"

class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QScrollArea;
class QStackedLayout;

namespace zt {

class ProviderScope;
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
    QList<QPushButton*> chips() const { return m_chips; }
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

    ProviderScope& m_scope;
    QLabel* m_total;
    QLabel* m_newPill;
    QPushButton* m_refresh;
    QWidget* m_chipRow;
    QHBoxLayout* m_chipLayout;
    QList<QPushButton*> m_chips;
    QStringList m_chipStatuses;
    std::optional<QString> m_chipFilter;
    QStackedLayout* m_body;
    QLabel* m_placeholder;
    QStackedLayout* m_listSide;
    QLabel* m_listEmpty;
    QListView* m_list;
    TicketListModel* m_model;
    QStackedLayout* m_detailsSide;
    QLabel* m_detailsEmpty;
    QScrollArea* m_detailsScroll;
    TicketDetailsView* m_details;
};

} // namespace zt
