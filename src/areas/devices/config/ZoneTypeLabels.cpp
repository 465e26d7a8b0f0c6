/*
 * Finds a zone type's label by its position in a table of text functions, which are called on each
 * lookup rather than stored as finished strings.
 */
#include "areas/devices/config/ZoneTypeLabels.h"

#include "areas/devices/texts/DeviceConfigTexts.h"

namespace zt {

namespace zone_type_labels {

const Text* typeText(int code)
{
    using T = DeviceConfigTexts;
    static const Text* const texts[] = {
        &T::zoneTypeInstant,  &T::zoneTypeEntryDelay,   &T::zoneTypeFollower, &T::zoneTypeStay,
        &T::zoneType24hSiren, &T::zoneType24hSilent,    &T::zoneTypeFireA,    &T::zoneTypeFireB,
        &T::zoneTypeFireC,    &T::zoneTypeSystemControl};
    // Code 1 reads entry 0 and code 10 entry 9, while 0 and 11 give null. The table and
    // zoneTypeCodes() must grow together.
    if (code < 1 || code > int(std::size(texts)))
        return nullptr;
    return texts[code - 1];
}

} // namespace zone_type_labels

QList<int> zoneTypeCodes()
{
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

std::optional<QString> zoneTypeLabel(int code)
{
    if (const Text* text = zone_type_labels::typeText(code))
        return (*text)();
    return std::nullopt;
}

} // namespace zt
