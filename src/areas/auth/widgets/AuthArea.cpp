#include "areas/auth/widgets/AuthArea.h"

#include "areas/auth/AuthRoutes.h"
#include "areas/auth/widgets/AuthScreen.h"
#include "areas/auth/widgets/RegistrationPending.h"
#include "areas/auth/widgets/SignInForm.h"

namespace zt {

AreaRegistration authArea()
{
    AreaRoute signIn{.pattern = routes::signIn,
                     .screen = [](ProviderScope& scope, const RouterState&) -> QWidget* {
                         return new AuthScreen(scope, new SignInForm(scope));
                     }};
    // Until the engineer registration form is built the page says so and leads back.
    AreaRoute registration{.pattern = routes::registration,
                           .screen = [](ProviderScope& scope, const RouterState&) -> QWidget* {
                               return new AuthScreen(scope, new RegistrationPending(scope));
                           }};
    return {.name = QStringLiteral("auth"), .routes = {signIn, registration}};
}

} // namespace zt
