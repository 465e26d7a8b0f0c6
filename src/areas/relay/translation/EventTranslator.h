#pragma once

#include "app/time/Clock.h"
#include "areas/relay/translation/RelayPayloadReading.h"
#include "areas/relay/translation/TranslationContext.h"
#include "areas/relay/translation/TranslationResult.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// Turns one journal-entry payload into a Contact ID event for one receiver, or refuses it. Pure:
// the same payload and context give the same event, but for createdAt and, when the payload has
// neither id nor date, the id.
TranslationResult translateEvent(const TranslationContext& context, const QJsonObject& payload,
                                 const Clock& clock = systemClock());
// The same for a payload already read, so that one entry offered to every receiver is read once.
TranslationResult translateEvent(const TranslationContext& context,
                                 const RelayPayloadReading& payload,
                                 const Clock& clock = systemClock());

// The payload's own "id"; else, with a date, one made of hub, code, partition, zone and date, so
// that the same entry delivered twice is refused by the queue as a duplicate; else a new one.
QString eventIdFor(const QJsonObject& payload, const std::optional<QString>& hubId,
                   const QString& accountNumber, const Clock& clock = systemClock());
// The same for a payload already read, with its hub id.
QString eventIdFor(const RelayPayloadReading& payload, const QString& accountNumber,
                   const Clock& clock = systemClock());

} // namespace zt
