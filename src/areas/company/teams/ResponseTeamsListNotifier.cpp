/*
 * Keeps one page of the current company's response teams in step with the server. A change of page
 * or tab first stores the choice in the state and then reloads, and a reload sends what the state
 * holds at that moment. The writes share one path: send the request, wait for it, then fetch the
 * page again instead of patching the list. The reload counter decides which answer may still
 * change the state.
 */
#include "areas/company/teams/ResponseTeamsListNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/company/CompanyApi.h"
#include "areas/company/CompanyNotifier.h"

#include <QtCore/QPointer>

namespace zt {

const NotifierProvider<ResponseTeamsListNotifier> responseTeamsListProvider{
    "responseTeamsListProvider", SessionScope{150}};

QFuture<void> ResponseTeamsListNotifier::reloadResponseTeams()
{
    const QString companyId = readCurrentCompanyId(ref());
    // Leaves before loading is set, so the state is not stuck at loading with no request behind
    // it.
    if (isDisposed() || companyId.isEmpty())
        return readyFuture();
    ResponseTeamsListState asked = state();
    asked.loading = true;
    setState(asked);
    // Only the newest reload lands: an older answer arriving late would show a page or a tab
    // the user has already left.
    const int reload = ++m_lastReload;
    // The request works on copies of the company id and of asked, so a later change of the state
    // cannot mix into it.
    QFuture<PageWithTotal<ResponseTeam>> page =
        requestOf<PageWithTotal<ResponseTeam>>([this, companyId, asked] {
            return ref()
                .read(companyApiProvider)
                .fetchResponseTeamsPage(companyId, asked.showAll, asked.search, asked.page);
        });
    // The QPointer turns null once the notifier is destroyed. Taking the whole QFuture, not its
    // value, lets this step run after a failed request too, which is how loading gets cleared
    // then.
    return page.then([self = QPointer<ResponseTeamsListNotifier>(this),
                      reload](QFuture<PageWithTotal<ResponseTeam>> done) {
        // With reloads 1 and 2 under way, answer 1 finds m_lastReload at 2 and leaves the state
        // alone, loading included; answer 2 clears it.
        if (!self || self->isDisposed() || reload != self->m_lastReload)
            return;
        // Starts from the state as it is now, not from asked, so search text typed while the
        // request ran is kept.
        ResponseTeamsListState next = self->state();
        next.loading = false;
        try {
            // result() rethrows the request's failure before items or totalPages are touched.
            const PageWithTotal<ResponseTeam> answered = done.result();
            next.items = answered.items;
            next.totalPages = answered.totalPages;
        } catch (...) {
            appLogger().warning(QStringLiteral("✗ The response teams were not loaded: ") +
                                errorTextForm(std::current_exception()));
        }
        self->setState(next);
    });
}

QFuture<void> ResponseTeamsListNotifier::setResponseTeamsPage(int page)
{
    ResponseTeamsListState next = state();
    // A page of -1 becomes 0; there is no upper limit here.
    next.page = std::max(0, page);
    setState(next);
    return reloadResponseTeams();
}

void ResponseTeamsListNotifier::searchResponseTeams(const QString& text)
{
    ResponseTeamsListState next = state();
    next.search = text;
    // The old page number may lie past the end of the new result, so a changed search starts at
    // the first page.
    next.page = 0;
    setState(next);
}

QFuture<void> ResponseTeamsListNotifier::setResponseTeamsShowAll(bool showAll)
{
    ResponseTeamsListState next = state();
    next.showAll = showAll;
    next.page = 0;
    setState(next);
    return reloadResponseTeams();
}

QFuture<void> ResponseTeamsListNotifier::afterWrite(QFuture<void> write)
{
    // The inner step returns a future of its own, and unwrap() flattens the two, so the caller's
    // future finishes only when the reload has.
    return write
        .then([self = QPointer<ResponseTeamsListNotifier>(this)](QFuture<void> done) {
            done.waitForFinished(); // a failure goes on to the caller from here
            if (!self || self->isDisposed())
                return readyFuture();
            return self->reloadResponseTeams();
        })
        .unwrap();
}

QFuture<void> ResponseTeamsListNotifier::createTeam(const QJsonObject& body)
{
    const QString companyId = readCurrentCompanyId(ref());
    if (companyId.isEmpty())
        return readyFuture();
    return afterWrite(requestOf<void>([this, companyId, body] {
        return ref().read(companyApiProvider).createResponseTeam(companyId, body);
    }));
}

QFuture<void> ResponseTeamsListNotifier::updateTeam(const QString& teamId, const QJsonObject& body)
{
    const QString companyId = readCurrentCompanyId(ref());
    if (companyId.isEmpty())
        return readyFuture();
    return afterWrite(requestOf<void>([this, companyId, teamId, body] {
        return ref().read(companyApiProvider).editResponseTeam(companyId, teamId, body);
    }));
}

QFuture<void> ResponseTeamsListNotifier::deleteTeam(const QString& teamId)
{
    const QString companyId = readCurrentCompanyId(ref());
    if (companyId.isEmpty())
        return readyFuture();
    return afterWrite(requestOf<void>([this, companyId, teamId] {
        return ref().read(companyApiProvider).deleteResponseTeam(companyId, teamId);
    }));
}

QFuture<void> ResponseTeamsListNotifier::setTeamActive(const QString& teamId, bool active)
{
    const QString companyId = readCurrentCompanyId(ref());
    if (companyId.isEmpty())
        return readyFuture();
    // onFailed comes after afterWrite, so a refused write has already skipped the reload when its
    // failure becomes a log line and a normal completion.
    return afterWrite(requestOf<void>([this, companyId, teamId, active] {
               return ref()
                   .read(companyApiProvider)
                   .setResponseTeamActive(companyId, teamId, active);
           }))
        .onFailed([] {
            // The switch shows the state of the last reload; a refusal leaves it as it was.
            appLogger().warning(QStringLiteral("✗ The response team was not switched"));
        });
}

} // namespace zt
