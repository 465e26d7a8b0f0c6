#include "areas/journal/JournalExportRefusal.h"

#include "api/envelope/JsonValues.h"
#include "app/log/AppLogger.h"
#include "l10n/texts/MessageTexts.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace zt {

namespace {

QString refusalText(int status)
{
    return status == 403 ? MessageTexts::journalExportDenied()
                         : MessageTexts::journalExportRefusedWithCode().arg(status);
}

} // namespace

JournalExportRefusal::JournalExportRefusal(int status)
    : Failure("JournalExportRefusal", QString::number(status), refusalText(status)),
      m_status(status)
{
}

void checkJournalExportResponse(const HttpResponse& answer)
{
    const int status = answer.status;
    if (status < 400)
        return;
    if (!answer.body.isEmpty()) {
        // The status alone is what the user is told; the service's reason is for the log, on
        // one line whatever breaks it carries.
        const QJsonDocument document = QJsonDocument::fromJson(answer.body);
        const QJsonValue message = document.object().value(QLatin1String("message"));
        if (document.isObject() && !message.isUndefined() && !message.isNull())
            appLogger().warning(QStringLiteral("✗ ") + QString::number(status) +
                                QStringLiteral(" journal export :: ") +
                                jsonText(message).simplified());
    }
    throw JournalExportRefusal(status);
}

} // namespace zt
