#include "areas/relay/spool/EventSpoolQueue.h"

#include "app/log/AppLogger.h"
#include "app/time/UniqueMicros.h"
#include "areas/relay/RelayRecordException.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "l10n/texts/RelayTexts.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>

#include <optional>
#include <utility>

namespace zt {

namespace {

// The event of one record file, or why it cannot be read.
std::optional<CmsEvent> readSpoolRecord(const QString& path, QString& failure)
{
    const std::optional<QJsonObject> object = spool::readRecordObject(path, failure);
    if (!object)
        return std::nullopt;
    try {
        return CmsEvent::fromJson(*object);
    } catch (const RelayRecordException& broken) {
        failure = broken.toString();
        return std::nullopt;
    }
}

} // namespace

EventSpoolQueue::EventSpoolQueue(QString folder, const Clock& clock)
    : m_directory(std::move(folder)), m_clock(clock)
{
}

void EventSpoolQueue::prepare()
{
    spool::prepareFolder(m_directory);
    std::set<QString> records;
    for (const QString& path : spool::listRecords(m_directory))
        records.insert(spool::recordIdOf(path));
    m_records = std::move(records);
    m_seenIds.clear();
    m_seenOrder.clear();
    for (const SpooledEvent& record : read(seenIdLimit))
        remember(record.event.id);
}

bool EventSpoolQueue::enqueue(const CmsEvent& event)
{
    if (m_seenIds.contains(event.id))
        return false;
    m_nameCounter = spool::nextCounter(m_nameCounter);
    const QString name = spool::recordName(uniqueMicrosSinceEpoch(m_clock), m_nameCounter);
    spool::writeRecord(m_directory, name,
                       QJsonDocument(event.toJson()).toJson(QJsonDocument::Compact));
    if (m_records)
        m_records->insert(name);
    remember(event.id);
    checkGrowth();
    return true;
}

int EventSpoolQueue::count() const
{
    if (m_records)
        return int(m_records->size());
    return spool::countRecords(m_directory);
}

QStringList EventSpoolQueue::oldestIds(int n) const
{
    QStringList ids;
    if (!m_records) {
        const QStringList paths = spool::listRecords(m_directory);
        for (qsizetype i = 0; i < paths.size() && i < n; ++i)
            ids.append(spool::recordIdOf(paths.at(i)));
        return ids;
    }
    for (auto it = m_records->begin(); it != m_records->end() && ids.size() < n; ++it)
        ids.append(*it);
    return ids;
}

QList<SpooledEvent> EventSpoolQueue::read(int n)
{
    QList<SpooledEvent> out;
    for (const QString& id : oldestIds(n)) {
        const QString path = m_directory + u'/' + id + spool::recordSuffix;
        QString failure;
        std::optional<CmsEvent> event = readSpoolRecord(path, failure);
        if (!event) {
            appLogger().error(QStringLiteral("Битая запись очереди ") + path +
                              QStringLiteral(", удаляем: ") + failure);
            QFile::remove(path);
            if (m_records)
                m_records->erase(id);
            continue;
        }
        out.append(SpooledEvent{id, std::move(*event)});
    }
    return out;
}

void EventSpoolQueue::remove(const SpooledEvent& record)
{
    spool::removeRecord(m_directory, record.recordId);
    if (m_records)
        m_records->erase(record.recordId);
}

void EventSpoolQueue::remember(const QString& id)
{
    if (m_seenIds.contains(id))
        return;
    m_seenIds.insert(id);
    m_seenOrder.push_back(id);
    while (m_seenOrder.size() > std::size_t(seenIdLimit)) {
        m_seenIds.remove(m_seenOrder.front());
        m_seenOrder.pop_front();
    }
}

void EventSpoolQueue::checkGrowth()
{
    const int queued = count();
    if (queued < growthWarningCount) {
        m_growthWarned = false;
        return;
    }
    if (m_growthWarned)
        return;
    m_growthWarned = true;
    appLogger().warning(RelayTexts::queueGrew().arg(queued));
}

} // namespace zt
