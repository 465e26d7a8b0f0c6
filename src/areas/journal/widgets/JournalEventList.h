#pragma once

#include "areas/journal/JournalColumnWidthsNotifier.h"
#include "areas/journal/JournalState.h"
#include "areas/journal/widgets/JournalListActions.h"
#include "kit/screen/Screen.h"
#include "l10n/AppLocale.h"

class QLabel;
class QListView;
class QScrollArea;
class QTimer;

namespace zt {

class JournalEventDelegate;
class JournalEventListModel;
class JournalTableHeader;

// The journal's entries as a table: a title row whose handles resize the columns, the error
// band, "No events" or the lines (day bands, rows, footer). The table scrolls sideways as a
// whole when it is wider than its room, and its lines scroll up and down under the title row;
// nearing the end (200 px) asks for the next page. A row's object number sets the object
// filter, its badge toggles its code's filter, and its buttons show its place on a map and
// its incident's history. With the keyboard: the arrows move through the rows, Enter opens
// the incident history (else the map), Space sets the object filter, F toggles the code.
class JournalEventList : public Screen
{
public:
    static constexpr int kLoadMoreDistance = 200;

    JournalEventList(ProviderScope& scope, QWidget* parent = nullptr);
    // With actions of the caller's, and shown only what show() gives it, not the journal's
    // notifiers: for tests and the bench.
    JournalEventList(ProviderScope& scope, JournalListActions actions, QWidget* parent = nullptr);

    void show(const JournalState& state, const JournalColumnWidths& widths, AppLocale locale);

    JournalEventListModel& model() const { return *m_model; }
    JournalEventDelegate& delegate() const { return *m_delegate; }
    QListView* rows() const { return m_rows; }
    JournalTableHeader* header() const { return m_header; }
    QScrollArea* sideways() const { return m_sideways; }
    QLabel* errorBand() const { return m_error; }
    QLabel* noEvents() const { return m_empty; }
    // A press at the point of the rows' viewport, as a click would do.
    void pressAt(const QPoint& viewportPoint);

protected:
    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void apply();
    void checkLoadMore();
    void followSideways();
    void activate(int row, int target);

    ProviderScope& m_scope;
    JournalListActions m_actions;
    bool m_followsScope = false;
    JournalState m_state;
    JournalColumnWidths m_widths;
    AppLocale m_locale = AppLocale::ru;

    JournalEventListModel* m_model;
    JournalEventDelegate* m_delegate;
    QScrollArea* m_sideways;
    QWidget* m_table;
    JournalTableHeader* m_header;
    QLabel* m_error;
    QLabel* m_empty;
    QListView* m_rows;
    QTimer* m_spinner;
};

} // namespace zt
