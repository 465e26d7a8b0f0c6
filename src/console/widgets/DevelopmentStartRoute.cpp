/*
 * Picks a start path from the command line and takes the router there at sign-in.
 * developmentStartRoute() checks the path's form; openOnEverySignIn() goes to whatever path it is
 * given, so the check has to come first.
 */
#include "console/widgets/DevelopmentStartRoute.h"

#include "api/session/AuthNotifier.h"
#include "app/router/Router.h"
#include "app/router/RouterProviders.h"

#include <QtCore/QUrl>

namespace zt {

namespace {

const QString kOpenOption = QStringLiteral("--open=");

// A path of the console's own routes: no scheme, no host, no "//" that a URL parser would take
// for one, nothing but printable characters.
bool isConsolePath(const QString& path)
{
    if (!path.startsWith(u'/') || path.startsWith(QStringLiteral("//")))
        return false;
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    const QUrl url(path, QUrl::StrictMode);
    return url.isValid() && url.scheme().isEmpty() && url.host().isEmpty();
}

} // namespace

std::optional<QString> developmentStartRoute(const QStringList& arguments, bool releaseBuild)
{
    if (releaseBuild)
        return std::nullopt;
    std::optional<QString> route;
    // mid(1) skips the program's name. The last option wins and only that one is checked:
    // "--open=/a --open=/b" gives "/b", while "--open=/a --open=b" gives nothing.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(kOpenOption))
            route = argument.mid(kOpenOption.size());
    }
    if (!route || !isConsolePath(*route))
        return std::nullopt;
    return route;
}

Subscription openOnEverySignIn(ProviderScope& scope, const QString& path)
{
    if (scope.read(authProvider).session)
        scope.read(routerProvider).go(path);
    return scope.listen(authProvider,
                        [&scope, path](const AuthState& before, const AuthState& after) {
                            // Only the step from no session to a session navigates; a change
                            // within a session leaves the user where they are. The scope is held
                            // by reference and must outlive the subscription.
                            if (!before.session && after.session)
                                scope.read(routerProvider).go(path);
                        });
}

} // namespace zt
