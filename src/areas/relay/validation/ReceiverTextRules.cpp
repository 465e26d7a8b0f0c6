/*
 * Checks the free texts of a receiver for characters that must not be in them and for length.
 * receiverTextsIssue walks the field enumeration, fetches each text through receiverText and stops
 * at the first issue, so a new field needs a case there to be checked at all.
 */
#include "areas/relay/validation/ReceiverTextRules.h"

#include "areas/relay/model/ReceiverConfig.h"

namespace zt {

std::optional<QChar> hostileCharacter(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A complete surrogate pair is one character, so both halves are stepped over. A lone half
        // falls through to the switch and is returned as Other_Surrogate.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return c;
        default:
            break;
        }
    }
    return std::nullopt;
}

QString codePointText(QChar c)
{
    // Pads to four hexadecimal digits: 0x1B becomes "U+001B".
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
}

QString receiverText(const ReceiverConfig& receiver, ReceiverTextField field)
{
    switch (field) {
    case ReceiverTextField::name:
        return receiver.name;
    case ReceiverTextField::host:
        return receiver.host;
    case ReceiverTextField::backupHost:
        return receiver.backupHost;
    case ReceiverTextField::comPort:
        return receiver.serial.portName;
    case ReceiverTextField::receiverNumber:
        return receiver.receiverNumber;
    case ReceiverTextField::lineNumber:
        return receiver.lineNumber;
    case ReceiverTextField::keepaliveHex:
        return receiver.keepaliveHex;
    case ReceiverTextField::testObjectNumber:
        return receiver.testObjectNumber;
    }
    return {};
}

std::optional<ReceiverIssue> receiverTextIssue(ReceiverTextField field, const QString& text)
{
    if (const std::optional<QChar> c = hostileCharacter(text))
        return ReceiverIssue{ReceiverProblem::textHasControlCharacter, codePointText(*c), field};
    // Counts UTF-16 units, so a character outside the basic plane counts as two. 255 units pass
    // and 256 fail; the detail is the limit, not the actual length.
    if (text.size() > maxReceiverTextLength)
        return ReceiverIssue{ReceiverProblem::textTooLong, QString::number(maxReceiverTextLength),
                             field};
    return std::nullopt;
}

std::optional<ReceiverIssue> receiverTextsIssue(const ReceiverConfig& receiver)
{
    for (const ReceiverTextField field : enumValues<ReceiverTextField>()) {
        if (auto issue = receiverTextIssue(field, receiverText(receiver, field)))
            return issue;
    }
    return std::nullopt;
}

} // namespace zt
