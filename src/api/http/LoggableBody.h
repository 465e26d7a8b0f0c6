#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace zt {

// The longest body a log line shows; the rest is cut with a note of the full size.
inline constexpr qsizetype kLoggedBodyLimit = 4096;

// Whether a JSON key or query key names a credential ("token", "accessToken", "refreshToken",
// "mfaToken", "password", "code", a device user's "pin" and TM card: "tmCard", "tmCardId",
// "tmKey"), in any case.
bool isSecretKey(const QString& key);

// A body as a log line may show it: the values of credential keys masked wherever they stand
// (in JSON at any depth, or as "key": "value" and key=value in text that is no JSON; "code"
// is a result code in an answer and stays), and cut
// to kLoggedBodyLimit characters.
QString loggableBody(const QByteArray& body);

} // namespace zt
