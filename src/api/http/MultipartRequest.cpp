#include "api/http/MultipartRequest.h"

#include "api/http/UploadFileUnreadable.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QUuid>

namespace zt {

namespace {

// A name or file name inside a quoted header parameter: quotes and line breaks would end the
// parameter or the header, so they go percent-encoded as browsers send them.
QByteArray quotedParameter(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + bytes + '"';
}

QByteArray partHead(const QByteArray& boundary, const QString& name,
                    const QString* fileName = nullptr, const QString& contentType = {})
{
    QByteArray head =
        "--" + boundary + "\r\nContent-Disposition: form-data; name=" + quotedParameter(name);
    if (fileName)
        head += "; filename=" + quotedParameter(*fileName);
    head += "\r\n";
    if (fileName)
        head += "Content-Type: " + contentType.toLatin1() + "\r\n";
    return head + "\r\n";
}

} // namespace

QString multipartContentType(const QString& fileName)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return QStringLiteral("application/octet-stream");
    return type.name();
}

HttpRequest multipartRequest(QByteArray method, QString path, const QList<MultipartField>& fields,
                             const MultipartFile& file, const QList<MultipartField>& fieldsAfter)
{
    QFile source(file.path);
    if (QFileInfo(file.path).isDir() || !source.open(QIODevice::ReadOnly))
        throw UploadFileUnreadable(file.path, source.errorString());
    const QString fileName = QFileInfo(file.path).fileName();
    // Random, so that no file's bytes can hold it by chance.
    const QByteArray boundary =
        "----ZtFormBoundary" + QUuid::createUuid().toByteArray(QUuid::Id128);

    QByteArray head;
    for (const MultipartField& field : fields)
        head += partHead(boundary, field.first) + field.second.toUtf8() + "\r\n";
    head += partHead(boundary, file.field, &fileName, multipartContentType(fileName));
    QByteArray tail = "\r\n";
    for (const MultipartField& field : fieldsAfter)
        tail += partHead(boundary, field.first) + field.second.toUtf8() + "\r\n";
    tail += "--" + boundary + "--\r\n";

    HttpRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    // A file that grows while it is sent goes as it was when it was opened here.
    request.fileBody = HttpFileBody{std::move(head), file.path, source.size(), std::move(tail)};
    request.setHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    return request;
}

} // namespace zt
