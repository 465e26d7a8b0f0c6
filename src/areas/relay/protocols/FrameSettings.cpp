/*
 * Copies from a receiver what the codecs need and checks that it fits into frames of one byte per
 * character. The check goes through receiver number, line number, test object number and account
 * length in that order and stops at the first problem, which it reports with the offending
 * character or number.
 */
#include "areas/relay/protocols/FrameSettings.h"

#include "areas/relay/model/ReceiverConfig.h"
#include "base/TextForm.h"

namespace zt {

namespace {

// Accepts 0x20 to 0x7E and 0xA0 to 0xFF. Both ranges of control characters are refused, among them
// CR and LF, which mark the ends of a SIA DC-09 frame.
bool framable(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF);
}

// A character that would be invisible in a message is given by its code: a tab becomes "U+0009".
// toUpper is there for the hexadecimal digits, as in "U+200B". Half of a surrogate pair is shown
// this way too.
QString shown(QChar c)
{
    if (c.isPrint() && !c.isSurrogate())
        return QString(c);
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
}

std::optional<ReceiverIssue> checkField(const QString& text, ReceiverProblem problem)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (framable(c))
            continue;
        // A character beyond the basic plane is shown whole, not as half a pair.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return ReceiverIssue{problem, text.mid(i, 2)};
        return ReceiverIssue{problem, shown(c)};
    }
    return std::nullopt;
}

} // namespace

FrameSettings FrameSettings::fromReceiver(const ReceiverConfig& receiver)
{
    FrameSettings settings;
    settings.receiverNumber = receiver.receiverNumber;
    settings.lineNumber = receiver.lineNumber;
    settings.objectNumberLength = receiver.objectNumberLength;
    settings.surgardSpaceBeforeType = receiver.surgardSpaceBeforeType;
    settings.surgardTerminator = receiver.surgardTerminator;
    settings.keepaliveBytes = receiver.keepaliveBytes();
    settings.testObjectNumber = receiver.testObjectNumber;
    return settings;
}

std::optional<ReceiverIssue> FrameSettings::framingIssue() const
{
    if (auto issue = checkField(receiverNumber, ReceiverProblem::receiverNumberNotFramable))
        return issue;
    if (auto issue = checkField(lineNumber, ReceiverProblem::lineNumberNotFramable))
        return issue;
    if (auto issue = checkField(testObjectNumber, ReceiverProblem::testObjectNumberNotFramable))
        return issue;
    // Only the upper bound is checked: 32 passes, 33 is refused. Zero or a negative length gets
    // through, and SiaDc09Codec widens anything below three to three digits.
    if (objectNumberLength > maxObjectNumberLength)
        return ReceiverIssue{ReceiverProblem::objectNumberLengthTooLong,
                             QString::number(objectNumberLength)};
    return std::nullopt;
}

QString FrameSettings::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
