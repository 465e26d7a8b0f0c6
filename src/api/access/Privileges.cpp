/*
 * Loads the user's authority codes from the service and answers whether a privilege is granted.
 * The notifier starts with an unloaded state, asks for the codes once control is back in the event
 * loop, and asks again when the access token changes. Each answer replaces the codes in the state,
 * which hasPrivilege then tests; the title functions supply the wording for the user.
 */
#include "api/access/Privileges.h"
#include "app/async/Futures.h"

#include "api/ApiClients.h"
#include "api/access/Roles.h"
#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/SendAndRead.h"
#include "api/session/AuthNotifier.h"
#include "base/TextForm.h"
#include "l10n/texts/PrivilegeTexts.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTimer>

namespace zt {

const Provider<PrivilegesApi> privilegesApiProvider{
    "privilegesApiProvider",
    [](Ref& ref) { return std::make_shared<PrivilegesApi>(ref.read(httpClientProvider)); }};

const NotifierProvider<PrivilegesNotifier> privilegesProvider{"privilegesProvider",
                                                              SessionScope{40}};

QString PrivilegesState::toString() const
{
    return TextForm(*this).str();
}

PrivilegesApi::PrivilegesApi(HttpClient& client) : m_client(client) {}

QFuture<FetchedPrivileges> PrivilegesApi::fetchMyPrivileges()
{
    const HttpRequest request = HttpRequest::get(QStringLiteral("privileges/me"));
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        FetchedPrivileges fetched;
        const QJsonValue data = envelopeData(response);
        if (!data.isObject())
            return fetched;
        const QJsonObject object = data.toObject();
        // A missing or non-array "privileges" reads as an empty array, so it grants nothing. Codes
        // are normalised here because hasPrivilege compares them exactly: " arm_object " is stored
        // as "ARM_OBJECT".
        for (const QJsonValue& item : object.value(QStringLiteral("privileges")).toArray()) {
            const QString code = jsonText(item).trimmed().toUpper();
            if (!code.isEmpty())
                fetched.privileges.insert(code);
        }
        fetched.companyScoped = json::isNotFalse(object, "companyScoped");
        return fetched;
    });
}

PrivilegesState PrivilegesNotifier::build()
{
    ProviderScope& scope = ref().scope();
    // Shared because the listener outlives this call and updates it. It starts with the present
    // token, so a later notice carrying that same token causes no second load.
    auto lastToken = std::make_shared<std::optional<QString>>();
    const AuthState& auth = ref().read(authProvider);
    if (auth.session)
        *lastToken = auth.session->accessToken;
    ref().keep(
        scope.listen(authProvider, [this, lastToken](const AuthState&, const AuthState& next) {
            const std::optional<QString> token =
                next.session ? std::optional<QString>(next.session->accessToken) : std::nullopt;
            // The auth state can change while the token stays the same; only a different token, or
            // its coming or going, is worth a request.
            if (token == *lastToken)
                return;
            *lastToken = token;
            reloadPrivileges();
        }));
    // A sign-out may dispose of this notifier before its first load is due.
    QTimer::singleShot(0, this, [this] {
        if (!isDisposed())
            reloadPrivileges();
    });
    // The state handed back is still unloaded; the read-only flag is set at once because it comes
    // from the session's roles and needs no request.
    PrivilegesState first;
    first.readonlyOperator = isReadonlyOperator(auth);
    return first;
}

QFuture<void> PrivilegesNotifier::reloadPrivileges()
{
    const AuthState& auth = ref().read(authProvider);
    if (!auth.session) {
        // Signing out drops the codes and also resets loaded to false, so hasPrivilege is back to
        // passing every check.
        setState(PrivilegesState{});
        return readyFuture();
    }
    // The codes known so far stay in place while the request runs, but the read-only flag follows
    // the new session right away.
    PrivilegesState loading = state();
    loading.readonlyOperator = isReadonlyOperator(auth);
    setState(loading);
    return ref()
        .read(privilegesApiProvider)
        .fetchMyPrivileges()
        .then(guarded(this, [this](QFuture<FetchedPrivileges> done) {
            try {
                // Reading the result rethrows a failed call's exception, which is why it sits
                // inside the try.
                const FetchedPrivileges fetched = done.result();
                PrivilegesState next = state();
                next.privileges = fetched.privileges;
                next.companyScoped = fetched.companyScoped;
                next.loaded = true;
                setState(next);
            } catch (...) {
                // No answer: the privileges known so far stay in force.
            }
        }));
}

bool hasPrivilege(const PrivilegesState& state, AppPrivilege privilege)
{
    if (!state.loaded)
        return true;
    // Either form grants: for arm, "ARM_OBJECT" or "ROLE_ARM_OBJECT".
    const QString code = privilegeCode(privilege);
    return state.privileges.contains(code) ||
           state.privileges.contains(QStringLiteral("ROLE_") + code);
}

QString privilegeTitle(AppPrivilege privilege)
{
    switch (privilege) {
    case AppPrivilege::arm:
        return PrivilegeTexts::arm();
    case AppPrivilege::disarm:
        return PrivilegeTexts::disarm();
    case AppPrivilege::exportJournal:
        return PrivilegeTexts::exportJournal();
    case AppPrivilege::exportObjects:
        return PrivilegeTexts::exportObjects();
    }
    return {};
}

QString privilegeDeniedText(AppPrivilege privilege)
{
    return PrivilegeTexts::deniedBefore() + privilegeTitle(privilege) +
           PrivilegeTexts::deniedAfter();
}

} // namespace zt
