/*
 * Gives a journal event its text form and its hash. Both cover the same fields, so a field added
 * to one belongs in the other too.
 */
#include "features/journal/JournalEvent.h"

#include "ui/TextForm.h"

namespace zt {

namespace {

// Qt has no hash for std::optional; the presence flag keeps an absent value apart from an
// empty one.
template <class T> size_t hashOptional(const std::optional<T>& value, size_t seed)
{
    // T needs a default constructor and a hash of its own. Two absent values of one type hash
    // alike from the same seed, as equal events require.
    return qHashMulti(seed, value.has_value(), value.value_or(T{}));
}

} // namespace

QString JournalEvent::toString() const
{
    return TextForm("JournalEvent")
        .field("id", id)
        .field("event", event)
        .field("user", user)
        .field("address", address)
        .field("createDate", createDate)
        .field("hubNumber", hubNumber)
        .field("hubId", hubId)
        .field("typeName", typeName)
        .field("typeDescription", typeDescription)
        .field("alarmType", alarmType)
        .field("latitude", latitude)
        .field("longitude", longitude)
        .field("eventCode", eventCode)
        .field("severity", severity)
        .field("objectName", objectName)
        .field("incidentId", incidentId)
        .field("eventDate", eventDate)
        .str();
}

size_t qHash(const JournalEvent& event, size_t seed)
{
    seed = qHashMulti(seed, event.id, event.event, event.user, event.address, event.createDate,
                      event.hubNumber, event.hubId);
    // Each result seeds the next step, so the order of the fields counts: the same text in another
    // field normally gives another hash. The list holds pointers to avoid copying the strings.
    for (const auto* text : {&event.typeName, &event.typeDescription, &event.alarmType})
        seed = hashOptional(*text, seed);
    seed = hashOptional(event.latitude, seed);
    seed = hashOptional(event.longitude, seed);
    for (const auto* text : {&event.eventCode, &event.severity, &event.objectName,
                             &event.incidentId, &event.eventDate})
        seed = hashOptional(*text, seed);
    return seed;
}

} // namespace zt
