#pragma once

#include "app/state/Provider.h"
#include "areas/objects/card/ObjectCardState.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace zt {

struct HubSchedule;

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

    // The hub's actions of the card, each through runHubActionAndRefresh with the card's busy
    // flag and the objects list's reloadSelectedHub: true once the service took the change and
    // the list reloaded, false for any failure (nothing shown here, the card reports).
    //
    // Arms a hub that is not armed and disarms an armed one: the hub status list read afresh,
    // the id of the first entry named as the target sent as the new status. A list without a
    // usable entry fails the action (HubStatusNotFound, logged) and changes nothing.
    QFuture<bool> toggleArming(const QString& techId, const QString& statusName);
    // Partial arming off when stayHome, else on, from whatever status the hub has.
    QFuture<bool> toggleStayHome(const QString& techId, bool stayHome);
    // The whole schedule in one write.
    QFuture<bool> updateHubSchedule(const QString& techId, const HubSchedule& schedule);

    static constexpr int hubEventsPageSize = 50;

protected:
    ObjectCardState build() override { return {}; }

private:
    QFuture<bool> runHubAction(const std::function<QFuture<void>()>& action);
};

extern const NotifierProvider<ObjectCardNotifier> objectCardProvider;

} // namespace zt
