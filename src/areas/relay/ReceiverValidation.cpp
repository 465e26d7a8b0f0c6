/*
 * Checks an edited receiver and reports the first thing wrong with it: name, then address, then
 * framing, then the limits of SIA DC-09. Each check returns an issue or nothing, and the first
 * issue ends the run, so correcting one may bring up the next. The warning about a channel that
 * another receiver holds is separate and does not affect validation.
 */
#include "areas/relay/ReceiverValidation.h"

#include "areas/relay/protocols/FrameSettings.h"
#include "areas/relay/protocols/SiaDc09Codec.h"
#include "areas/relay/protocols/SiaDc09Protocol.h"
#include "l10n/texts/RelayTexts.h"

#include <algorithm>

namespace zt {

namespace {

std::optional<ReceiverIssue> addressIssue(const ReceiverConfig& r)
{
    // A serial receiver is judged by its port name and baud rate alone; whatever its host and port
    // fields hold is ignored.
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
    // The backup address is optional: a blank backup host passes whatever the backup port says.
    if (!r.backupHost.trimmed().isEmpty() && !r.hasBackupAddress())
        return ReceiverIssue{ReceiverProblem::backupPortMissing, {}};
    return std::nullopt;
}

// SIA DC-09 receivers take at most six hexadecimal digits for the receiver and the line.
constexpr qsizetype kMaxSiaNumberDigits = 6;

bool isSiaHexDigit(QChar c)
{
    // Compared by code unit because QChar::isDigit() also accepts the decimal digits of other
    // scripts.
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// Empty, or 1 to kMaxSiaNumberDigits hexadecimal digits and nothing else.
bool isSiaNumber(const QString& text)
{
    // "00FF1A" passes; "1234567" is too long, "0x1F" fails at the x and " 12" at the space, as
    // nothing is trimmed. Empty text passes because all_of is true of an empty range.
    return text.size() <= kMaxSiaNumberDigits &&
           std::all_of(text.begin(), text.end(), isSiaHexDigit);
}

// The codec would send what it can of other values: drop characters, cut the account. The
// editor refuses them instead, so that what is saved is what the receiver gets.
std::optional<ReceiverIssue> siaDc09Issue(const ReceiverConfig& r)
{
    if (r.protocolId != SiaDc09Protocol::instance().id())
        return std::nullopt;
    if (!isSiaNumber(r.receiverNumber))
        return ReceiverIssue{ReceiverProblem::siaReceiverNumberInvalid, {}};
    if (!isSiaNumber(r.lineNumber))
        return ReceiverIssue{ReceiverProblem::siaLineNumberInvalid, {}};
    if (r.objectNumberLength > SiaDc09Codec::maxAccountDigits)
        return ReceiverIssue{ReceiverProblem::siaObjectNumberLengthTooLong,
                             QString::number(r.objectNumberLength)};
    // Only hexadecimal digits count towards the limit: "12-AB" counts as 4, not 5.
    const auto testDigits =
        std::count_if(r.testObjectNumber.begin(), r.testObjectNumber.end(), isSiaHexDigit);
    if (testDigits > SiaDc09Codec::maxAccountDigits)
        return ReceiverIssue{ReceiverProblem::siaTestObjectNumberTooLong,
                             QString::number(testDigits)};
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
    return siaDc09Issue(edited);
}

std::optional<QString> channelConflictWarning(const ReceiverConfig& edited,
                                              const QHash<QString, QString>& channelOwners)
{
    if (!edited.hasValidAddress())
        return std::nullopt;
    // The map is taken as given, so the caller must leave out the edited receiver's own entry, or
    // it is warned about itself.
    const auto owner = channelOwners.constFind(edited.channelKey());
    if (owner == channelOwners.constEnd())
        return std::nullopt;
    // Both values go in with one call, so a "%1" or "%2" inside the address label is not taken for
    // a marker.
    return RelayTexts::channelHeld().arg(edited.addressLabel(), *owner);
}

} // namespace zt
