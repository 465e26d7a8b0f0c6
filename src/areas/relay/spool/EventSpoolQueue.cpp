/*
 * Holds one receiver's waiting events as files, with their record names and recent event ids
 * mirrored in memory. An event is staged, becomes countable and readable when its commit succeeds,
 * is read in name order, gets its SIA DC-09 number from sequenceFor() if it needs one, and leaves
 * through remove() or release(). prepare() must come first, since it fills the names, the ids and
 * the sequence that the other calls rely on. Ids outlive their records in memory, which is how a
 * repeat of a sent event is refused.
 */
#include "areas/relay/spool/EventSpoolQueue.h"

#include "app/log/AppLogger.h"
#include "app/time/UniqueMicros.h"
#include "areas/relay/records/RecordFields.h"
#include "areas/relay/records/RelayRecordException.h"
#include "areas/relay/spool/SpoolCommit.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/texts/RelayTexts.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>

#include <algorithm>
#include <optional>
#include <utility>

namespace zt {

namespace {

// Spool record format: the object of CmsEvent::toJson. Since SIA DC-09 numbers are kept across
// restarts, a record sent over SIA DC-09 also carries "siaSequence", the number it first went
// under (1 to 9999), written before that first send. A record without it (from an older
// version, or not yet sent) reads as before and gets its number on its first send; older
// versions read a numbered record too, ignoring the key.
const QLatin1StringView kSequenceKey{"siaSequence"};

// The record of one file, or why it cannot be read.
std::optional<SpooledEvent> readSpoolRecord(const QString& path, spool::RecordFailure& failure)
{
    const std::optional<QJsonObject> object = spool::readRecordObject(path, failure);
    if (!object)
        return std::nullopt;
    try {
        SpooledEvent record{spool::recordIdOf(path), CmsEvent::fromJson(*object), {}};
        // A number out of range costs the record its number but not its place: sequence stays
        // none, and sequenceFor() later gives it a new one.
        if (const std::optional<int> sequence = record::optionalInteger(*object, kSequenceKey)) {
            if (SpoolSequence::isSequence(*sequence))
                record.sequence = sequence;
            else
                appLogger().warning(QStringLiteral("Запись очереди ") + path +
                                    QStringLiteral(": номер SIA DC-09 ") +
                                    QString::number(*sequence) +
                                    QStringLiteral(" вне 1…9999, дадим новый"));
        }
        return record;
    } catch (const RelayRecordException& broken) {
        failure.reason = broken.toString();
        return std::nullopt;
    }
}

} // namespace

// The sequence is built from m_directory because folder has been moved from by then; this needs
// m_directory to stay declared before m_sequence.
EventSpoolQueue::EventSpoolQueue(QString folder, const Clock& clock)
    : m_directory(std::move(folder)), m_clock(clock), m_sequence(m_directory)
{
}

void EventSpoolQueue::prepare()
{
    spool::prepareFolder(m_directory);
    // The names are gathered in a local set first, so a listing that throws leaves m_records as it
    // was. They must be in place before read() below, which takes its ids from them.
    std::set<QString> records;
    for (const QString& path : spool::listRecords(m_directory))
        records.insert(spool::recordIdOf(path));
    m_records = std::move(records);
    m_seenIds.clear();
    m_seenOrder.clear();
    // Should the sequence file be unreadable, the numbers the records carry are the best guess
    // of how far it had come.
    int highestSequence = 0;
    for (const SpooledEvent& record : read(seenIdLimit)) {
        remember(record.event.id);
        highestSequence = std::max(highestSequence, record.sequence.value_or(0));
    }
    m_sequence.load(highestSequence);
}

bool EventSpoolQueue::enqueue(const CmsEvent& event)
{
    // A commit of its own makes this one record durable before the return. For a refused repeat
    // nothing was added, and the commit syncs nothing.
    SpoolCommit commit;
    const bool staged = stage(event, commit);
    commit.commit();
    return staged;
}

bool EventSpoolQueue::stage(const CmsEvent& event, SpoolCommit& commit)
{
    // Two sets are asked because an id is remembered only after its commit; without m_stagedIds a
    // repeat within the same turn would be written twice.
    if (m_seenIds.contains(event.id) || m_stagedIds.contains(event.id))
        return false;
    m_nameCounter = spool::nextCounter(m_nameCounter);
    const QString name = spool::recordName(uniqueMicrosSinceEpoch(m_clock), m_nameCounter);
    spool::writeRecordUnsynced(m_directory, name,
                               QJsonDocument(event.toJson()).toJson(QJsonDocument::Compact));
    // Marked after the write, so a write that throws leaves the id free for another try.
    m_stagedIds.insert(event.id);
    commit.add(
        m_directory, m_directory + u'/' + name + spool::recordSuffix,
        [this, name, id = event.id] {
            // The id moves from the staged set to the remembered one, so it goes on being refused.
            // The name is stored without its suffix, which makes it the record id that read() and
            // release() use.
            m_stagedIds.remove(id);
            if (m_records)
                m_records->insert(name);
            remember(id);
            checkGrowth();
        },
        [this, id = event.id] { m_stagedIds.remove(id); });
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
    // The set is sorted by name, so walking it from the start gives the oldest first; with n at 0
    // or below nothing is taken.
    for (auto it = m_records->begin(); it != m_records->end() && ids.size() < n; ++it)
        ids.append(*it);
    return ids;
}

QList<SpooledEvent> EventSpoolQueue::read(int n)
{
    QList<SpooledEvent> out;
    // oldestIds() returns its own list, so erasing from m_records inside the loop does not disturb
    // the walk.
    for (const QString& id : oldestIds(n)) {
        const QString path = m_directory + u'/' + id + spool::recordSuffix;
        spool::RecordFailure failure;
        std::optional<SpooledEvent> record = readSpoolRecord(path, failure);
        if (!record) {
            if (failure.foreign) {
                // Put in a record's place by someone else: not ours to delete, and never read.
                appLogger().warning(QStringLiteral("Не запись очереди, пропускаем: ") + path +
                                    QStringLiteral(": ") + failure.reason);
            } else {
                appLogger().error(QStringLiteral("Битая запись очереди ") + path +
                                  QStringLiteral(", удаляем: ") + failure.reason);
                QFile::remove(path);
            }
            // Dropped from memory in both cases: a foreign file that stays on disk would otherwise
            // be counted, read and logged again at each call.
            if (m_records)
                m_records->erase(id);
            continue;
        }
        out.append(std::move(*record));
    }
    return out;
}

void EventSpoolQueue::remove(const SpooledEvent& record)
{
    // The id is left in m_seenIds on purpose, so the same event coming again is still refused.
    spool::removeRecord(m_directory, record.recordId);
    release(record);
}

void EventSpoolQueue::release(const SpooledEvent& record)
{
    if (m_records)
        m_records->erase(record.recordId);
}

int EventSpoolQueue::sequenceFor(SpooledEvent& record)
{
    if (record.sequence)
        return *record.sequence;
    // take() comes before the record is rewritten. If it gives 42 and the console stops before the
    // write, the record is still unnumbered and gets a later number, while 42 goes unused.
    const int sequence = m_sequence.take();
    QJsonObject numbered = record.event.toJson();
    numbered.insert(kSequenceKey, sequence);
    // The whole record is replaced under its own name, so it keeps its place in the queue.
    spool::writeFileDurably(m_directory, m_directory + u'/' + record.recordId + spool::recordSuffix,
                            QJsonDocument(numbered).toJson(QJsonDocument::Compact));
    // Set only after the write, so the number in memory is one the file already carries.
    record.sequence = sequence;
    return sequence;
}

int EventSpoolQueue::takeSequence()
{
    return m_sequence.take();
}

void EventSpoolQueue::remember(const QString& id)
{
    // An id already known keeps its old place, which keeps the set and the deque holding the same
    // ids.
    if (m_seenIds.contains(id))
        return;
    m_seenIds.insert(id);
    m_seenOrder.push_back(id);
    // With 5000 ids held, the next one makes 5001 and the one remembered longest ago is forgotten.
    while (m_seenOrder.size() > std::size_t(seenIdLimit)) {
        m_seenIds.remove(m_seenOrder.front());
        m_seenOrder.pop_front();
    }
}

void EventSpoolQueue::checkGrowth()
{
    // Warns once per climb: the record that makes 10000 logs it and 10001 stays silent. The flag
    // is cleared when a newly committed record finds fewer than 10000 queued, so a later climb
    // warns again.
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
