#pragma once

#include "app/BuildKind.h"
#include "app/state/ProviderScope.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// A development build opens the place that "--open=<path>" names on its command line once a user
// is signed in, so that a developer reaches a section no screen of the build leads to yet (the
// dispatcher's map: "--open=/navigation-map"). Release builds take nothing from the command
// line. Only a path of the console's own routes is taken ("/" and more, no scheme, host or
// "//"); the route guard still decides whether the user may stay there.
std::optional<QString> developmentStartRoute(const QStringList& arguments,
                                             bool releaseBuild = isReleaseBuild());

// Goes to the path now when a user is signed in, and at every later sign-in. Ends with the
// subscription it gives.
Subscription openOnEverySignIn(ProviderScope& scope, const QString& path);

} // namespace zt
