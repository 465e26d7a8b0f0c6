/*
 * Runs the spool queue, its commits and turns, the sequence file and the delivery report log
 * against real files in a temporary folder, under a fake clock. The tests mostly put files or
 * events in, act a restart by building a second object over the same folder, then compare what is
 * read back with the files left on disk and the lines logged. Helpers at the top make events that
 * differ by one number, plant hostile things such as a FIFO or a link where a record belongs, and
 * turn a thrown spool failure into a value. Records are staged before they count: a commit makes
 * them visible together, and a turn runs that commit when the event loop delivers what it posted.
 */
#include "areas/relay/model/CmsEvent.h"
#include "areas/relay/records/RelayRecordException.h"
#include "areas/relay/spool/DeliveryReport.h"
#include "areas/relay/spool/DeliveryReportLog.h"
#include "areas/relay/spool/EventSpoolQueue.h"
#include "areas/relay/spool/SpoolCommit.h"
#include "areas/relay/spool/SpoolException.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/spool/SpoolSequence.h"
#include "areas/relay/spool/SpoolTurn.h"
#include "areas/relay/texts/RelayTexts.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zt;

namespace {

// Becomes the last part of both folders of this receiver, as in /data/cms_queue/rcv-1, so tests
// with two queues need a second name beside it.
const QString receiverId = QStringLiteral("rcv-1");

// Puts n into both the id and the zone. The same n therefore gives an equal event, which a queue
// must refuse as a repeat, and a different n gives a new one that can be told by either field.
CmsEvent spoolEvent(int n)
{
    CmsEvent e;
    e.id = QStringLiteral("H1|ALARM_FIRE|1|%1|2024-05-01T10:14:58Z").arg(n);
    // Local time, as no zone is given. A test that compares the JSON text byte by byte has to
    // replace it with a UTC value, or the result would depend on the machine.
    e.createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 15, 0, 7));
    e.objectNumber = QStringLiteral("1234");
    e.code = 110;
    e.partition = 1;
    e.zone = n;
    e.sourceCode = QStringLiteral("ALARM_FIRE");
    return e;
}

// Keeps the order of the records, so comparing with a list of ids checks the order of reading as
// well as the content.
QStringList spooledIds(const QList<SpooledEvent>& records)
{
    QStringList out;
    for (const SpooledEvent& record : records)
        out.append(record.event.id);
    return out;
}

// Sorted by name, which for records means oldest first, so first() is the oldest and last() the
// newest. A missing folder gives an empty list. Left-overs ending in .tmp and the sequence file
// would be listed too, so the sizes compared below also show that no such file is present.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// By default a failed check leaves only this helper: the test is marked as failed, but its caller
// goes on with the next line.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// A file that cannot be opened gives empty bytes, so a missing record shows up as a failed
// comparison in the caller.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts a regular file where the folder should be, which defeats every write, also as root.
void blockFolder(const QString& folder)
{
    // The folder has to go first to free its name. Permission bits would not do instead, because
    // root ignores them, while nobody can create an entry below a regular file.
    QDir(folder).removeRecursively();
    writeFile(folder, "not a folder");
}

// A spool folder below a temporary application-data folder, and the clock that names records.
struct SpoolFixture
{
    // Must stay above folder, whose initializer reads its path: members are initialized in the
    // order they are declared. Its destructor removes the spool with all that the test put there.
    QTemporaryDir base;
    testing::FakeTime time;
    QString folder = spool::spoolFolder(base.path(), receiverId);

    // Each call builds a new queue over the same folder, so a second call after the first queue is
    // gone acts as a restart: the new one knows only what it finds on disk.
    EventSpoolQueue preparedQueue()
    {
        EventSpoolQueue queue(folder, time);
        queue.prepare();
        return queue;
    }
};

// What a user of the machine could put where a record goes.
enum class Foreign
{
    // A plain open for reading waits here until some writer comes.
    fifo,
    // Reading to the end would never finish.
    linkToDevZero,
    // Following the link would give a valid event that was never queued here.
    linkToARecordElsewhere,
    // The name matches a record, but there is no content to read.
    folder,
};

// Puts one at path; target is a good record outside the spool, for the link to lead to.
bool plant(Foreign kind, const QString& path, const QString& target)
{
    // Returns whether the thing was made, so that a test cannot pass merely because nothing was
    // planted. The path must be free beforehand: both mkfifo and QFile::link fail on a name
    // already taken.
    switch (kind) {
    case Foreign::fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Foreign::linkToDevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Foreign::linkToARecordElsewhere:
        return QFile::link(target, path);
    case Foreign::folder:
        // The inner folder makes the planted one non-empty, so a plain rmdir could not take it
        // away.
        return QDir().mkpath(path + QStringLiteral("/inside"));
    }
    return false;
}

// A reader that blocks in opening a FIFO is released after a few seconds by a writer that
// opens and closes it, so that such a fault fails the test instead of hanging it.
class FifoWatchdog
{
public:
    // The thread starts within the constructor, so the object must exist before the code that
    // might block runs. The path is encoded in the capture, on the constructing thread, and the
    // new thread works on its own copy.
    explicit FifoWatchdog(QString fifo)
        : m_thread([this, path = QFile::encodeName(fifo)] {
              // Three seconds is the whole time a blocked reader can hold up the test. A steady
              // clock keeps that span even when the system time is changed.
              const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
              while (!m_done && std::chrono::steady_clock::now() < deadline)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              // The test finished in time, so the FIFO is left alone and released() stays false.
              if (m_done)
                  return;
              // With O_NONBLOCK, opening a FIFO for writing fails at once when no reader has it
              // open. Success therefore proves that somebody was reading or waiting to, and this
              // thread cannot itself get stuck.
              const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) {
                  // Set before the close that gives the reader its end of file, so a reader that
                  // reads on to the end returns with the flag already set.
                  m_released = true;
                  ::close(fd);
              }
          })
    {
    }
    // The flag goes up before the join. The thread looks at it every 10 ms, so a passing test
    // waits about that long here and not the full three seconds.
    ~FifoWatchdog()
    {
        m_done = true;
        m_thread.join();
    }
    bool released() const { return m_released; }

private:
    // Both flags stand before m_thread because the thread uses them as soon as it is constructed,
    // and members are constructed in the order of declaration. They are atomic as two threads
    // share them.
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};

// Runs the call and hands back a copy of the SpoolException it threw, or nullopt when it threw
// nothing. A test can then check both that it failed and what the failure says. Exceptions of
// other types pass through and fail the test.
template <class Call> std::optional<SpoolException> spoolFailureOf(Call call)
{
    try {
        call();
    } catch (const SpoolException& failure) {
        return failure;
    }
    return std::nullopt;
}

} // namespace

// QTest stores the values of data columns by meta type, so addColumn and QFETCH need these two
// registered. The macro specializes a Qt template and so has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(std::optional<QDateTime>)
Q_DECLARE_METATYPE(Foreign)

class SpoolTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The time takes 19 digits, as many as the largest qint64 has, and the counter five. In the
    // first row the 16 digits of 1700000000123456 get three leading zeros.
    void recordNamesSortInWritingOrder_data()
    {
        QTest::addColumn<qint64>("micros");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("name");
        QTest::newRow("padded") << qint64(1700000000123456) << 1
                                << QStringLiteral("0001700000000123456_00001");
        QTest::newRow("largest counter")
            << qint64(7) << 99999 << QStringLiteral("0000000000000000007_99999");
    }
    // Fixed widths are what makes sorting by text equal to sorting by time and then by counter.
    // Without the padding, a record of microsecond 7 would sort after one of 1700000000123456.
    void recordNamesSortInWritingOrder()
    {
        QFETCH(qint64, micros);
        QFETCH(int, counter);
        QFETCH(QString, name);
        QCOMPARE(spool::recordName(micros, counter), name);
    }

    // The counter has to fit the five digits of a record name, so 99999 is followed by 0. A
    // counter that starts from 0 hands out 1 first, which is why the first record of a queue ends
    // in _00001.
    void counterStartsAtOneAndWraps()
    {
        QCOMPARE(spool::nextCounter(0), 1);
        QCOMPARE(spool::nextCounter(99998), 99999);
        QCOMPARE(spool::nextCounter(99999), 0);
    }

    // Queue and reports of one receiver lie in separate trees, so records and reports with equal
    // names cannot collide.
    void foldersAreJoinedWithSlashes()
    {
        QCOMPARE(spool::spoolFolder(QStringLiteral("/data"), receiverId),
                 QStringLiteral("/data/cms_queue/rcv-1"));
        QCOMPARE(spool::reportFolder(QStringLiteral("/data"), receiverId),
                 QStringLiteral("/data/cms_reports/rcv-1"));
    }

    void enqueuedEventReadsBackFromItsRecord()
    {
        SpoolFixture fixture;
        EventSpoolQueue queue = fixture.preparedQueue();
        const CmsEvent event = spoolEvent(5);
        QVERIFY(queue.enqueue(event));

        const QStringList files = filesIn(fixture.folder);
        QCOMPARE(files.size(), 1);
        // The 19 digits come from the clock and 00001 from the first step of the counter in a new
        // queue.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{19}_00001\\.json$"))
                     .match(files.first())
                     .hasMatch(),
                 qPrintable(files.first()));
        // Compared as parsed JSON, so spacing does not matter, but an extra key would: a record
        // that was never sent carries no sequence number yet.
        QCOMPARE(QJsonDocument::fromJson(fileContent(fixture.folder + u'/' + files.first())),
                 QJsonDocument(event.toJson()));
        QCOMPARE(queue.count(), 1);

        const QList<SpooledEvent> records = queue.read(10);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().event, event);
        // The record id is the file name without its extension, which is how remove can find the
        // file again.
        QCOMPARE(records.first().recordId + QStringLiteral(".json"), files.first());

        queue.remove(records.first());
        QCOMPARE(queue.count(), 0);
        QVERIFY(filesIn(fixture.folder).isEmpty());
    }

    // Records made within one clock tick still come back in the order they were queued.
    void readGivesTheOldestFirst()
    {
        SpoolFixture fixture;
        EventSpoolQueue queue = fixture.preparedQueue();
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(queue.enqueue(spoolEvent(n)));
            // Events 1 and 2 share one clock reading and differ in name only by the counter, as do
            // 3 and 4. The step between the pairs makes the time part differ too, so both parts of
            // the name take part in the order.
            if (n == 2)
                fixture.time.advanceMs(1);
        }
        QCOMPARE(spooledIds(queue.read(10)), (QStringList{spoolEvent(1).id, spoolEvent(2).id,
                                                          spoolEvent(3).id, spoolEvent(4).id}));
        // Reading takes nothing out, so the second call starts at the oldest again and stops at
        // its limit of two.
        QCOMPARE(spooledIds(queue.read(2)), (QStringList{spoolEvent(1).id, spoolEvent(2).id}));
    }

    void countIsZeroWithoutAFolder()
    {
        SpoolFixture fixture;
        // prepare is left out on purpose, as it would create the folder. Counting and reading must
        // then report an empty queue and not throw.
        EventSpoolQueue queue(fixture.folder, fixture.time);
        QCOMPARE(queue.count(), 0);
        QVERIFY(queue.read(5).isEmpty());
    }

    // A repeat is refused while queued and after it was sent; a restart forgets sent ids but
    // learns the queued ones again.
    void duplicateIdIsRefused()
    {
        SpoolFixture fixture;
        {
            EventSpoolQueue queue = fixture.preparedQueue();
            QVERIFY(queue.enqueue(spoolEvent(1)));
            QVERIFY(queue.enqueue(spoolEvent(2)));
            QVERIFY(!queue.enqueue(spoolEvent(1)));
            QCOMPARE(queue.count(), 2);

            // Event 1 leaves the disk here but stays known to this queue object, so the next try
            // is refused although the count has dropped to 1.
            const QList<SpooledEvent> records = queue.read(1);
            queue.remove(records.first());
            QVERIFY(!queue.enqueue(spoolEvent(1)));
            QCOMPARE(queue.count(), 1);
        }
        // Only the file of event 2 is left to learn from. Event 2 is therefore refused, while
        // nothing on disk recalls event 1, so it is queued again and the count becomes 2.
        EventSpoolQueue restarted = fixture.preparedQueue();
        QVERIFY(!restarted.enqueue(spoolEvent(2)));
        QVERIFY(restarted.enqueue(spoolEvent(1)));
        QCOMPARE(restarted.count(), 2);
    }

    // Ways for a file under a valid record name to hold no record: from nothing at all, over text
    // that breaks off inside a string, to a proper JSON object that lacks only its id.
    void restartDropsLeftOversAndBrokenRecords_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("zero bytes") << QByteArray();
        QTest::newRow("truncated") << QByteArray("{\"id\": \"H1|X\", \"createdAt\": \"2024-05");
        QTest::newRow("a JSON array") << QByteArray("[1, 2]");
        QTest::newRow("without id")
            << QByteArray("{\"createdAt\": \"2024-05-01T10:15:00\", \"objectNumber\": \"1\", "
                          "\"eventCode\": 110}");
        QTest::newRow("huge") << QByteArray(2 * 1024 * 1024, ' ');
        // The length is given because the bytes end in two zeros, at which a plain C string would
        // stop.
        QTest::newRow("foreign bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
    }
    void restartDropsLeftOversAndBrokenRecords()
    {
        QFETCH(QByteArray, content);
        SpoolFixture fixture;
        {
            EventSpoolQueue queue = fixture.preparedQueue();
            QVERIFY(queue.enqueue(spoolEvent(1)));
            // Leaves a gap between the two record times, into which the broken file is named
            // below.
            fixture.time.advanceMs(10);
            QVERIFY(queue.enqueue(spoolEvent(2)));
        }
        const QStringList good = filesIn(fixture.folder);
        // Sorts between the two good records, so the read has to go past it.
        QString brokenName = good.first();
        // The broken file takes the time of the first record and the next counter: it sorts after
        // T_00001 and before the second record, whose time is 10 ms later.
        brokenName.replace(QStringLiteral("_00001"), QStringLiteral("_00002"));
        const QString brokenPath = fixture.folder + u'/' + brokenName;
        writeFile(brokenPath, content);
        const QString leftOver =
            fixture.folder + QStringLiteral("/0000000000000000001_00001.json.tmp");
        // A complete, valid event, so only the .tmp ending can be the reason to drop it. Had it
        // been taken for a record, event 9 would come first in the read below.
        writeFile(leftOver, QJsonDocument(spoolEvent(9).toJson()).toJson());

        // Started after the setup, so it holds only what the restart logs. The single error line
        // belongs to the broken record; the left-over goes without one.
        testing::LogRecorder log;
        EventSpoolQueue queue = fixture.preparedQueue();
        QVERIFY(!QFile::exists(leftOver));
        QVERIFY(!QFile::exists(brokenPath));
        const QStringList errors = log.at(AppLogger::Level::error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QStringLiteral("Битая запись очереди ") + brokenPath +
                                           QStringLiteral(", удаляем")),
                 qPrintable(errors.first()));
        QCOMPARE(spooledIds(queue.read(10)), (QStringList{spoolEvent(1).id, spoolEvent(2).id}));
        // Only the left-over and the broken file were deleted, and both good records kept their
        // names.
        QCOMPARE(filesIn(fixture.folder), good);
        // Both good ids were learnt back, despite the broken record between them.
        QVERIFY(!queue.enqueue(spoolEvent(2)));
    }

    // Something that is no record of ours, put where the oldest record is: before the queue
    // starts, or in the place of a record it already knows. It is skipped with a line, left
    // where it is, and the records around it still come back; nothing waits on it.
    void aRecordThatIsNoRegularFileIsSkippedWithoutBlocking_data()
    {
        QTest::addColumn<Foreign>("kind");
        QTest::addColumn<bool>("inPlaceOfAKnownRecord");
        QTest::addColumn<QString>("why");
        const std::pair<const char*, Foreign> kinds[] = {
            {"a FIFO", Foreign::fifo},
            {"a link to /dev/zero", Foreign::linkToDevZero},
            {"a link to a good record elsewhere", Foreign::linkToARecordElsewhere},
            {"a folder named like a record", Foreign::folder},
        };
        // Four kinds at two moments make eight rows. The expected text tells the moments apart:
        // one wording for what is met at the start, another for what is found later in the place
        // of a known record.
        for (const auto& [name, kind] : kinds) {
            QTest::addRow("%s before the start", name) << kind << false << "Не запись, пропускаем";
            QTest::addRow("%s in place of a known record", name)
                << kind << true << "Не запись очереди, пропускаем";
        }
    }
    void aRecordThatIsNoRegularFileIsSkippedWithoutBlocking()
    {
        QFETCH(Foreign, kind);
        QFETCH(bool, inPlaceOfAKnownRecord);
        QFETCH(QString, why);
        SpoolFixture fixture;
        {
            EventSpoolQueue queue = fixture.preparedQueue();
            for (int n = 1; n <= 3; ++n)
                QVERIFY(queue.enqueue(spoolEvent(n)));
        }
        // The oldest record is the one replaced, so reading meets the obstacle first and has to
        // get past it to reach events 2 and 3.
        const QString oldest = fixture.folder + u'/' + filesIn(fixture.folder).first();
        const QString elsewhere = fixture.base.filePath(QStringLiteral("elsewhere.json"));
        writeFile(elsewhere, QJsonDocument(spoolEvent(9).toJson()).toJson());

        testing::LogRecorder log;
        std::optional<EventSpoolQueue> queue;
        // Here the queue learns all three records before the swap, so it later opens a path that
        // it believes to be a record. In the other case it is built only after the swap and meets
        // the planted thing in its first look at the folder.
        if (inPlaceOfAKnownRecord)
            queue.emplace(fixture.preparedQueue());
        QVERIFY(QFile::remove(oldest));
        QVERIFY(plant(kind, oldest, elsewhere));
        // Created before anything can open the FIFO, since building the queue may block as well as
        // reading it. The other kinds need no watchdog.
        std::optional<FifoWatchdog> watchdog;
        if (kind == Foreign::fifo)
            watchdog.emplace(oldest);
        if (!inPlaceOfAKnownRecord)
            queue.emplace(fixture.preparedQueue());

        QCOMPARE(spooledIds(queue->read(10)), (QStringList{spoolEvent(2).id, spoolEvent(3).id}));
        QVERIFY2(!watchdog || !watchdog->released(), "reading the queue waited on a FIFO");
        // In the case of a known record the queue had started with three, so the skipped one must
        // also have left the count.
        QCOMPARE(queue->count(), 2);
        const QStringList lines = log.matching(oldest);
        // Exactly one line names the path, over start and read together. It is no error either,
        // unlike the line for a broken record.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(why), qPrintable(lines.first()));
        QCOMPARE(log.at(AppLogger::Level::error), QStringList());
        // Left where it was, and the file a link leads to is untouched.
        QVERIFY(QFileInfo(oldest).isSymLink() || QFileInfo::exists(oldest));
        QCOMPARE(QJsonDocument::fromJson(fileContent(elsewhere)).object(), spoolEvent(9).toJson());
    }

    // Nothing beyond the size limit is read, whatever the file claims to be.
    void aRecordIsReadOnlyUpToTheSizeLimit_data()
    {
        // Two sizes on either side of the limit, one byte apart, so an off-by-one in the
        // comparison fails one of the rows.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the limit") << spool::maxRecordBytes << true;
        QTest::newRow("one byte past it") << spool::maxRecordBytes + 1 << false;
    }
    void aRecordIsReadOnlyUpToTheSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.json"));
        QByteArray content = QJsonDocument(spoolEvent(1).toJson()).toJson(QJsonDocument::Compact);
        // Blanks after the closing brace are legal in JSON, so the content stays a good record at
        // any length and its size alone decides the outcome.
        content.append(QByteArray(size - content.size(), ' '));
        writeFile(path, content);
        spool::RecordFailure failure;
        QCOMPARE(spool::readRecordObject(path, failure).has_value(), read);
        // Too large counts as a broken record of our own, which is a different case from a thing
        // that is no regular file.
        QCOMPARE(failure.foreign, false);
        if (!read)
            QVERIFY2(failure.reason.contains(QStringLiteral("too large")),
                     qPrintable(failure.reason));
    }

    // A record keeps the number it was first sent under, also one written before numbers were
    // kept, and the receiver's sequence goes on where the last run left it.
    void aRecordKeepsTheNumberItWasFirstSentUnder()
    {
        SpoolFixture fixture;
        // The older record has to be there before the queue first looks, so the test makes the
        // folder itself.
        QVERIFY(QDir().mkpath(fixture.folder));
        // As records were written before numbers were kept: without "siaSequence".
        const QString older = fixture.folder + QStringLiteral("/0000000000000000001_00001.json");
        writeFile(older, QJsonDocument(spoolEvent(1).toJson()).toJson());
        {
            EventSpoolQueue queue = fixture.preparedQueue();
            QVERIFY(queue.enqueue(spoolEvent(2)));
            QList<SpooledEvent> records = queue.read(2);
            QCOMPARE(records[0].sequence, std::nullopt);
            // The first call gives the record the number 1, and the second must return the same 1.
            // Taking a new number for each attempt would make a repeat look like a new event to
            // the receiver.
            QCOMPARE(queue.sequenceFor(records[0]), 1);
            QCOMPARE(queue.sequenceFor(records[0]), 1);
            // A link test takes one, though it is queued nowhere.
            QCOMPARE(queue.takeSequence(), 2);
            // Number 2 went to the link test, so the second record gets 3. Records and link tests
            // draw on one sequence.
            QCOMPARE(queue.sequenceFor(records[1]), 3);
        }
        EventSpoolQueue restarted = fixture.preparedQueue();
        QList<SpooledEvent> records = restarted.read(2);
        QCOMPARE(records[0].event, spoolEvent(1));
        // The numbers were written into the records when they were given out, so a new queue finds
        // 1 and 3. The next free one is 4, and the 2 that stands in no record is not handed out
        // again.
        QCOMPARE(records[0].sequence, std::optional(1));
        QCOMPARE(records[1].sequence, std::optional(3));
        QCOMPARE(restarted.sequenceFor(records[0]), 1);
        QCOMPARE(restarted.takeSequence(), 4);
        QJsonObject numbered = spoolEvent(1).toJson();
        numbered.insert(QStringLiteral("siaSequence"), 1);
        // The older file was rewritten with its number, and that key is the only difference from
        // what it held before.
        QCOMPARE(QJsonDocument::fromJson(fileContent(older)).object(), numbered);
    }

    void theSequenceGoesOnFromWhereItWas_data()
    {
        // "fifo": a FIFO in the file's place; empty: no file.
        QTest::addColumn<QByteArray>("file");
        // The number a queued record carries; 0: none.
        QTest::addColumn<int>("recordNumber");
        // The number expected next follows from the last one used: 41 gives 42, and 9999 wraps to
        // 1, as 0 is no sequence number. A missing file is the normal first start and brings no
        // warning.
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("warned");
        QTest::newRow("nothing given out yet") << QByteArray() << 0 << 1 << false;
        QTest::newRow("after 41") << QByteArray("{\"lastSequence\":41}") << 0 << 42 << false;
        QTest::newRow("after 9999 comes 0001")
            << QByteArray("{\"lastSequence\":9999}") << 0 << 1 << false;
        // A crash after the number was written, before its record: 7 is never given out again.
        QTest::newRow("a number its record never got")
            << QByteArray("{\"lastSequence\":7}") << 6 << 8 << false;
        // With the file unreadable, the number in the queued record is the best knowledge left: 17
        // leads to 18, with a warning.
        QTest::newRow("a broken file: on from the records")
            << QByteArray("{\"lastSe") << 17 << 18 << true;
        // Valid JSON, but outside 1 to 9999, so it is treated like a broken file. With no numbered
        // record to go by, the sequence starts at 1.
        QTest::newRow("a number no sequence has")
            << QByteArray("{\"lastSequence\":10000}") << 0 << 1 << true;
        // 4.5 is neither rounded nor cut to 4: the file is set aside and the record's 3 leads on
        // to 4.
        QTest::newRow("a fraction") << QByteArray("{\"lastSequence\":4.5}") << 3 << 4 << true;
        QTest::newRow("a FIFO in its place") << QByteArray("fifo") << 5 << 6 << true;
    }
    void theSequenceGoesOnFromWhereItWas()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, recordNumber);
        QFETCH(int, next);
        QFETCH(bool, warned);
        SpoolFixture fixture;
        QVERIFY(QDir().mkpath(fixture.folder));
        const QString path = fixture.folder + u'/' + SpoolSequence::fileName;
        if (file == "fifo")
            QVERIFY(plant(Foreign::fifo, path, {}));
        else if (!file.isEmpty())
            writeFile(path, file);
        // Written by hand with its number inside, as a queue leaves a record that was sent but not
        // acknowledged.
        if (recordNumber > 0) {
            QJsonObject record = spoolEvent(1).toJson();
            record.insert(QStringLiteral("siaSequence"), recordNumber);
            writeFile(fixture.folder + QStringLiteral("/0000000000000000001_00001.json"),
                      QJsonDocument(record).toJson());
        }
        testing::LogRecorder log;
        EventSpoolQueue queue = fixture.preparedQueue();
        QCOMPARE(queue.takeSequence(), next);
        QCOMPARE(log.matching(QStringLiteral("Номер SIA DC-09 не прочитан")).size(),
                 warned ? 1 : 0);
        // The number handed out is already in the file when takeSequence returns, so a crash right
        // afterwards cannot give it out twice. This holds for the broken files and the FIFO too,
        // which have been replaced by then.
        QCOMPARE(QJsonDocument::fromJson(fileContent(path)).object(),
                 (QJsonObject{{QStringLiteral("lastSequence"), next}}));
    }

    void unusableFolderFailsPrepare()
    {
        SpoolFixture fixture;
        // Only the parent is made, since the blocking file has to take the name of the spool
        // folder itself.
        QVERIFY(QDir().mkpath(fixture.base.path() + QStringLiteral("/cms_queue")));
        blockFolder(fixture.folder);
        EventSpoolQueue queue(fixture.folder, fixture.time);
        const std::optional<SpoolException> failure = spoolFailureOf([&] { queue.prepare(); });
        QVERIFY(failure);
        // The message is the translatable text with the system's reason filled in. The English
        // variant is checked apart from it, because message() gives the text without a language
        // being chosen here.
        QCOMPARE(failure->message(), RelayTexts::queueUnavailable().arg(failure->error()));
        QVERIFY(RelayTexts::queueUnavailable.in(AppLocale::en)
                    .startsWith(QStringLiteral("The queue is unavailable: ")));
    }

    // The event that could not be written is not taken for queued: a later try writes it.
    void unwritableQueueFailsEnqueueWithoutLosingTheEvent()
    {
        SpoolFixture fixture;
        EventSpoolQueue queue = fixture.preparedQueue();
        // Blocked after prepare, so the queue started well and fails only when it writes.
        blockFolder(fixture.folder);
        const std::optional<SpoolException> failure =
            spoolFailureOf([&] { queue.enqueue(spoolEvent(1)); });
        QVERIFY(failure);
        QVERIFY(failure->message().contains(failure->error()));

        QVERIFY(QFile::remove(fixture.folder));
        queue.prepare();
        // True means the failed try left no claim on the id. Had it been remembered, the event
        // would be refused as a repeat though no file holds it.
        QVERIFY(queue.enqueue(spoolEvent(1)));
        QCOMPARE(queue.count(), 1);
    }

    // Several queues' records of one entry: on disk at once, but neither counted, read nor known
    // by their ids until the one commit, whose steps run after the records' own.
    void stagedRecordsCountOnlyOnceCommitted()
    {
        SpoolFixture fixture;
        EventSpoolQueue first = fixture.preparedQueue();
        // A second receiver with its own folder. Ids are known per queue, so both accept the same
        // event, as when one entry goes to two receivers.
        EventSpoolQueue second(spool::spoolFolder(fixture.base.path(), QStringLiteral("rcv-2")),
                               fixture.time);
        second.prepare();
        SpoolCommit commit;
        QVERIFY(commit.isEmpty());
        QVERIFY(first.stage(spoolEvent(1), commit));
        QVERIFY(second.stage(spoolEvent(1), commit));
        QVERIFY(!commit.isEmpty());
        QStringList told;
        // The step adds up both counts at the moment it runs. A result of 2 therefore proves that
        // each queue had already counted its record, although this step was not registered by
        // either of them.
        commit.afterCommit([&] { told.append(QString::number(first.count() + second.count())); });

        QCOMPARE(filesIn(fixture.folder).size(), 1);
        QCOMPARE(filesIn(second.directory()).size(), 1);
        QCOMPARE(first.count(), 0);
        QVERIFY(second.read(10).isEmpty());
        QVERIFY(told.isEmpty());

        commit.commit();
        QCOMPARE(told, QStringList{QStringLiteral("2")});
        // After committing, the object is empty and can be used again, as the next call to stage
        // does.
        QVERIFY(commit.isEmpty());
        QCOMPARE(spooledIds(first.read(10)), QStringList{spoolEvent(1).id});
        QCOMPARE(spooledIds(second.read(10)), QStringList{spoolEvent(1).id});
        // The ids became known with the commit, so staging and enqueueing both refuse the repeat
        // now.
        QVERIFY(!first.stage(spoolEvent(1), commit));
        QVERIFY(!second.enqueue(spoolEvent(1)));
    }

    // A commit that cannot sync leaves nothing queued: the records are deleted again and no
    // step runs, so the event can be queued once more.
    void aFailedCommitLeavesNothingQueued()
    {
        SpoolFixture fixture;
        EventSpoolQueue queue = fixture.preparedQueue();
        SpoolCommit commit;
        QVERIFY(queue.stage(spoolEvent(1), commit));
        bool told = false;
        commit.afterCommit([&] { told = true; });
        // A folder of the commit that is gone: its sync fails.
        commit.add(fixture.base.path() + QStringLiteral("/gone"),
                   fixture.base.path() + QStringLiteral("/gone/x.json"), [&] { told = true; });

        // One folder that cannot be synced fails the whole commit, including the record whose own
        // folder is in order. That record's file is deleted, and neither the added step nor the
        // one for afterwards runs.
        QVERIFY(spoolFailureOf([&] { commit.commit(); }));
        QVERIFY(!told);
        QVERIFY(filesIn(fixture.folder).isEmpty());
        QCOMPARE(queue.count(), 0);
        // The id was released together with the file, otherwise this would be refused as a
        // duplicate.
        QVERIFY(queue.enqueue(spoolEvent(1)));
        QCOMPARE(queue.count(), 1);
    }

    // What is staged into a turn, over several calls and queues, is committed once the loop runs
    // what the first of them posted: until then nothing counts or is read, and nobody is told.
    // Then everyone waiting is told once, in the order they asked, of the one outcome: all
    // queued, or, when the sync fails, none, with their ids free to be staged again.
    void aTurnCommitsWhatWasStagedBeforeTheLoopCameBack_data()
    {
        // One and three entries, each with a sync that works and one that fails. The rows with
        // three show that the waiting callbacks are told in order and that the outcome is shared.
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("syncFails");
        QTest::newRow("one entry") << 1 << false;
        QTest::newRow("three entries") << 3 << false;
        QTest::newRow("one entry, the sync fails") << 1 << true;
        QTest::newRow("three entries, the sync fails") << 3 << true;
    }

    void aTurnCommitsWhatWasStagedBeforeTheLoopCameBack()
    {
        QFETCH(int, entries);
        QFETCH(bool, syncFails);
        SpoolFixture fixture;
        EventSpoolQueue first = fixture.preparedQueue();
        EventSpoolQueue second(spool::spoolFolder(fixture.base.path(), QStringLiteral("rcv-2")),
                               fixture.time);
        second.prepare();
        SpoolTurn turn(this);
        QStringList told;
        for (int n = 0; n < entries; ++n) {
            QVERIFY(first.stage(spoolEvent(n), turn.commit()));
            QVERIFY(second.stage(spoolEvent(n), turn.commit()));
            // A repeat of a record staged in this turn is refused like one already queued.
            QVERIFY(!first.stage(spoolEvent(n), turn.commit()));
            // n is captured by value because the callback runs long after the loop variable is
            // gone. Each callback leaves its number and a sign, so three entries give 0+, 1+, 2+
            // on success and 0!, 1!, 2! on failure.
            turn.whenSettled([&told, n](const std::exception_ptr& failure) {
                told.append(QString::number(n) + (failure ? u'!' : u'+'));
            });
        }
        // Joins the commit already open in this turn, after the real records, so its failure has
        // to undo records staged earlier.
        if (syncFails)
            turn.commit().add(fixture.base.path() + QStringLiteral("/gone"),
                              fixture.base.path() + QStringLiteral("/gone/x.json"), [] {});
        // The files are on disk, but nothing counts yet: what the turn posted waits for the event
        // loop, and this function has not gone back to it.
        QVERIFY(turn.isPending());
        QCOMPARE(filesIn(fixture.folder).size(), entries);
        QCOMPARE(first.count() + second.count(), 0);
        QVERIFY(first.read(10).isEmpty());
        QVERIFY(told.isEmpty());

        // Delivers the posted events right here without entering the event loop, so the turn
        // settles at a known point of the test.
        QCoreApplication::sendPostedEvents();

        QStringList expected;
        for (int n = 0; n < entries; ++n)
            expected.append(QString::number(n) + (syncFails ? u'!' : u'+'));
        QCOMPARE(told, expected);
        QVERIFY(!turn.isPending());
        const int queued = syncFails ? 0 : entries;
        QCOMPARE(first.count(), queued);
        QCOMPARE(second.count(), queued);
        QCOMPARE(int(filesIn(fixture.folder).size()), queued);
        QCOMPARE(int(filesIn(second.directory()).size()), queued);
        QCOMPARE(int(first.read(10).size()), queued);
        // Known once queued; forgotten with a record the sync could not keep.
        QCOMPARE(first.stage(spoolEvent(0), turn.commit()), syncFails);
        // Commits at once, without waiting for the posted run. After a failure the count becomes
        // 1; after success nothing was staged, and the count stays at the number of entries.
        turn.settle();
        QCOMPARE(first.count(), syncFails ? 1 : entries);
    }

    // Nothing staged: whoever asks is told at once. A turn settled early is not settled again
    // when its posted run comes, and a step that stages opens the next turn.
    void aTurnWithNothingStagedTellsAtOnceAndSettlesOnce()
    {
        SpoolFixture fixture;
        EventSpoolQueue queue = fixture.preparedQueue();
        SpoolTurn turn(this);
        int told = 0;
        // No commit is due, so the callback has run before whenSettled returns. Waiting for a run
        // that nobody posted would leave the caller without an answer.
        turn.whenSettled([&told](const std::exception_ptr& failure) {
            QVERIFY(!failure);
            ++told;
        });
        QCOMPARE(told, 1);

        QVERIFY(queue.stage(spoolEvent(1), turn.commit()));
        // Staging from inside the callback must not join the turn being settled, whose commit is
        // already over. Event 2 opens a new one.
        turn.whenSettled([&](const std::exception_ptr&) {
            ++told;
            QVERIFY(queue.stage(spoolEvent(2), turn.commit()));
        });
        // Settles the first turn only: event 1 is counted, while event 2 is staged and leaves the
        // turn pending.
        turn.settle();
        QCOMPARE(told, 2);
        QCOMPARE(queue.count(), 1);
        QVERIFY(turn.isPending());
        // Brings the run posted for the second turn, and any still due from the first. The
        // callback is not called again, so told stays at 2 while the count rises to 2.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(told, 2);
        QCOMPARE(queue.count(), 2);
        QVERIFY(!turn.isPending());
    }

    // The warning comes once at 10000 and again only after the queue fell below and grew back.
    // The records left by an earlier run count from the start.
    void growthIsWarnedOncePerRise()
    {
        SpoolFixture fixture;
        QVERIFY(QDir().mkpath(fixture.folder));
        CmsEvent leftOver = spoolEvent(0);
        // Makes 9999 records, one below the mark. They are written straight to files because they
        // stand for an earlier run; their times 0 to 9998 give each a name of its own.
        for (int n = 0; n < EventSpoolQueue::growthWarningCount - 1; ++n) {
            leftOver.id = QStringLiteral("left-%1").arg(n);
            writeFile(fixture.folder + u'/' + spool::recordName(n, 0) + QStringLiteral(".json"),
                      QJsonDocument(leftOver.toJson()).toJson(QJsonDocument::Compact));
        }
        EventSpoolQueue queue = fixture.preparedQueue();
        QCOMPARE(queue.count(), EventSpoolQueue::growthWarningCount - 1);
        // Recording starts after prepare, with the count at 9999, so the warnings seen come from
        // what is queued next.
        testing::LogRecorder log;
        // This one brings the count to 10000 and causes the warning. The next makes 10001 and
        // stays silent, as the mark was already passed.
        QVERIFY(queue.enqueue(spoolEvent(1)));
        QVERIFY(queue.enqueue(spoolEvent(2)));
        QCOMPARE(log.at(AppLogger::Level::warning),
                 QStringList{RelayTexts::queueGrew().arg(10000)});

        // Down to 9998, so the next one stays below the mark.
        for (const SpooledEvent& record : queue.read(3))
            queue.remove(record);
        // Three taken from 10001 leave 9998. Queuing one more gives 9999 without a warning; the
        // one after reaches 10000 again and warns a second time.
        QCOMPARE(queue.count(), 9998);
        QVERIFY(queue.enqueue(spoolEvent(3)));
        QCOMPARE(log.at(AppLogger::Level::warning).size(), 1);
        QVERIFY(queue.enqueue(spoolEvent(4)));
        QCOMPARE(log.at(AppLogger::Level::warning).size(), 2);
        // The count is kept in step with the files over all these additions and removals.
        QCOMPARE(int(filesIn(fixture.folder).size()), queue.count());
    }

    // The two rows differ in deliveredAt only: a time with milliseconds in UTC, or an explicit
    // null. The key is written in both cases and not left out.
    void reportJsonKeepsTheKeyOrder_data()
    {
        QTest::addColumn<std::optional<QDateTime>>("deliveredAt");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("acknowledged")
            << std::optional(QDateTime(QDate(2024, 5, 1), QTime(10, 15, 2, 500), QTimeZone::utc()))
            << QByteArray("{\"journalEntryId\":\"H1|ALARM_FIRE|1|5|2024-05-01T10:14:58Z\","
                          "\"objectNumber\":\"1234\",\"code\":\"E110\",\"partition\":1,"
                          "\"zone\":5,\"queuedAt\":\"2024-05-01T10:15:00.007Z\","
                          "\"deliveredAt\":\"2024-05-01T10:15:02.500Z\",\"attempts\":2,"
                          "\"protocol\":\"sia-dc09\"}");
        QTest::newRow("not asked to acknowledge")
            << std::optional<QDateTime>()
            << QByteArray("{\"journalEntryId\":\"H1|ALARM_FIRE|1|5|2024-05-01T10:14:58Z\","
                          "\"objectNumber\":\"1234\",\"code\":\"E110\",\"partition\":1,"
                          "\"zone\":5,\"queuedAt\":\"2024-05-01T10:15:00.007Z\","
                          "\"deliveredAt\":null,\"attempts\":2,\"protocol\":\"sia-dc09\"}");
    }
    void reportJsonKeepsTheKeyOrder()
    {
        QFETCH(std::optional<QDateTime>, deliveredAt);
        QFETCH(QByteArray, json);
        CmsEvent event = spoolEvent(5);
        // Replaces the local time of the helper with UTC, so the expected text is the same on
        // every machine.
        event.createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 15, 0, 7), QTimeZone::utc());
        const DeliveryReport report =
            DeliveryReport::fromEvent(event, 2, deliveredAt, QStringLiteral("sia-dc09"));
        // Compared as bytes, since parsing both sides would lose the order of the keys, which is
        // what this test is about.
        QCOMPARE(report.toJson(), json);

        testing::FakeTime time;
        const DeliveryReport back =
            DeliveryReport::fromJson(QJsonDocument::fromJson(json).object(), time);
        QCOMPARE(back.journalEntryId, report.journalEntryId);
        QCOMPARE(back.queuedAt, report.queuedAt);
        QCOMPARE(back.deliveredAt, report.deliveredAt);
        QCOMPARE(back.attempts, 2);
        // Writing the parsed report again must give the same bytes, so storing a report and
        // loading it for upload changes nothing.
        QCOMPARE(back.toJson(), json);
    }

    // A record given up on is reported with its reason, so the server learns it was not sent.
    void refusedReportCarriesTheReason()
    {
        testing::FakeTime time;
        const DeliveryReport report = DeliveryReport::refused(
            spoolEvent(5), 4, QStringLiteral("NAK \"x\""), QStringLiteral("sia-dc09"));
        const QByteArray json = report.toJson();
        // The reason comes last and its quotes are escaped, as free text from a receiver can
        // contain them.
        QVERIFY2(json.endsWith(",\"protocol\":\"sia-dc09\",\"refusal\":\"NAK \\\"x\\\"\"}"),
                 json.constData());
        // A delivery that asked for no acknowledgement has the same null here, so the refusal key
        // is what tells the two apart.
        QVERIFY(json.contains("\"deliveredAt\":null"));
        const DeliveryReport back =
            DeliveryReport::fromJson(QJsonDocument::fromJson(json).object(), time);
        QCOMPARE(back.refusal, std::optional(QStringLiteral("NAK \"x\"")));
        QCOMPARE(back.attempts, 4);
    }

    void reportReadsLooselyButRefusesWrongNumbers()
    {
        testing::FakeTime time;
        // What is missing, null or unreadable falls back to a default: the id to an empty text,
        // the zone to 0, the attempts to 1, the queuing time to the present and the delivery time
        // to none.
        const DeliveryReport empty = DeliveryReport::fromJson(
            QJsonDocument::fromJson("{\"queuedAt\": \"yesterday\", \"zone\": null}").object(),
            time);
        QCOMPARE(empty.journalEntryId, QString());
        QCOMPARE(empty.zone, 0);
        QCOMPARE(empty.attempts, 1);
        // An exact comparison works because the fake clock does not move between the parse and
        // this line.
        QCOMPARE(empty.queuedAt, time.now());
        QCOMPARE(empty.deliveredAt, std::nullopt);

        // A number that is present with the wrong type is refused and not converted: neither the
        // text 1 nor true is taken as 1.
        for (const char* text : {"{\"partition\": \"1\"}", "{\"attempts\": true}"}) {
            bool thrown = false;
            try {
                DeliveryReport::fromJson(QJsonDocument::fromJson(text).object(), time);
            } catch (const RelayRecordException&) {
                thrown = true;
            }
            QVERIFY2(thrown, text);
        }
    }

    // Over its capacity the log drops its oldest reports; a crash's left-over goes at prepare.
    void reportLogKeepsTheNewestReports()
    {
        QTemporaryDir base;
        testing::FakeTime time;
        const QString folder = spool::reportFolder(base.path(), receiverId);
        // A capacity of two lets the third report show the limit.
        DeliveryReportLog log(folder, time, 2);
        log.prepare();
        const QString leftOver = folder + QStringLiteral("/0000000000000000001_00001.json.tmp");
        writeFile(leftOver, "{");
        // A second log over the same folder acts the restart. The left-over was written after the
        // first log had been prepared, so only this prepare can remove it.
        DeliveryReportLog reopened(folder, time, 2);
        reopened.prepare();
        QVERIFY(!QFile::exists(leftOver));

        testing::LogRecorder lines;
        for (int n = 1; n <= 3; ++n)
            reopened.append(DeliveryReport::fromEvent(spoolEvent(n), 1, std::nullopt,
                                                      QStringLiteral("surgard")));
        const QStringList files = filesIn(folder);
        QCOMPARE(files.size(), 2);
        QCOMPARE(lines.at(AppLogger::Level::warning).size(), 1);
        // Of the counters 1, 2 and 3 the first has gone, so the remaining names end in _00002 and
        // _00003, and one warning was logged for the one dropped.
        QVERIFY(files.first().endsWith(QStringLiteral("_00002.json")));
        QCOMPARE(QJsonDocument::fromJson(fileContent(folder + u'/' + files.last()))
                     .object()
                     .value(QStringLiteral("zone")),
                 QJsonValue(3));

        // Cuts the five characters of .json, as remove takes the id and not the file name.
        reopened.remove(files.first().chopped(5));
        QCOMPARE(filesIn(folder), QStringList{files.last()});
    }

    // The upload takes 50 at a time, oldest first; a broken report is dropped with its line.
    void pendingReportsComeOldestFirstInBatches()
    {
        QTemporaryDir base;
        testing::FakeTime time;
        DeliveryReportLog log(spool::reportFolder(base.path(), receiverId), time);
        log.prepare();
        // Queues 51 reports, one more than a batch holds, with zones 1 to 51 to tell them by.
        for (int n = 1; n <= DeliveryReportLog::uploadBatch + 1; ++n)
            log.append(DeliveryReport::fromEvent(spoolEvent(n), 1, std::nullopt,
                                                 QStringLiteral("surgard")));
        // The time 1 in its name makes it the oldest, so it falls into the first batch.
        const QString broken = log.directory() + QStringLiteral("/0000000000000000001_00001.json");
        writeFile(broken, "{\"zone\": \"five\"}");

        testing::LogRecorder lines;
        const QList<StoredDeliveryReport> pending = log.readPending();
        // The broken one was among the first 50 and costs its place in this batch only.
        QCOMPARE(pending.size(), DeliveryReportLog::uploadBatch - 1);
        QCOMPARE(pending.first().report.zone, 1);
        QCOMPARE(pending.last().report.zone, DeliveryReportLog::uploadBatch - 1);
        QVERIFY(!QFile::exists(broken));
        const QStringList warnings = lines.at(AppLogger::Level::warning);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().startsWith(QStringLiteral("Битый отчёт о доставке ") + broken +
                                            QStringLiteral(", удаляем: ")));

        log.remove(pending.first().id);
        // With the broken file and zone 1 gone, exactly 50 files are left, zones 2 to 51, so this
        // batch is full. Reading alone had removed none of the good ones.
        const QList<StoredDeliveryReport> next = log.readPending();
        QCOMPARE(next.size(), DeliveryReportLog::uploadBatch);
        QCOMPARE(next.first().report.zone, 2);
    }

    // The report log takes the same care: only its own regular files are read for upload.
    void pendingReportsSkipWhatIsNoRegularFile()
    {
        QTemporaryDir base;
        testing::FakeTime time;
        DeliveryReportLog log(spool::reportFolder(base.path(), receiverId), time);
        log.prepare();
        log.append(
            DeliveryReport::fromEvent(spoolEvent(1), 1, std::nullopt, QStringLiteral("surgard")));
        const QString elsewhere = base.filePath(QStringLiteral("elsewhere.json"));
        // A valid report with zone 9, so following the link would be noticed as a second pending
        // report.
        writeFile(elsewhere, DeliveryReport::fromEvent(spoolEvent(9), 1, std::nullopt,
                                                       QStringLiteral("surgard"))
                                 .toJson());
        // Both planted names sort before the real report, so the log has to get past them to reach
        // it.
        const QString fifo = log.directory() + QStringLiteral("/0000000000000000001_00001.json");
        const QString link = log.directory() + QStringLiteral("/0000000000000000001_00002.json");
        QVERIFY(plant(Foreign::fifo, fifo, {}));
        QVERIFY(plant(Foreign::linkToARecordElsewhere, link, elsewhere));
        // Stands before the reopening, because a blocked open could happen in prepare as well as
        // in readPending.
        const FifoWatchdog watchdog(fifo);

        testing::LogRecorder lines;
        DeliveryReportLog reopened(log.directory(), time);
        reopened.prepare();
        const QList<StoredDeliveryReport> pending = reopened.readPending();
        QVERIFY2(!watchdog.released(), "reading the reports waited on a FIFO");
        QCOMPARE(pending.size(), 1);
        QCOMPARE(pending.first().report.zone, 1);
        // One line for the FIFO and one for the link over prepare and reading together, so neither
        // is reported twice.
        QCOMPARE(lines.matching(QStringLiteral("Не запись, пропускаем")).size(), 2);
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo::exists(elsewhere));
    }

    void unwritableReportLogFails()
    {
        QTemporaryDir base;
        testing::FakeTime time;
        const QString folder = spool::reportFolder(base.path(), receiverId);
        DeliveryReportLog log(folder, time);
        log.prepare();
        // The log had prepared well, so the first failure below comes from writing a report. The
        // second shows that preparing again does not hide the problem.
        blockFolder(folder);
        QVERIFY(spoolFailureOf([&] {
            log.append(DeliveryReport::fromEvent(spoolEvent(1), 1, std::nullopt,
                                                 QStringLiteral("surgard")));
        }));
        QVERIFY(spoolFailureOf([&] { log.prepare(); }));
    }
};

ZT_TEST_MAIN(SpoolTest)
#include "SpoolTest.moc"
