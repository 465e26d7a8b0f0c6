/*
 * Loads the tickets and sends status changes through the repository, publishing each step by
 * altering a copy of the state and setting it. Both calls raise their running flag first, and
 * their continuations read the state afresh, so that a selection, filter or other result set
 * meanwhile is not overwritten. A continuation does nothing to a notifier that is gone or
 * disposed. Failures thrown at once and failures carried by the future end in the same catch
 * blocks.
 */
#include "areas/support/SupportTicketsNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/http/HttpFailure.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/support/SupportRepository.h"
#include "areas/support/TicketReading.h"
#include "areas/support/texts/SupportTexts.h"

#include <QtCore/QPointer>

namespace zt {

const NotifierProvider<SupportTicketsNotifier> supportTicketsProvider{"supportTicketsProvider",
                                                                      SessionScope{200}};

namespace {

// With "5" selected, a list of "3" and "4" selects "3", the first. An empty list keeps "5", so
// that a later load can find it again.
std::optional<QString> keptSelection(const std::optional<QString>& selected,
                                     const QList<SupportTicket>& loaded)
{
    if (selected) {
        for (const SupportTicket& ticket : loaded) {
            if (ticket.id == *selected)
                return selected;
        }
    }
    if (!loaded.isEmpty())
        return loaded.first().id;
    return selected;
}

// An exception_ptr can be examined only by throwing it again; anything but an HttpFailure is no
// refusal.
bool refusedForRights(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpFailure& failure) {
        return ticketReading::refusedForRights(failure);
    } catch (...) {
        return false;
    }
}

// The call may throw before it has a future to return. Turning that into a failed future lets the
// caller's continuation run and lower the flag it raised; otherwise loading or updating would stay
// true.
template <class T> QFuture<T> startedCall(const std::function<QFuture<T>()>& call)
{
    try {
        return call();
    } catch (...) {
        return failedFuture<T>(std::current_exception());
    }
}

} // namespace

QFuture<void> SupportTicketsNotifier::loadSupportTickets()
{
    SupportTicketsState starting = state();
    starting.loading = true;
    starting.error.reset();
    starting.forbidden = false;
    setState(std::move(starting));
    QFuture<QList<SupportTicket>> loaded = startedCall<QList<SupportTicket>>(
        [this] { return ref().read(supportRepositoryProvider).fetchAllTickets(); });
    // Takes the finished future rather than its value: a continuation on the value would be
    // skipped after a failure, and loading would never end.
    return loaded.then([self = QPointer<SupportTicketsNotifier>(this)](
                           QFuture<QList<SupportTicket>> done) {
        if (!self || self->isDisposed())
            return;
        SupportTicketsState next = self->state();
        next.loading = false;
        try {
            // Rethrows the call's failure before anything is assigned, which is how the earlier
            // tickets and selection survive it.
            next.items = done.result();
            next.selectedId = keptSelection(next.selectedId, next.items);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            next.forbidden = refusedForRights(error);
            next.error = next.forbidden ? SupportTexts::forbidden() : SupportTexts::loadFailed();
            appLogger().warning(QStringLiteral("Could not load the support tickets: ") +
                                errorTextForm(error));
        }
        self->setState(std::move(next));
    });
}

void SupportTicketsNotifier::selectTicket(const QString& id)
{
    SupportTicketsState next = state();
    next.selectedId = id;
    setState(std::move(next));
}

void SupportTicketsNotifier::setTicketStatusFilter(const std::optional<QString>& status)
{
    SupportTicketsState next = state();
    // Upper-cased to match the codes statusesPresent gives, against which the chips compare the
    // filter.
    next.statusFilter = status ? std::optional(status->toUpper()) : std::nullopt;
    setState(std::move(next));
}

void SupportTicketsNotifier::markTicketInProgress(const QString& id)
{
    SupportTicketsState next = state();
    for (SupportTicket& ticket : next.items) {
        if (ticket.id == id)
            ticket = ticket.inProgress();
    }
    setState(std::move(next));
}

QFuture<bool> SupportTicketsNotifier::changeTicketStatus(const QString& id, const QString& status)
{
    // The refused second change returns before the state is touched, so the running one keeps its
    // flag.
    if (state().updating)
        return readyFuture(false);
    SupportTicketsState starting = state();
    starting.updating = true;
    setState(std::move(starting));
    // Capturing by reference holds because startedCall runs the lambda before it returns; the
    // continuation runs later and so copies the id.
    QFuture<SupportTicket> changed = startedCall<SupportTicket>(
        [&] { return ref().read(supportRepositoryProvider).updateTicketStatus(id, status); });
    return changed.then(
        [self = QPointer<SupportTicketsNotifier>(this), id](QFuture<SupportTicket> done) {
            if (!self || self->isDisposed())
                return false;
            // The list as it is now: a load that ended meanwhile stays.
            SupportTicketsState next = self->state();
            next.updating = false;
            bool accepted = false;
            try {
                const SupportTicket answer = done.result();
                // A ticket that a load dropped meanwhile is not added again, yet the change still
                // counts as accepted.
                for (SupportTicket& ticket : next.items) {
                    if (ticket.id == id)
                        ticket = mergeTicketUpdate(ticket, answer);
                }
                accepted = true;
            } catch (...) {
                appLogger().warning(QStringLiteral("Could not change the status of ticket ") + id +
                                    QStringLiteral(": ") + errorTextForm(std::current_exception()));
            }
            self->setState(std::move(next));
            return accepted;
        });
}

} // namespace zt
