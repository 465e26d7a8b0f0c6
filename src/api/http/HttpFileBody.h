#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QIODevice;
class QObject;

namespace zt {

// A request body sent from a file on disk rather than held in memory: a few bytes before it,
// the file's first `size` bytes, a few bytes after it. A picture of hundreds of megabytes thus
// goes out piece by piece as the connection takes it, and every resend of the request (after a
// token refresh) reads the file again from its start.
struct HttpFileBody
{
    QByteArray head;
    QString path;
    qint64 size = 0;
    QByteArray tail;

    qint64 totalSize() const { return head.size() + size + tail.size(); }

    friend bool operator==(const HttpFileBody&, const HttpFileBody&) = default;
};

// The body opened for reading, owned by the parent; none when the file cannot be opened now.
// A file that ends before `size` bytes makes the read fail, so that a cut upload is never
// sent as a whole one.
QIODevice* openHttpFileBody(const HttpFileBody& body, QObject* parent);

} // namespace zt
