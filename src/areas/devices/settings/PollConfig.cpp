/*
 * Reads the poll configuration out of the service's JSON and picks the texts that follow a save.
 * fromJson is strict about numbers and flags but lenient about the apply state and the last poll
 * time, which become none when they cannot be read. pollSaveResultText then works from the apply
 * state read here, pollSaveErrorText from the status alone.
 */
#include "areas/devices/settings/PollConfig.h"

#include "api/envelope/JsonReaders.h"
#include "areas/devices/texts/PollTexts.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

namespace zt {

namespace poll_config {

std::optional<PollApplyState> applyStateOf(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    // Upper-cased once, so "Applied" and "applied" both match.
    const QString word = value.toString().toUpper();
    if (word == QLatin1String("PENDING"))
        return PollApplyState::pending;
    if (word == QLatin1String("APPLIED"))
        return PollApplyState::applied;
    if (word == QLatin1String("FAILED"))
        return PollApplyState::failed;
    return std::nullopt;
}

std::optional<QDateTime> timeOf(const QJsonValue& value)
{
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    return parseIsoDateTime(value.toString());
}

} // namespace poll_config

PollConfig PollConfig::fromJson(const QJsonObject& map)
{
    PollConfig read;
    // The fallbacks stand in for an absent value. Without "editable" the configuration counts as
    // not changeable.
    read.intervalSeconds = json::strictWholeNumberOrNone(map, "intervalSeconds").value_or(60);
    read.enabled = json::strictFlagOrNone(map, "enabled").value_or(false);
    read.managedByEngineer = json::strictFlagOrNone(map, "managedByEngineer").value_or(false);
    read.editable = json::strictFlagOrNone(map, "editable").value_or(false);
    // Has no fallback, so an interval the device has not reported stays distinct from a real
    // number.
    read.appliedIntervalSeconds = json::strictWholeNumberOrNone(map, "appliedIntervalSeconds");
    read.applyState = poll_config::applyStateOf(map.value(QLatin1String("applyState")));
    read.lastPollAt = poll_config::timeOf(map.value(QLatin1String("lastPollAt")));
    return read;
}

QString PollConfig::toString() const
{
    return TextForm(*this)
        .raw("lastPollAt",
             lastPollAt ? lastPollAt->toString(Qt::ISODateWithMs) : QStringLiteral("null"))
        .str();
}

QString pollSaveResultText(const PollConfig& saved)
{
    if (saved.applyState == PollApplyState::failed)
        return PollTexts::savedRejected();
    if (saved.applyState == PollApplyState::pending)
        return PollTexts::savedPending();
    // Reached for applied and also when the answer carried no known state.
    return PollTexts::saved();
}

QString pollSaveErrorText(int status)
{
    // Only 403 has its own text; 0 and 500, for example, share the general one.
    return status == 403 ? PollTexts::saveRefused() : PollTexts::saveFailed();
}

} // namespace zt
