#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The file name an answer's "content-disposition" proposes: the starred UTF-8 form
// (filename*=UTF-8''…, percent-decoded) first, else the plain filename="…", else the fallback.
// The service's name is only a proposal for the save dialog, so it is cut to its last path
// component (after any "/" or "\"), stripped of control characters and cut to a length a file
// system takes; a name that is then empty, "." or ".." gives the fallback. Bytes that are not
// UTF-8 read as replacement characters, never as a failure.
QString parseContentDispositionFileName(const std::optional<QByteArray>& header,
                                        const QString& fallback);

// The name an object's log export proposes: the first filename= or filename*= of the header,
// ignoring case, with an optional UTF-8'' and quotes around it, trimmed and percent-decoded
// whichever form it is. It is then made safe as above: its last path component without control
// characters, else the fallback; a missing or empty header, or one without a name, gives the
// fallback too.
QString parseObjectLogFileName(const QByteArray& header, const QString& fallback);

} // namespace zt
