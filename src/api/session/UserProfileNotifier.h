#pragma once

#include "api/session/UserProfile.h"
#include "app/state/Provider.h"

#include <QtCore/QFuture>

#include <optional>

namespace zt {

// The signed-in user's profile; loads itself right after it is created.
class UserProfileNotifier : public Notifier<std::optional<UserProfile>>
{
public:
    // A failure leaves the state as it was.
    QFuture<void> loadUserProfile();
    // Sends the new names with the stored phone and e-mail, and keeps the profile the service
    // answers. False, with nothing sent, before the profile has loaded; false, the state kept,
    // on any failure.
    QFuture<bool> save(const QString& firstName, const QString& lastName);

protected:
    std::optional<UserProfile> build() override;
};

extern const NotifierProvider<UserProfileNotifier> userProfileProvider;

} // namespace zt
