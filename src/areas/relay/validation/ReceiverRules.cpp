#include "areas/relay/validation/ReceiverRules.h"

#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/protocols/SiaDc09Codec.h"
#include "areas/relay/protocols/SiaDc09Protocol.h"

#include <algorithm>
#include <chrono>

namespace zt {

namespace {

// SIA DC-09 receivers take at most six hexadecimal digits for the receiver and the line.
constexpr qsizetype kMaxSiaNumberDigits = 6;

bool isSiaHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// Empty, or 1 to kMaxSiaNumberDigits hexadecimal digits and nothing else.
bool isSiaNumber(const QString& text)
{
    return text.size() <= kMaxSiaNumberDigits &&
           std::all_of(text.begin(), text.end(), isSiaHexDigit);
}

} // namespace

// The codec would send what it can of other values: drop characters, cut the account. They are
// refused instead, so that what is saved is what the receiver gets.
std::optional<ReceiverIssue> siaDc09FieldIssue(const ReceiverConfig& r)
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
    const auto testDigits =
        std::count_if(r.testObjectNumber.begin(), r.testObjectNumber.end(), isSiaHexDigit);
    if (testDigits > SiaDc09Codec::maxAccountDigits)
        return ReceiverIssue{ReceiverProblem::siaTestObjectNumberTooLong,
                             QString::number(testDigits)};
    return std::nullopt;
}

// 14.9 s is below the range.
std::optional<ReceiverIssue> keepaliveIssue(const ReceiverConfig& r)
{
    if (!r.keepaliveEnabled)
        return std::nullopt;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(r.keepaliveInterval).count();
    if (seconds >= minKeepaliveSeconds && seconds <= maxKeepaliveSeconds)
        return std::nullopt;
    return ReceiverIssue{ReceiverProblem::keepaliveIntervalOutOfRange, QString::number(seconds)};
}

std::optional<ReceiverIssue> receiverRulesIssue(const ReceiverConfig& receiver)
{
    if (auto issue = siaDc09FieldIssue(receiver))
        return issue;
    return keepaliveIssue(receiver);
}

} // namespace zt
