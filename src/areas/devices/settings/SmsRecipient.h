#pragma once

#include "areas/devices/SmsEvent.h"
#include "base/Failure.h"
#include "base/ValueType.h"

#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The eight slots a device keeps SMS recipients in, numbered from 0.
inline constexpr int kSmsSlotCount = 8;
// The longest name and phone the editor takes.
inline constexpr int kSmsNameMaxChars = 64;
inline constexpr int kSmsPhoneMaxChars = 19;
inline constexpr int kSmsAllEventsMask = 255;

// One occupied slot as the service reports it.
struct SmsRecipient
{
    int idx = 0;
    std::optional<QString> name;
    QString phone;
    bool enabled = false;
    int events = 0;

    ZT_VALUE(SmsRecipient, idx, name, phone, enabled, events);
};

// A recipient list with an element of the wrong shape: "SmsRecipientListUnreadable(idx): M".
// One mistyped element fails the whole list, since a slot read half-way would show a recipient
// the device does not have.
class SmsRecipientListUnreadable : public Failure
{
public:
    explicit SmsRecipientListUnreadable(const QString& key);
};

// The occupied slots of an answer body: its "data" when the body is an object, then the objects
// of that list (anything else in it skipped), ascending by slot; not a list, none. An absent or
// null key takes its default; a key of another type (a number sent as text) throws
// SmsRecipientListUnreadable.
QList<SmsRecipient> readSmsRecipientList(const QJsonValue& body);

// The events of a mask, in the order of the tick boxes; bits above 128 ignored.
QList<SmsEvent> smsEventsOfMask(int mask);
// The event's label in the current language.
QString smsEventLabel(SmsEvent event);
// "Events: none", "Events: all", or "Events: " and the first word of each event's label joined
// by ", ".
QString smsEventsSummary(int mask);
// The failure text of a refused answer; any status without a text of its own gives the
// fallback.
QString describeSmsRecipientFailure(int status, const QString& fallback);

} // namespace zt
