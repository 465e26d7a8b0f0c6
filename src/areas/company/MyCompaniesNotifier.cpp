/*
 * Keeps the companies the user can move to, and fetches them again when the session's company or
 * its personal account flag changes. build() subscribes to the session and puts off the first
 * load; reload() marks the state as loading, asks the service and turns the answer into options.
 * Each load takes a number, and an answer is dropped once a later load has begun.
 */
#include "areas/company/MyCompaniesNotifier.h"

#include "api/access/Roles.h"
#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/RequestErrorText.h"
#include "api/session/AuthNotifier.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/company/CompanyApi.h"
#include "areas/company/CompanyOptionList.h"
#include "areas/company/texts/CompanySwitchTexts.h"
#include "base/TextForm.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

namespace zt {

const NotifierProvider<MyCompaniesNotifier> myCompaniesProvider{"myCompaniesProvider",
                                                                SessionScope{20}};

namespace {

// What of the session the list depends on.
struct ListedFor
{
    QString companyId;
    bool personal = false;

    bool operator==(const ListedFor&) const = default;
};

ListedFor listedFor(const AuthState& auth)
{
    // Signed out gives an empty id and no personal account, which reload() takes as nothing to
    // list.
    if (!auth.session)
        return {};
    return {auth.session->companyId.value_or(QString()), isPersonalAccount(auth)};
}

QString shownOptions(const QString& companyId, const QList<CompanyOption>& options)
{
    QStringList lines{QStringLiteral("[myCompanies] активная компания: %1; в меню: %2")
                          .arg(companyId, QString::number(options.size()))};
    for (const CompanyOption& option : options) {
        lines << QStringLiteral("  * %1 = \"%2\"%3")
                     .arg(option.companyId, option.companyName,
                          option.current ? QStringLiteral(" <- активная") : QString());
    }
    return lines.join(u'\n');
}

} // namespace

QString MyCompaniesState::toString() const
{
    return TextForm(*this).str();
}

MyCompaniesState MyCompaniesNotifier::build()
{
    // Shared because the listener compares against it and updates it long after build() has
    // returned.
    auto last = std::make_shared<ListedFor>(listedFor(ref().read(authProvider)));
    ref().keep(
        ref().scope().listen(authProvider, [this, last](const AuthState&, const AuthState& next) {
            const ListedFor now = listedFor(next);
            // A change of the session that leaves both fields equal starts no request.
            if (now == *last)
                return;
            *last = now;
            reload();
        }));
    // Not inside the build: a load that failed at once would replace the state before the
    // container had stored the first one. A sign-out may dispose of this notifier before then.
    QTimer::singleShot(0, this, [this] {
        if (!isDisposed())
            reload();
    });
    MyCompaniesState first;
    first.isLoading = true;
    return first;
}

QFuture<void> MyCompaniesNotifier::reload()
{
    if (isDisposed())
        return readyFuture();
    const ListedFor session = listedFor(ref().read(authProvider));
    // Counted before the early return below, so that emptying the list also outdates a request
    // still under way: with load 1 running, a sign-out makes the number 2, and the answer to load
    // 1 is then ignored.
    const int load = ++m_lastLoad;
    if (session.companyId.isEmpty() && !session.personal) {
        appLogger().info(QStringLiteral("[myCompanies] no company and no personal account"));
        // Starts from a new state, not a copy, so the options of the former session do not stay in
        // the menu.
        setState(MyCompaniesState{});
        return readyFuture();
    }
    // A copy, so the former options stay while the new ones are fetched.
    MyCompaniesState loading = state();
    loading.isLoading = true;
    setState(loading);
    QFuture<QList<QJsonObject>> fetched;
    // Turns an exception thrown by the call itself into a failed future, so both ways of failing
    // reach the one handler below.
    try {
        fetched = ref().read(companyApiProvider).fetchMyCompanies();
    } catch (...) {
        fetched = failedFuture<QList<QJsonObject>>(std::current_exception());
    }
    // Not guarded(): that fails the future when the notifier is gone, and this one never fails.
    return fetched.then([self = QPointer<MyCompaniesNotifier>(this), load,
                         session](QFuture<QList<QJsonObject>> done) {
        // Disposal and a later load are both possible while the request runs; without the number,
        // a slow old answer could overwrite a newer one.
        if (!self || self->isDisposed() || load != self->m_lastLoad)
            return;
        MyCompaniesState next = self->state();
        next.isLoading = false;
        try {
            // Uses the session taken when this load began, so the options are built for the
            // company they were asked for. If result() or the building throws, the assignment does
            // not happen and the former options stay beside the error.
            next.options = buildCompanyOptions(done.result(), session.companyId, session.personal);
            next.error.reset();
            appLogger().info(shownOptions(session.companyId, next.options));
        } catch (...) {
            appLogger().warning(QStringLiteral("[myCompanies] ") +
                                errorTextForm(std::current_exception()));
            next.error =
                describeRequestError(std::current_exception(), CompanySwitchTexts::listFailed());
        }
        self->setState(std::move(next));
    });
}

} // namespace zt
