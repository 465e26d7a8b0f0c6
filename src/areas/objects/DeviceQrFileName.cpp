#include "areas/objects/DeviceQrFileName.h"

namespace zt {

QString deviceQrFileName(const QString& deviceId)
{
    // 255 bytes is the usual limit of one name; UTF-8 takes up to four bytes a character.
    constexpr int kMaxIdChars = 60;
    QString safe;
    for (const QChar c : deviceId.left(kMaxIdChars)) {
        const bool forbidden =
            c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c);
        safe.append(forbidden ? QChar(u'_') : c);
    }
    // A lone surrogate left by the cut would make the name unreadable.
    if (!safe.isEmpty() && safe.back().isHighSurrogate())
        safe.chop(1);
    return QStringLiteral("qr-") + safe + QStringLiteral(".png");
}

} // namespace zt
