#pragma once

#include "app/state/Provider.h"
#include "areas/objects/card/ObjectCardState.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

namespace zt {

// The open object card's state. It belongs to the signed-in company: signing out and switching
// company start it again from its first state, so that no card shows another company's entries.
class ObjectCardNotifier : public Notifier<ObjectCardState>
{
public:
    // The first page of 50 journal entries of the object with that number ("hubNumber"). An
    // empty number empties the entries without asking; a failed load empties them quietly.
    QFuture<void> loadHubJournalEvents(const QString& number);
    // The hub's incident history, of the days from start to end ("yyyy-MM-dd") when both are
    // given, else the whole history. An empty number empties the history without asking and
    // leaves the loading flag as it is; a failed load empties it and clears the flag. Loads may
    // overlap: the one that finishes last is what stays.
    QFuture<void> loadHubIncidentHistory(const QString& number, const QString& start = {},
                                         const QString& end = {});

    // The busy flag of the card's actions (a save of the object's information, a switch of its
    // monitoring): on for as long as one runs.
    void setActionInProgress(bool busy);

    static constexpr int hubEventsPageSize = 50;

protected:
    ObjectCardState build() override { return {}; }
};

extern const NotifierProvider<ObjectCardNotifier> objectCardProvider;

} // namespace zt
