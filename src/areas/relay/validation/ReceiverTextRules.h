#pragma once

#include "areas/relay/validation/ReceiverIssue.h"
#include "areas/relay/validation/ReceiverTextField.h"

#include <QtCore/QChar>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct ReceiverConfig;

// The longest text of a receiver that the server keeps; a longer one it refuses, and a receiver
// the console saved with one would not come back from the server.
inline constexpr qsizetype maxReceiverTextLength = 255;
// Contact ID codes have three digits; a frame keeps only the last three of a longer one, so a
// code of 1130 would go out as 130.
inline constexpr int maxCidCode = 999;

// The first character that no text of a receiver should hold: a control or format character,
// a line or paragraph separator, half of a surrogate pair. It would end a log line, reorder a
// label on the screen, or stand for nothing at all.
std::optional<QChar> hostileCharacter(const QString& text);

// "U+0007".
QString codePointText(QChar c);

// The text of that field as the receiver holds it.
QString receiverText(const ReceiverConfig& receiver, ReceiverTextField field);

// A hostile character in that text, or the text longer than maxReceiverTextLength.
std::optional<ReceiverIssue> receiverTextIssue(ReceiverTextField field, const QString& text);

// The first of the receiver's texts, in the order of ReceiverTextField, that fails
// receiverTextIssue. It checks the fields of the other transport too: they are saved and sent
// as well, and the server would refuse the receiver for them.
std::optional<ReceiverIssue> receiverTextsIssue(const ReceiverConfig& receiver);

} // namespace zt
