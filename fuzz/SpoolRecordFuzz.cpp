// Spool and report records are files on disk that outlive the console: a crash, a full disk or a
// hand edit can leave anything in them. The fuzz input is written as one such record next to a
// good one; reading the folder back must not crash, and a broken record may cost only itself.

#include "FuzzSupport.h"
#include "areas/relay/model/CmsEvent.h"
#include "areas/relay/spool/DeliveryReportLog.h"
#include "areas/relay/spool/EventSpoolQueue.h"
#include "areas/relay/spool/SpoolFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

using namespace zt;
using namespace zt::fuzz;

namespace {

const QDateTime kQueuedAt(QDate(2026, 12, 14), QTime(9, 58, 0), QTimeZone::utc());

CmsEvent goodEvent()
{
    CmsEvent e;
    e.id = QStringLiteral("good-event");
    e.createdAt = kQueuedAt;
    e.objectNumber = QStringLiteral("1234");
    e.code = 130;
    e.partition = 1;
    e.zone = 5;
    e.sourceCode = QStringLiteral("ALARM_INTRUSION");
    return e;
}

DeliveryReport goodReport()
{
    return DeliveryReport::fromEvent(goodEvent(), 2, kQueuedAt.addSecs(3),
                                     QStringLiteral("sia-dc09"));
}

// How the input lands on disk, chosen from its bytes so that a saved input replays the same way.
struct Placement
{
    // The broken record's name sorts before the good one's, so it is read first.
    bool first = false;
    // Blanks appended up to the reader's bound, or one byte past it: a record that is huge but
    // still allowed, and one that must be refused unread.
    qint64 paddedTo = 0;
};

Placement placementOf(QByteArrayView input)
{
    const unsigned hash = std::accumulate(input.begin(), input.end(), 0u,
                                          [](unsigned s, char c) { return s * 31 + uint8_t(c); });
    Placement p;
    p.first = (hash & 1) != 0;
    switch ((hash >> 1) % 32) {
    case 0:
        p.paddedTo = spool::maxRecordBytes;
        break;
    case 1:
        p.paddedTo = spool::maxRecordBytes + 1;
        break;
    default:
        break;
    }
    return p;
}

void writeInput(const QString& folder, QByteArrayView input, const Placement& p)
{
    const QString name = p.first ? spool::recordName(0, 0)
                                 : spool::recordName(std::numeric_limits<qint64>::max(), 99999);
    const QString path = folder + u'/' + name + spool::recordSuffix;
    QFile file(path);
    require(file.open(QIODevice::WriteOnly));
    require(file.write(input.data(), input.size()) == input.size());
    if (p.paddedTo > input.size()) {
        // Made once: a megabyte filled on every run would be most of the run's time.
        static const QByteArray blanks(spool::maxRecordBytes + 1, ' ');
        const qint64 missing = p.paddedTo - input.size();
        require(file.write(blanks.constData(), missing) == missing);
    }
    file.close();
}

void fuzzQueue(const QString& base, QByteArrayView input, const Placement& placement)
{
    const FixedClock clock;
    const QString folder = spool::spoolFolder(base, QStringLiteral("r1"));
    const CmsEvent good = goodEvent();
    {
        EventSpoolQueue writer(folder, clock);
        writer.prepare();
        require(writer.enqueue(good));
    }
    writeInput(folder, input, placement);

    EventSpoolQueue queue(folder, clock);
    queue.prepare();
    const int queued = queue.count();
    require(queued == 1 || queued == 2);
    const QList<SpooledEvent> records = queue.read(EventSpoolQueue::seenIdLimit);
    require(records.size() == queued && queue.count() == queued);
    // What the good record holds after its trip through JSON, as the queue gives it back.
    const CmsEvent expected = CmsEvent::fromJson(good.toJson());
    require(std::count_if(records.begin(), records.end(),
                          [&](const SpooledEvent& r) { return r.event == expected; }) >= 1);
    // A record over the bound is refused whatever it holds.
    if (placement.paddedTo > spool::maxRecordBytes)
        require(queued == 1);
    // The queue still takes new events; the fuzzed record may have claimed this id itself.
    CmsEvent next = good;
    next.id = QStringLiteral("next-event");
    const bool taken = queue.enqueue(next);
    require(queue.count() == queued + (taken ? 1 : 0));
}

void fuzzReports(const QString& base, QByteArrayView input, const Placement& placement)
{
    const FixedClock clock;
    const QString folder = spool::reportFolder(base, QStringLiteral("r1"));
    const DeliveryReport good = goodReport();
    {
        DeliveryReportLog writer(folder, clock);
        writer.prepare();
        writer.append(good);
    }
    writeInput(folder, input, placement);

    DeliveryReportLog log(folder, clock);
    log.prepare();
    const QList<StoredDeliveryReport> reports = log.readPending();
    require(reports.size() == 1 || reports.size() == 2);
    require(spool::countRecords(folder) == reports.size());
    const DeliveryReport expected =
        DeliveryReport::fromJson(QJsonDocument::fromJson(good.toJson()).object(), clock);
    require(std::count_if(reports.begin(), reports.end(), [&](const StoredDeliveryReport& r) {
                return r.report == expected;
            }) >= 1);
    if (placement.paddedTo > spool::maxRecordBytes)
        require(reports.size() == 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quietAppLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Placement placement = placementOf(input);
    QTemporaryDir base(QDir::tempPath() + QStringLiteral("/zt-spool-fuzz-XXXXXX"));
    require(base.isValid());
    fuzzQueue(base.path(), input, placement);
    fuzzReports(base.path(), input, placement);
    return 0;
}
