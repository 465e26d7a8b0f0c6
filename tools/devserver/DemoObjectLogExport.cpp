/*
 * Turns one object's journal entries into a downloadable file. A request is checked for its
 * caller, the export privilege and an object number, in that order; then the journal selects the
 * entries, demoJournalExportFile builds the body, and contentDisposition adds a file name where
 * the format has one.
 */
#include "devserver/DemoObjectLogExport.h"

#include "devserver/DemoJournal.h"
#include "devserver/DemoJournalExport.h"
#include "devserver/DevServer.h"

#include <QtCore/QJsonObject>
#include <QtCore/QUrl>

namespace zt::dev {

namespace {

CannedReply logExportBadRequest(const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, 400, message, 400);
}

} // namespace

QByteArray DemoObjectLogExport::contentDisposition(const QString& format, const QString& number)
{
    // Header values are kept to ASCII here by percent-encoding the UTF-8 bytes of the Cyrillic
    // name.
    if (format == u"xlsx")
        return "attachment; filename*=UTF-8''" +
               QUrl::toPercentEncoding(QStringLiteral("Журнал объекта ") + number +
                                       QStringLiteral(".xlsx"));
    if (format == u"csv")
        return "attachment; filename=\"log " + number.toUtf8() + ".csv\"";
    // Some servers hand over the path they built the file at; only its last part is a name.
    if (format == u"docx")
        return "attachment; filename=\"/var/reports/log_" + number.toUtf8() + ".docx\"";
    // Reached for pdf; exportLog takes the empty value as a sign to send no header.
    return {};
}

void DemoObjectLogExport::install(DevServer& server, const DemoAccess& access)
{
    // Kept for the handler, which identifies the caller anew on each request.
    m_identify = access.identify;
    server.route("GET", access.prefix + QStringLiteral("journal/export"),
                 [this](const ReceivedRequest& request) { return exportLog(request); });
}

CannedReply DemoObjectLogExport::exportLog(const ReceivedRequest& request) const
{
    const DemoCaller caller = m_identify(request);
    if (caller.refusal)
        return *caller.refusal;
    if (!caller.privileges.contains(DemoJournal::exportPrivilege))
        return CannedReply::envelope(QJsonValue::Undefined, 403,
                                     QStringLiteral("Нет доступа: выгрузка журнала запрещена"),
                                     403);
    const auto value = [&request](const char* key) {
        return request.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    };
    const QString number = value("objectNumber");
    // Trimming serves this test only; the filter below gets the number as it was sent.
    if (number.trimmed().isEmpty())
        return logExportBadRequest(QStringLiteral("objectNumber is required"));
    QJsonObject filter{{"hubNumber", number}};
    for (const char* key : {"from", "to", "typeId"}) {
        // An empty parameter such as "from=" counts as not given and stays out of the filter.
        if (!value(key).isEmpty())
            filter.insert(QLatin1String(key), value(key));
    }
    const QJsonArray entries =
        m_journal ? m_journal->selected(caller.companyId, filter) : QJsonArray();
    const QString format = value("format");
    const std::optional<DemoJournalExportFile> file =
        demoJournalExportFile(format, entries, QDate::currentDate());
    // The format is judged only here, so a wrong number or missing privilege is reported before a
    // wrong format.
    if (!file)
        return logExportBadRequest(QStringLiteral("format must be xlsx, csv, pdf or docx"));
    CannedReply reply = CannedReply::text(200, file->body, file->contentType);
    const QByteArray disposition = contentDisposition(format, number);
    return disposition.isEmpty() ? reply : reply.withHeader("Content-Disposition", disposition);
}

} // namespace zt::dev
