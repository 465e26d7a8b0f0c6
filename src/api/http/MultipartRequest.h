#pragma once

#include "api/http/HttpRequest.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

namespace zt {

// A text field of a multipart form: its name and its value.
using MultipartField = QPair<QString, QString>;

// The file part of a multipart form: the field it goes under and the local file sent in it.
// The part is named by the file's own name and typed by it (QMimeDatabase, by the name alone;
// "application/octet-stream" when the name tells nothing).
struct MultipartFile
{
    QString field;
    QString path;
};

// A request with method and path whose body is a multipart/form-data form: the fields in the
// order given, then the file. The body is built as bytes on the request, so the client's
// interceptors, its token refresh and its retries see an ordinary request. The file is read
// once, straight into the body, on a worker thread so that a large file does not hold up the
// event loop; a file that cannot be read fails the future with UploadFileUnreadable.
QFuture<HttpRequest> multipartRequest(QByteArray method, QString path,
                                      QList<MultipartField> fields, MultipartFile file);

// The content type a file part takes by its name.
QString multipartContentType(const QString& fileName);

} // namespace zt
