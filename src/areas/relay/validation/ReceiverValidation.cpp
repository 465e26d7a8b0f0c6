/*
 * Runs the receiver editor's checks one after another and returns the first issue, so the order of
 * the calls decides which problem the operator sees when several exist. Each helper returns
 * nullopt to let the next one run. The conflict warning is separate: it looks up the channel key
 * among the other receivers' keys and yields a text, not an issue.
 */
#include "areas/relay/validation/ReceiverValidation.h"

#include "areas/relay/protocols/FrameSettings.h"
#include "areas/relay/texts/RelayTexts.h"
#include "areas/relay/validation/ReceiverRules.h"
#include "areas/relay/validation/ReceiverTextRules.h"
#include "areas/relay/validation/ServerAddressCheck.h"

namespace zt {

namespace {

std::optional<ReceiverIssue> addressIssue(const ReceiverConfig& r)
{
    // A serial receiver returns inside this branch, so a missing host or port does not count
    // against it.
    if (r.transport == RelayTransportKind::serial) {
        if (r.serial.portName.trimmed().isEmpty())
            return ReceiverIssue{ReceiverProblem::comPortMissing, {}};
        if (auto issue = receiverTextIssue(ReceiverTextField::comPort, r.serial.portName))
            return issue;
        if (r.serial.baudRate < 1)
            return ReceiverIssue{ReceiverProblem::baudRateNotPositive, {}};
        return std::nullopt;
    }
    if (r.host.trimmed().isEmpty())
        return ReceiverIssue{ReceiverProblem::hostMissing, {}};
    // A pasted URL or "host:port" would only fail when the channel starts, far from the form.
    if (!isHostNameOrAddress(r.host))
        return ReceiverIssue{ReceiverProblem::hostNotAName, {}};
    if (r.port < 1 || r.port > 65535)
        return ReceiverIssue{ReceiverProblem::portOutOfRange, {}};
    // The backup address is optional: a blank host skips both checks. A host without a usable
    // backup address is reported as a missing port.
    if (!r.backupHost.trimmed().isEmpty()) {
        if (!r.hasBackupAddress())
            return ReceiverIssue{ReceiverProblem::backupPortMissing, {}};
        if (!isHostNameOrAddress(r.backupHost))
            return ReceiverIssue{ReceiverProblem::backupHostNotAName, {}};
    }
    return std::nullopt;
}

// The server keeps only codes a frame carries whole.
std::optional<ReceiverIssue> testEventCodeIssue(const ReceiverConfig& r)
{
    // Both ends are allowed: 0 and 999 pass, -1 and 1130 do not.
    if (r.testEventCode >= 0 && r.testEventCode <= maxCidCode)
        return std::nullopt;
    return ReceiverIssue{ReceiverProblem::testEventCodeOutOfRange,
                         QString::number(r.testEventCode)};
}

} // namespace

std::optional<ReceiverIssue> validateReceiver(const ReceiverConfig& edited)
{
    if (edited.name.trimmed().isEmpty())
        return ReceiverIssue{ReceiverProblem::nameMissing, {}};
    // receiverTextsIssue covers the name again further down; checking it here reports a bad name
    // ahead of an address problem.
    if (auto issue = receiverTextIssue(ReceiverTextField::name, edited.name))
        return issue;
    if (auto issue = addressIssue(edited))
        return issue;
    if (auto issue = FrameSettings::fromReceiver(edited).framingIssue())
        return issue;
    // Comes after the framing check, so a number field that fails both is reported with the
    // framing problem.
    if (auto issue = receiverTextsIssue(edited))
        return issue;
    if (auto issue = receiverRulesIssue(edited))
        return issue;
    return testEventCodeIssue(edited);
}

std::optional<QString> channelConflictWarning(const ReceiverConfig& edited,
                                              const QHash<QString, QString>& channelOwners)
{
    // An address still being typed gets no warning, as its key would not stand for a real channel.
    if (!edited.hasValidAddress())
        return std::nullopt;
    const auto owner = channelOwners.constFind(edited.channelKey());
    if (owner == channelOwners.constEnd())
        return std::nullopt;
    return RelayTexts::channelHeld().arg(edited.addressLabel(), *owner);
}

} // namespace zt
