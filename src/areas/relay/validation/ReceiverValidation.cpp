#include "areas/relay/validation/ReceiverValidation.h"

#include "areas/relay/protocols/FrameSettings.h"
#include "areas/relay/texts/RelayTexts.h"
#include "areas/relay/validation/ReceiverRules.h"

namespace zt {

namespace {

std::optional<ReceiverIssue> addressIssue(const ReceiverConfig& r)
{
    if (r.transport == RelayTransportKind::serial) {
        if (r.serial.portName.trimmed().isEmpty())
            return ReceiverIssue{ReceiverProblem::comPortMissing, {}};
        if (r.serial.baudRate < 1)
            return ReceiverIssue{ReceiverProblem::baudRateNotPositive, {}};
        return std::nullopt;
    }
    if (r.host.trimmed().isEmpty())
        return ReceiverIssue{ReceiverProblem::hostMissing, {}};
    if (r.port < 1 || r.port > 65535)
        return ReceiverIssue{ReceiverProblem::portOutOfRange, {}};
    if (!r.backupHost.trimmed().isEmpty() && !r.hasBackupAddress())
        return ReceiverIssue{ReceiverProblem::backupPortMissing, {}};
    return std::nullopt;
}

} // namespace

std::optional<ReceiverIssue> validateReceiver(const ReceiverConfig& edited)
{
    if (edited.name.trimmed().isEmpty())
        return ReceiverIssue{ReceiverProblem::nameMissing, {}};
    if (auto issue = addressIssue(edited))
        return issue;
    if (auto issue = FrameSettings::fromReceiver(edited).framingIssue())
        return issue;
    return receiverRulesIssue(edited);
}

std::optional<QString> channelConflictWarning(const ReceiverConfig& edited,
                                              const QHash<QString, QString>& channelOwners)
{
    if (!edited.hasValidAddress())
        return std::nullopt;
    const auto owner = channelOwners.constFind(edited.channelKey());
    if (owner == channelOwners.constEnd())
        return std::nullopt;
    return RelayTexts::channelHeld().arg(edited.addressLabel(), *owner);
}

} // namespace zt
