/*
 * Fills the card by walking ordered lists of JSON sources and keeping the first text that survives
 * trimming. Once the record has been fetched it outranks the object's raw fields, while the name
 * starts from the object itself.
 */
#include "areas/objects/settings/SettingsDeviceCard.h"

#include "api/envelope/JsonReaders.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/trash/TrashTexts.h"
#include "base/NoValue.h"
#include "l10n/texts/CommonTexts.h"

#include <initializer_list>
#include <utility>

namespace zt {

namespace {

using CardSource = std::pair<const QJsonObject*, const char*>;

// The text form of a list or an object is empty, so either passes on to the next source.
QString firstCardText(std::initializer_list<CardSource> sources)
{
    for (const auto& [object, key] : sources) {
        const QString text = json::text(*object, key).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

SettingsDeviceCard settingsDeviceCard(const MonitoredObject& object,
                                      const std::optional<QJsonObject>& record,
                                      const QJsonObject& liveState)
{
    const QJsonObject noRecord;
    // Pointing at an empty object when there is no record lets the lookups below run without a
    // null check: each key simply reads as blank there.
    const QJsonObject* fetched = record ? &*record : &noRecord;
    SettingsDeviceCard card;
    card.pictureUrl = firstCardText({{fetched, "iconUrl"}, {&object.raw, "iconUrl"}});
    card.name = object.name.trimmed();
    if (card.name.isEmpty())
        card.name = firstCardText({{fetched, "title"}});
    if (card.name.isEmpty())
        card.name = CommonTexts::unnamed();
    // With a record holding "  " and a live state holding "2.1", the blank is skipped and the card
    // shows "2.1".
    card.firmware = orNoValue(firstCardText({{fetched, "firmwareVersion"},
                                             {&liveState, "firmwareVersion"},
                                             {&object.raw, "firmwareVersion"},
                                             {&object.raw, "firmware"}}));
    return card;
}

} // namespace zt
