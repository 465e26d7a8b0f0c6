/*
 * Registers the two public pages, each as a route pattern with a factory for its screen. The
 * factories capture nothing: they take the scope when called, ignore the router state and build a
 * new form inside a new AuthScreen each time.
 */
#include "areas/auth/widgets/AuthArea.h"

#include "areas/auth/AuthRoutes.h"
#include "areas/auth/widgets/AuthScreen.h"
#include "areas/auth/widgets/RegistrationForm.h"
#include "areas/auth/widgets/SignInForm.h"

namespace zt {

AreaRegistration authArea()
{
    AreaRoute signIn{.pattern = routes::signIn,
                     .screen = [](ProviderScope& scope, const RouterState&) -> QWidget* {
                         return new AuthScreen(scope, new SignInForm(scope));
                     }};
    AreaRoute registration{.pattern = routes::registration,
                           .screen = [](ProviderScope& scope, const RouterState&) -> QWidget* {
                               return new AuthScreen(scope, new RegistrationForm(scope));
                           }};
    return {.name = QStringLiteral("auth"), .routes = {signIn, registration}};
}

} // namespace zt
