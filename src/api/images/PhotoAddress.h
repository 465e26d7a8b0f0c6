#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace zt {

// The address a photo record's "url" is shown from: an absolute http(s) address as it is, else
// the text below the origin of the service's REST base (its scheme, host and a port only when
// that is not the scheme's own), joined by one "/". Blank gives the empty text. A text that
// names a scheme of its own ("javascript:", "file:", "data:", any case of "HTTPS:") is no
// address below the service and stays as it came, for the image loader to judge: it asks for
// nothing but the web addresses it allows. Whether the address may be asked at all, and with
// the token or without, is the image loader's rule.
QString resolvePhotoUrl(const QString& url, const QUrl& apiBase);

} // namespace zt
