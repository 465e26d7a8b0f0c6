#pragma once

#include "areas/objects/card/HubIncidentHistoryItem.h"
#include "kit/screen/Screen.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace zt {

class ProviderScope;
class SmallSpinner;
class Surface;
class TimelineEntryCard;
class TimelineFilterChip;

// The chronology tab of a hub's card: the incident history of the card's state as cards,
// narrowed by a chip without asking again, reloaded for a picked period or on "Refresh".
class ObjectTimelineTab : public Screen
{
public:
    enum class TimelineDate
    {
        from,
        to,
    };

    ObjectTimelineTab(ProviderScope& scope, QString number, QWidget* parent = nullptr);

    const QString& filter() const { return m_filter; }
    // "yyyy-MM-dd", or empty while none is picked.
    const QString& dateFrom() const { return m_dateFrom; }
    const QString& dateTo() const { return m_dateTo; }

    // A chip's tap: shows the entries of that code ("ALL", "ALARM", "TECHNICAL").
    void selectFilter(const QString& code);
    // Loads the history of the tab's number again, for the picked period when both days are
    // picked.
    QFuture<void> reloadObjectTimeline();
    // Opens the date picker from 2020-01-01 to a year from today at today; a picked day is
    // stored and the history reloaded; a cancelled picker changes nothing.
    QFuture<void> pickTimelineDate(TimelineDate which);

    // What the tab shows now.
    QList<TimelineEntryCard*> entryCards() const;
    bool showsProgress() const;
    bool showsEmpty() const;
    QList<TimelineFilterChip*> chips() const { return m_chips; }
    QString dateButtonText(TimelineDate which) const;

protected:
    void start() override;

private:
    void render();
    void renderEntries(const QList<HubIncidentHistoryItem>& history);
    Surface* dateButton(TimelineDate which);

    ProviderScope& m_scope;
    QString m_number;
    QString m_filter;
    QString m_dateFrom;
    QString m_dateTo;
    QList<TimelineFilterChip*> m_chips;
    QLabel* m_fromLabel = nullptr;
    QLabel* m_toLabel = nullptr;
    QStackedWidget* m_body = nullptr;
    SmallSpinner* m_spinner = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listColumn = nullptr;
    QLabel* m_empty = nullptr;
    // The history the cards were built for, so that a change elsewhere in the card's state
    // leaves them as they are.
    std::optional<QList<HubIncidentHistoryItem>> m_shown;
};

} // namespace zt
