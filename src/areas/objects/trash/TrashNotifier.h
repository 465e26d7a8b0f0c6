#pragma once

#include "api/http/HttpResponse.h"
#include "app/state/Provider.h"
#include "areas/objects/trash/TrashState.h"

#include <QtCore/QFuture>

namespace zt {

// The bin of the signed-in company: its load, the restore of an entry and the deletion of an
// object into it or for good. Restores and deletions run one at a time across every screen
// that uses the bin; whatever they end with is left as the state's one-shot message.
class TrashNotifier : public Notifier<TrashState>
{
public:
    // Ends when the load has ended. A failure, with or without an answer, keeps the entries
    // loaded before and leaves "Could not load the bin." as the message.
    QFuture<void> load();
    // False at once, sending nothing, while a restore or a deletion runs. Otherwise true once the
    // service took the restore and the bin and the objects list have been reloaded; false with
    // the reason as the message, the entry kept, when it did not.
    QFuture<bool> restoreTrashedObject(const QString& deviceId);
    // As restoreTrashedObject, for a deletion into the bin or, hard, for good; the reason goes
    // trimmed, and not at all when blank. A success marks that device id as deleted.
    QFuture<bool> deleteObject(const QString& deviceId, bool hard, const QString& reason,
                               bool wipeDevice);
    // The screen has shown the message.
    void clearMessage();

protected:
    TrashState build() override { return {}; }

private:
    // Sets busy and clears the message; false while busy.
    bool beginChange();
    // A deletion names the device id it removed; a restore none.
    QFuture<bool> changeEnded(QFuture<HttpResponse> sent, const QString& doneText,
                              std::optional<QString> deletedDeviceId);
};

// The bin of one company: reset on sign-out and on a company switch, after the objects list, so
// that the next user never sees the previous company's deleted objects.
extern const NotifierProvider<TrashNotifier> trashProvider;

} // namespace zt
