/*
 * Gives each Sur-Gard terminator its label on screen and its bytes on the wire. Neither switch has
 * a default branch, so a compiler that warns about unhandled enumerators can point out a new one.
 */
#include "areas/relay/model/SurgardTerminator.h"

namespace zt {

std::optional<QString> terminatorLabel(SurgardTerminator terminator)
{
    switch (terminator) {
    case SurgardTerminator::dc4:
        return QStringLiteral("0x14 (DC4)");
    case SurgardTerminator::cr:
        return QStringLiteral("CR (0x0D)");
    case SurgardTerminator::crlf:
        return QStringLiteral("CR+LF");
    case SurgardTerminator::none:
        break;
    }
    return std::nullopt;
}

// QByteArray measures these C strings up to their zero byte, so a terminator containing 0x00 would
// need an explicit length.
QByteArray terminatorBytes(SurgardTerminator terminator)
{
    switch (terminator) {
    case SurgardTerminator::dc4:
        return QByteArray("\x14");
    case SurgardTerminator::cr:
        return QByteArray("\r");
    case SurgardTerminator::crlf:
        return QByteArray("\r\n");
    case SurgardTerminator::none:
        break;
    }
    return {};
}

} // namespace zt
