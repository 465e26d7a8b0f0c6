/*
 * Loads the hub table in two steps, the status dictionary and then one page of rows, and publishes
 * the outcome as a new list state. The setters for page, filter and search first write their value
 * into the state and then call loadCompanyHubs, which reads the request's arguments from that
 * state, so the write has to come first. Overlapping loads share m_lastLoad, which tells a
 * finished load whether it is still the latest.
 */
#include "areas/company/hubs/CompanyHubsNotifier.h"

#include "api/envelope/LoggedResult.h"
#include "app/async/Futures.h"
#include "app/state/NotifierSteps.h"
#include "areas/company/CompanyApi.h"
#include "areas/company/hubs/CompanyHubsResult.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <utility>

namespace zt {

const NotifierProvider<CompanyHubsNotifier> companyHubsProvider{"companyHubsProvider",
                                                                SessionScope{37}};

namespace {

// What one load brought: the dictionary it used (fetched or reused) and the page.
struct LoadedCompanyHubs
{
    QList<QJsonObject> statuses;
    CompanyHubsResult page;
};

} // namespace

CompanyHubListState CompanyHubsNotifier::build()
{
    return {};
}

QFuture<void> CompanyHubsNotifier::loadCompanyHubs()
{
    // Taken before anything is sent: with loads 4 and 5 running, m_lastLoad is 5, so load 4 finds
    // itself outdated whenever it ends.
    const quint64 load = ++m_lastLoad;
    // This copy fixes the filter, page and search for the whole load; a change made while the
    // dictionary is on its way belongs to the next load.
    const CompanyHubListState asked = state();
    setState(asked.copyWith({.loading = true}));

    QPointer<CompanyHubsNotifier> alive(this);
    // If the dictionary fetch fails, the step after it is skipped and no page is requested.
    QFuture<QList<QJsonObject>> statuses =
        asked.statuses.isEmpty() ? requestOf<QList<QJsonObject>>([this] {
            return ref().read(companyApiProvider).fetchHubStatuses();
        })
                                 : readyFuture(asked.statuses);
    QFuture<LoadedCompanyHubs> loaded =
        statuses
            .then([alive, asked](QList<QJsonObject> dictionary) -> QFuture<LoadedCompanyHubs> {
                // The notifier may have gone while the dictionary was on its way, and ref() must
                // not be used after that.
                if (!alive || alive->isDisposed())
                    return failedFuture<LoadedCompanyHubs>(std::make_exception_ptr(OwnerGone()));
                return requestOf<CompanyHubsResult>([&alive, &asked] {
                           return alive->ref()
                               .read(companyApiProvider)
                               .requestCompanyHubs(asked.underMaintenance, asked.page,
                                                   asked.search);
                       })
                    .then([dictionary = std::move(dictionary)](CompanyHubsResult page) {
                        return LoadedCompanyHubs{dictionary, std::move(page)};
                    });
            })
            .unwrap();
    return whileInUse<LoadedCompanyHubs>(
        this, loaded, [this, load](QFuture<LoadedCompanyHubs>& done) {
            const std::optional<LoadedCompanyHubs> result =
                loggedResultOf(done, QStringLiteral("✗ Could not load the company's hubs"));
            // An outdated load leaves `loading` set, because the newer load is still running and
            // will clear it.
            if (load != m_lastLoad)
                return;
            if (!result) {
                setState(state().copyWith({.loading = false}));
                return;
            }
            // Storing the dictionary with the rows lets the next load reuse it; after a failed
            // page it is not stored and is fetched again.
            setState(state().copyWith({.items = result->page.items,
                                       .statuses = result->statuses,
                                       .totalPages = result->page.totalPages,
                                       .loading = false}));
        });
}

QFuture<void> CompanyHubsNotifier::setCompanyHubsPage(int page)
{
    // The pages count from 0; a page before the first is the first.
    setState(state().copyWith({.page = std::max(0, page)}));
    return loadCompanyHubs();
}

QFuture<void>
CompanyHubsNotifier::setCompanyHubsMaintenanceFilter(std::optional<bool> underMaintenance)
{
    // A page number counts within one filtered list, so page 7 of the old list may not exist in
    // the new one; the search setter resets it likewise.
    setState(state().copyWith({.underMaintenance = underMaintenance, .page = 0}));
    return loadCompanyHubs();
}

QFuture<void> CompanyHubsNotifier::setCompanyHubsSearch(const QString& search)
{
    setState(state().copyWith({.search = search, .page = 0}));
    return loadCompanyHubs();
}

} // namespace zt
