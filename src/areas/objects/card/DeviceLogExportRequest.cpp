/*
 * Turns the choices of a log export into the query sent to the service and a file name to fall
 * back on. Both use the same number and format, so name and content agree.
 */
#include "areas/objects/card/DeviceLogExportRequest.h"

#include "api/http/PathSegment.h"
#include "base/TextForm.h"

namespace zt {

namespace {

void addWhenNotBlank(QUrlQuery& query, const QString& key, const std::optional<QString>& value)
{
    // Trimming serves only the blank test; the value goes out with its blanks.
    if (value && !value->trimmed().isEmpty())
        addQueryValue(query, key, *value);
}

} // namespace

QUrlQuery DeviceLogExportRequest::query() const
{
    QUrlQuery query;
    addQueryValue(query, QStringLiteral("objectNumber"), number);
    if (partition)
        query.addQueryItem(QStringLiteral("partitionNum"), QString::number(*partition));
    addWhenNotBlank(query, QStringLiteral("from"), from);
    addWhenNotBlank(query, QStringLiteral("to"), to);
    addWhenNotBlank(query, QStringLiteral("typeId"), typeId);
    query.addQueryItem(QStringLiteral("format"), journalExportCode(format));
    return query;
}

QString DeviceLogExportRequest::fallbackFileName() const
{
    // The number enters the name unchanged, whatever characters it holds.
    return QStringLiteral("journal_") + number + u'.' + journalExportExtension(format);
}

QString DeviceLogExportRequest::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
