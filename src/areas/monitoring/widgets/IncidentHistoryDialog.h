#pragma once

#include "areas/monitoring/IncidentHistoryEntry.h"
#include "base/Enumeration.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QList>

#include <memory>

class QLabel;

namespace zt {

class IncidentHistoryTimeline;
class IncidentsApi;
class ProviderScope;
class SmallSpinner;
class TimeSource;

ZT_ENUM(IncidentHistoryShown, loading, failed, empty, entries)

// What operators did with one incident, in a modal card over the window: a spinner while its
// history loads, "Could not load the incident history" when that fails, "No records" for an
// empty one, or the timeline. It asks once, when it is made, and keeps the answer for its life;
// there is no retry inside it: closing and opening it again asks again. "Close", Escape and a
// click beside the card close it.
class IncidentHistoryDialog : public OverlayDialog
{
public:
    static constexpr int kMaxWidth = 460;
    static constexpr int kMaxHeight = 520;

    // Over the context's window; nothing without one. The scope outlives the dialog.
    static IncidentHistoryDialog* open(QWidget* context, ProviderScope& scope,
                                       const QString& incidentId);

    // The api and the time outlive the dialog.
    IncidentHistoryDialog(QWidget* host, IncidentsApi& api, TimeSource& time,
                          const QString& incidentId);
    ~IncidentHistoryDialog() override;

    const QString& incidentId() const { return m_incidentId; }
    IncidentHistoryShown shown() const { return m_shown; }
    const QList<IncidentHistoryEntry>& entries() const { return m_entries; }
    // The text shown in place of the timeline; empty while loading or listing.
    QString message() const;
    Surface* closeButton() const { return m_close; }
    IncidentHistoryTimeline* timeline() const { return m_timeline; }
    SmallSpinner* spinner() const { return m_spinner; }

    void closeDialog();

protected:
    void dismiss() override { closeDialog(); }

private:
    void showAnswer(IncidentHistoryShown shown);

    QString m_incidentId;
    IncidentHistoryShown m_shown = IncidentHistoryShown::loading;
    QList<IncidentHistoryEntry> m_entries;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    Surface* m_close;
    QWidget* m_loadingPage;
    SmallSpinner* m_spinner;
    QLabel* m_failedText;
    QLabel* m_emptyText;
    IncidentHistoryTimeline* m_timeline;
};

} // namespace zt
