#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace zt {

// The address a photo record's "url" is shown from: an absolute http(s) address as it is, else
// the text below the origin of the service's REST base (its scheme, host and a port only when
// that is not the scheme's own), joined by one "/". Blank gives the empty text. Whether the
// address may be asked at all, and with the token or without, is the image loader's rule.
QString resolvePhotoUrl(const QString& url, const QUrl& apiBase);

} // namespace zt
