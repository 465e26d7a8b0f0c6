/*
 * Wording for an arming that did not happen, given as Russian, Kazakh and English in that order.
 * Zones and groups have separate singular and plural texts, because the words around %1 change
 * with the count.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// Why a device did not arm; %1 stands for the joined zones or groups.
struct NotReadyTexts
{
    static constexpr Text oneZone{"Не встал под охрану: не готова зона %1.",
                                  "Күзетке қойылмады: %1 аймақ дайын емес.",
                                  "Not armed: zone %1 is not ready."};
    static constexpr Text severalZones{"Не встал под охрану: не готовы зоны %1.",
                                       "Күзетке қойылмады: %1 аймақтар дайын емес.",
                                       "Not armed: zones %1 are not ready."};
    // Has no %1, so it fits a refusal that names no zone or group; a joined list would have
    // nowhere to go.
    static constexpr Text nothingNamed{"Прибор отклонил команду.", "Құрылғы команданы қабылдамады.",
                                       "The device rejected the command."};
    static constexpr Text oneGroup{"Группа %1 не встала под охрану.", "%1 тобы күзетке қойылмады.",
                                   "Group %1 was not armed."};
    static constexpr Text severalGroups{"Не встали под охрану группы: %1.",
                                        "Күзетке қойылмаған топтар: %1.", "Groups not armed: %1."};
};

} // namespace zt
