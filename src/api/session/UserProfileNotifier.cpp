/*
 * Holds the signed-in user's profile as state that starts empty and is filled by a load that
 * build() posts to the event loop. Loading and saving both go through userApiProvider and replace
 * the state only with a profile the service returned; a failed call is logged. Saving depends on
 * an earlier load, because it sends the stored phone and e-mail along with the new names.
 */
#include "api/session/UserProfileNotifier.h"
#include "app/async/Futures.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/session/UserApi.h"
#include "app/log/AppLogger.h"

#include <QtCore/QTimer>

namespace zt {

const NotifierProvider<UserProfileNotifier> userProfileProvider{"userProfileProvider",
                                                                SessionScope::signOutOnly(10)};

std::optional<UserProfile> UserProfileNotifier::build()
{
    // A sign-out may dispose of this notifier before its first load is due.
    QTimer::singleShot(0, this, [this] {
        if (!isDisposed())
            loadUserProfile();
    });
    return std::nullopt;
}

QFuture<void> UserProfileNotifier::loadUserProfile()
{
    return ref()
        .read(userApiProvider)
        .fetchUserProfile()
        .then(guarded(this, [this](QFuture<UserProfile> done) {
            // The callback takes the future itself, not its value, so it runs for a failed call
            // too; result() then rethrows the failure into the catch.
            try {
                setState(done.result());
            } catch (...) {
                appLogger().warning(QStringLiteral("Could not load the user profile: ") +
                                    errorTextForm(std::current_exception()));
            }
        }));
}

QFuture<bool> UserProfileNotifier::save(const QString& firstName, const QString& lastName)
{
    const std::optional<UserProfile> stored = state();
    if (!stored)
        return readyFuture(false);
    // The two handlers at the end of the chain turn a cancelled call and OwnerGone into false, so
    // the caller need not handle either.
    return ref()
        .read(userApiProvider)
        .updateProfile(stored->phoneNumber, stored->email, firstName, lastName)
        .then(guarded(this,
                      [this](QFuture<UserProfile> done) {
                          try {
                              setState(done.result());
                              return true;
                          } catch (...) {
                              appLogger().warning(
                                  QStringLiteral("Could not save the user profile: ") +
                                  errorTextForm(std::current_exception()));
                              return false;
                          }
                      }))
        .onCanceled([] { return false; })
        .onFailed([](const OwnerGone&) { return false; });
}

} // namespace zt
