#pragma once

#include "areas/devices/settings/SmsRecipient.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What the console knows of one device's SMS slots.
struct SmsRecipientsState
{
    QString deviceId;
    // The list is being read.
    bool loading = true;
    // The service re-reads the slots from the device.
    bool refreshing = false;
    // A save or a clear runs; further writes are refused meanwhile.
    bool saving = false;
    // Why the last read failed; the recipients of an earlier read stay.
    std::optional<QString> loadError;
    // The outcome of the last write or sync, shown once as a toast by the open panel.
    std::optional<QString> message;
    // The occupied slots, ascending by slot.
    QList<SmsRecipient> recipients;

    struct Changes
    {
        std::optional<bool> loading = std::nullopt;
        std::optional<bool> refreshing = std::nullopt;
        std::optional<bool> saving = std::nullopt;
        std::optional<QString> loadError = std::nullopt;
        std::optional<QString> message = std::nullopt;
        std::optional<QList<SmsRecipient>> recipients = std::nullopt;
        // Win over a text given in the same call.
        bool clearLoadError = false;
        bool clearMessage = false;
    };
    // The device id always stays.
    SmsRecipientsState copyWith(const Changes& changes) const;
    // The recipient in the slot, or none for an empty slot.
    std::optional<SmsRecipient> recipientIn(int slot) const;

    ZT_VALUE(SmsRecipientsState, deviceId, loading, refreshing, saving, loadError, message,
             recipients);
};

} // namespace zt
