#pragma once

#include "api/http/HttpResponse.h"
#include "app/state/Provider.h"
#include "areas/devices/settings/DeviceSettingsNotifier.h"
#include "areas/devices/settings/SmsRecipientsState.h"

#include <QtCore/QFuture>

#include <functional>

namespace zt {

// The SMS slots of one device: read when first watched, written one change at a time, each
// successful write followed by a fresh read of the whole list before its success text.
class SmsRecipientsNotifier : public DeviceSettingsNotifier<SmsRecipientsState>
{
public:
    using Request = std::function<QFuture<HttpResponse>()>;

    using DeviceSettingsNotifier::DeviceSettingsNotifier;

    // Reads the list; a refusal or a list that cannot be read keeps the old recipients and
    // sets "Failed to load the recipient list".
    QFuture<void> load();
    // Has the service read the slots from the device again; ignored while one runs.
    QFuture<void> syncWithDevice();
    // Writes the slot; a blank name goes as null. False when refused or failed.
    QFuture<bool> save(int slot, const std::optional<QString>& name, const QString& phone,
                       bool enabled, int events);
    QFuture<bool> deleteRecipient(int slot);
    // The write step: refused at once while a write runs; a refusal leaves the list as it was.
    QFuture<bool> runChange(const Request& request, const QString& successText,
                            const QString& failureText);

protected:
    SmsRecipientsState initialState() const override;
    void firstLoad() override { load(); }

private:
    void change(const SmsRecipientsState::Changes& changes);
};

// One per device id; a sign-out or a company switch drops them.
extern const NotifierFamily<SmsRecipientsNotifier, QString> smsRecipientsProvider;

} // namespace zt
