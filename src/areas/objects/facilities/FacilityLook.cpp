/*
 * Turns a facility into the words, the colour and the link that its tile needs. Nothing is stored:
 * each result comes only from the arguments, the current texts and the palette. Arm states are
 * matched by exact lower-case text, which is how the JSON readers deliver them, so "Armed" would
 * count as unknown here.
 */
#include "areas/objects/facilities/FacilityLook.h"

#include "areas/objects/ObjectsRoutes.h"
#include "areas/objects/texts/FacilityTexts.h"
#include "base/Palette.h"

#include <QtCore/QUrl>

namespace zt {

QString facilityTitle(const MyFacility& facility)
{
    if (facility.title) {
        const QString title = facility.title->trimmed();
        if (!title.isEmpty())
            return title;
    }
    // The optional is tested, not the number, so partition 0 is shown too: device "A1" with
    // partition 0 reads "A1 · 0".
    if (facility.isVirtualObject() && facility.partitionNum)
        return facility.deviceId + QStringLiteral(" · ") + QString::number(*facility.partitionNum);
    return facility.deviceId;
}

std::optional<QString> armStateLabel(const std::optional<QString>& armState)
{
    if (!armState)
        return std::nullopt;
    const QString& state = *armState;
    if (state == u"armed")
        return FacilityTexts::armed();
    if (state == u"disarmed")
        return FacilityTexts::disarmed();
    if (state == u"stay")
        return FacilityTexts::stay();
    if (state == u"partly_armed")
        return FacilityTexts::partlyArmed();
    if (state == u"alarm")
        return FacilityTexts::alarm();
    if (state == u"fire")
        return FacilityTexts::fire();
    if (state == u"exit_delay")
        return FacilityTexts::exitDelay();
    if (state == u"entry_delay")
        return FacilityTexts::entryDelay();
    // An unlisted state gives none rather than its raw code; facilityStatusText then falls back to
    // its "no status" text.
    return std::nullopt;
}

bool isArmedState(const std::optional<QString>& armState)
{
    return armState &&
           (*armState == u"armed" || *armState == u"stay" || *armState == u"partly_armed");
}

quint32 facilityStateColour(const std::optional<QString>& armState)
{
    if (armState && (*armState == u"alarm" || *armState == u"fire"))
        return palette::accentRed;
    if (isArmedState(armState))
        return palette::accentBlue;
    // Reached by "disarmed", both delays, unknown states and an absent one.
    return palette::secondaryText;
}

QString facilityStatusText(const MyFacility& facility)
{
    if (facility.statusText && !facility.statusText->trimmed().isEmpty())
        return facility.statusText->trimmed();
    return armStateLabel(facility.armState).value_or(FacilityTexts::noStatus());
}

QString facilityRoute(const MyFacility& facility)
{
    // Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing. An id "A&1"
    // becomes "A%261" and cannot start a second parameter.
    QString route = routes::objects + QStringLiteral("?hubId=") +
                    QString::fromLatin1(QUrl::toPercentEncoding(facility.deviceId));
    if (facility.partitionNum)
        route += QStringLiteral("&partition=") + QString::number(*facility.partitionNum);
    return route;
}

bool facilityIsAt(const MyFacility& facility, const QString& hubId, std::optional<int> partition)
{
    // Optionals compare by presence first: two empty ones are equal, while an empty one differs
    // from partition 0.
    return facility.deviceId == hubId && facility.partitionNum == partition;
}

} // namespace zt
