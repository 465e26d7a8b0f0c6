#pragma once

#include "api/http/HttpRequest.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

namespace zt {

// A text field of a multipart form: its name and its value.
using MultipartField = QPair<QString, QString>;

// The file part of a multipart form: the field it goes under and the local file sent in it.
// The part is named by the file's own name and typed by it (multipartContentType).
struct MultipartFile
{
    QString field;
    QString path;
};

// A request with that method and path whose body is a multipart/form-data form: the fields in
// the order given, then the file, then the fields after it (some endpoints read the parts in a
// fixed order). The form's bytes around the file are built here and the file itself is read
// from disk as the request goes out (HttpRequest::fileBody), so a file of any size costs no
// memory; the client's interceptors, its token refresh and its retries still see an ordinary
// request. A file that cannot be opened throws UploadFileUnreadable, and nothing is sent.
HttpRequest multipartRequest(QByteArray method, QString path, const QList<MultipartField>& fields,
                             const MultipartFile& file,
                             const QList<MultipartField>& fieldsAfter = {});

// The content type a file part takes by the file's name alone (QMimeDatabase), never by its
// content; "application/octet-stream" when the name tells nothing.
QString multipartContentType(const QString& fileName);

} // namespace zt
