/*
 * Splits a multipart/form-data body by searching for its boundary, and copies each part's name,
 * file details and bytes into a MultipartPart. A part without a blank line or a following boundary
 * ends the loop, and the parts before it are still returned.
 */
#include "devserver/MultipartForm.h"

namespace zt::dev {

std::optional<QList<MultipartPart>> readMultipartForm(const ReceivedRequest& request)
{
    const QByteArray type = request.header("Content-Type");
    const qsizetype at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return std::nullopt;
    const QByteArray boundary = "--" + type.mid(at + 9);
    QList<MultipartPart> parts;
    // Each part: its head up to the blank line, its bytes up to the next boundary.
    qsizetype from = request.body.indexOf(boundary);
    while (from >= 0) {
        // The two extra bytes are the line break after the boundary.
        const qsizetype headStart = from + boundary.size() + 2;
        const qsizetype headEnd = request.body.indexOf("\r\n\r\n", headStart);
        if (headEnd < 0)
            break;
        // The line break before a boundary belongs to the delimiter, so it is searched for too and
        // stays out of the part's bytes.
        const qsizetype next = request.body.indexOf("\r\n" + boundary, headEnd);
        if (next < 0)
            break;
        const QByteArray head = request.body.mid(headStart, headEnd - headStart);
        const auto parameter = [&head](QByteArrayView key) {
            const qsizetype start = head.indexOf(key);
            if (start < 0)
                return QByteArray();
            const qsizetype value = start + key.size();
            return head.mid(value, head.indexOf('"', value) - value);
        };
        MultipartPart part;
        // The leading "; " keeps the search from matching inside filename=".
        part.name = QString::fromUtf8(parameter("; name=\""));
        part.bytes = request.body.mid(headEnd + 4, next - headEnd - 4);
        if (head.contains("filename=\"")) {
            part.isFile = true;
            part.fileName = QString::fromUtf8(parameter("filename=\""));
            const qsizetype typeAt = head.indexOf("Content-Type: ");
            if (typeAt >= 0)
                part.contentType = QString::fromLatin1(head.mid(typeAt + 14).trimmed());
        }
        parts.append(part);
        // Skips the line break, so the next round starts on the boundary itself.
        from = next + 2;
    }
    return parts;
}

} // namespace zt::dev
