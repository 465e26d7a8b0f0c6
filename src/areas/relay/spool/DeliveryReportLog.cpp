/*
 * Keeps one receiver's delivery reports as files in a folder until the upload removes them. A
 * report comes in through append(), which writes it at once, or through stage(), which leaves the
 * sync to a shared commit; both end in trim(), which holds the folder to its capacity.
 * readPending() hands out a batch with the ids that remove() takes.
 */
#include "areas/relay/spool/DeliveryReportLog.h"

#include "app/log/AppLogger.h"
#include "app/time/UniqueMicros.h"
#include "areas/relay/records/RelayRecordException.h"
#include "areas/relay/spool/SpoolCommit.h"
#include "areas/relay/spool/SpoolFiles.h"

#include <QtCore/QFile>

#include <utility>

namespace zt {

DeliveryReportLog::DeliveryReportLog(QString folder, const Clock& clock, int capacity)
    : m_directory(std::move(folder)), m_clock(clock), m_capacity(capacity)
{
}

void DeliveryReportLog::prepare()
{
    spool::prepareFolder(m_directory);
}

void DeliveryReportLog::append(const DeliveryReport& report)
{
    // The counter goes into the file name beside the microseconds, and stage() advances the same
    // one, so both ways of writing share one run of names.
    m_nameCounter = spool::nextCounter(m_nameCounter);
    const QString name = spool::recordName(uniqueMicrosSinceEpoch(m_clock), m_nameCounter);
    spool::writeRecord(m_directory, name, report.toJson());
    trim();
}

void DeliveryReportLog::stage(const DeliveryReport& report, SpoolCommit& commit,
                              std::function<void()> committed, std::function<void()> dropped)
{
    m_nameCounter = spool::nextCounter(m_nameCounter);
    const QString name = spool::recordName(uniqueMicrosSinceEpoch(m_clock), m_nameCounter);
    spool::writeRecordUnsynced(m_directory, name, report.toJson());
    commit.add(
        m_directory, m_directory + u'/' + name + spool::recordSuffix,
        [this, committed = std::move(committed)] {
            // Trimming waits for the commit: done earlier, it could delete an old report to make
            // room for one that a failing sync then drops.
            trim();
            if (committed)
                committed();
        },
        std::move(dropped));
}

QList<StoredDeliveryReport> DeliveryReportLog::readPending()
{
    QList<StoredDeliveryReport> out;
    const QStringList paths = spool::listRecords(m_directory);
    for (qsizetype i = 0; i < paths.size() && i < uploadBatch; ++i) {
        const QString& path = paths.at(i);
        spool::RecordFailure failure;
        std::optional<QJsonObject> object = spool::readRecordObject(path, failure);
        if (object) {
            try {
                out.append({spool::recordIdOf(path), DeliveryReport::fromJson(*object, m_clock)});
                continue;
            } catch (const RelayRecordException& broken) {
                // The file held a JSON object but not a report, so the reason for the log comes
                // from the exception.
                failure.reason = broken.toString();
            }
        }
        if (failure.foreign) {
            appLogger().warning(QStringLiteral("Не отчёт о доставке, пропускаем: ") + path +
                                QStringLiteral(": ") + failure.reason);
            // A foreign file is left where it is; only a broken report is deleted below.
            continue;
        }
        appLogger().warning(QStringLiteral("Битый отчёт о доставке ") + path +
                            QStringLiteral(", удаляем: ") + failure.reason);
        QFile::remove(path);
    }
    return out;
}

void DeliveryReportLog::remove(const QString& reportId)
{
    spool::removeRecord(m_directory, reportId);
}

void DeliveryReportLog::trim()
{
    if (spool::countRecords(m_directory) <= m_capacity)
        return;
    const QStringList reports = spool::listRecords(m_directory);
    // With a capacity of 20000 and 20003 reports listed, the excess is 3 and the first three of
    // the list go.
    const qsizetype excess = reports.size() - m_capacity;
    for (qsizetype i = 0; i < excess; ++i)
        QFile::remove(reports.at(i));
    appLogger().warning(QStringLiteral("Журнал доставки ") + m_directory +
                        QStringLiteral(" переполнен, удалены старейшие отчёты: ") +
                        QString::number(excess));
}

} // namespace zt
