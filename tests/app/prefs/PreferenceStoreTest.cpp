/*
 * Follows preferences from the first load to the disk and back. A loader reads its backend away
 * from the calling thread and returns a future; the result is a store that answers from memory and
 * writes changes through to the file. Tests of the format use real files in a temporary folder,
 * while tests of overlapping, failing or unmovable stores use a backend whose reads wait on a
 * semaphore. A test that loads through that backend has to release enough permits before it
 * awaits, or the load cannot finish.
 */
#include "app/prefs/PreferenceFile.h"
#include "app/prefs/PreferenceLoader.h"
#include "support/Await.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>

#include <atomic>

using namespace zt;

namespace {

// Counts reads, and can hold a read open so that a second load overlaps the first.
class GatedBackend : public PreferenceBackend
{
public:
    PreferenceFileContent read() const override
    {
        // Counted before the wait, so a read that is still held open is included in the number.
        ++reads;
        gate.acquire();
        // The exchange clears the flag as it tests it, so one setting fails one read and the next
        // read succeeds.
        if (failNext.exchange(false))
            throw PreferenceLoadError(PreferenceLoadError::Kind::unreadable, QStringLiteral("io"));
        return content;
    }
    bool write(const PreferenceFileContent&, QString*) override { return true; }
    bool moveAside(QString*) override { return movable; }

    PreferenceFileContent content;
    // These members are mutable because read() is const, and atomic because the test thread and
    // the loading thread both use them.
    mutable std::atomic<int> reads{0};
    mutable QSemaphore gate;
    mutable std::atomic<bool> failNext{false};
    bool movable = true;
};

// Goes through a new loader and a new file object on each call, so what comes back was read from
// disk and not left over from an earlier store. If the load failed, result() rethrows its error
// here. The returned store is shared, so it outlives the local loader.
std::shared_ptr<PreferenceStore> loadFrom(const QString& path)
{
    PreferenceLoader loader(std::make_shared<PreferenceFile>(path));
    auto loaded = loader.loadPreferences();
    zt::testing::await(loaded);
    return loaded.result();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The QFile is closed when it goes out of scope, which flushes the bytes, so a load started after
// this call sees the whole content.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class PreferenceStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedReadsReturnOnlyTheirOwnType_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("present");
        QTest::newRow("string as string") << "s"
                                          << "string" << true;
        QTest::newRow("string as bool") << "s"
                                        << "bool" << false;
        QTest::newRow("bool as bool") << "b"
                                      << "bool" << true;
        QTest::newRow("bool as int") << "b"
                                     << "int" << false;
        QTest::newRow("int as int") << "i"
                                    << "int" << true;
        // No widening: a stored 3 is absent when asked for as a double, although 3.0 would hold it
        // exactly.
        QTest::newRow("int as double") << "i"
                                       << "double" << false;
        QTest::newRow("double as double") << "d"
                                          << "double" << true;
        QTest::newRow("double as string") << "d"
                                          << "string" << false;
        QTest::newRow("list as list") << "l"
                                      << "list" << true;
        QTest::newRow("list as string") << "l"
                                        << "string" << false;
        QTest::newRow("missing key") << "nothing"
                                     << "string" << false;
    }
    void typedReadsReturnOnlyTheirOwnType()
    {
        QFETCH(QString, key);
        QFETCH(QString, asked);
        QFETCH(bool, present);
        // The integer is spelled qint64 so that the entry gets the type getInt() looks for.
        auto store = PreferenceStore::inMemory({{QStringLiteral("s"), QStringLiteral("text")},
                                                {QStringLiteral("b"), true},
                                                {QStringLiteral("i"), qint64(3)},
                                                {QStringLiteral("d"), 1.5},
                                                {QStringLiteral("l"), QStringList{"a"}}});
        bool got = false;
        if (asked == "string")
            got = store->getString(key).has_value();
        else if (asked == "bool")
            got = store->getBool(key).has_value();
        else if (asked == "int")
            got = store->getInt(key).has_value();
        else if (asked == "double")
            got = store->getDouble(key).has_value();
        else
            got = store->getStringList(key).has_value();
        QCOMPARE(got, present);
    }

    void valuesSurviveARestartWithTheirTypes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.json");
        {
            auto store = loadFrom(path);
            // The folder is new and has no prefs.json yet, so a missing file loads as an empty
            // store and is not an error.
            QVERIFY(store->keys().isEmpty());
            QVERIFY(store->setString("app.locale", "kk"));
            // A whole number is the hard case for a double: JSON has one number type, so 1.0 and 1
            // look alike on disk. It comes back as a double because the entry is stored under the
            // name of its type.
            QVERIFY(store->setDouble("app.uiScale", 1.0));
            QVERIFY(store->setInt("relay.count", 7));
            QVERIFY(store->setBool("monitoring.vesta_desktop", false));
            QVERIFY(store->setStringList("monitoring.custom_sounds", {"/a.mp3", "/b.wav"}));
            // Written first and then removed, so the check after the reload shows that the removal
            // reached the disk as well.
            QVERIFY(store->setString("gone", "x"));
            QVERIFY(store->remove("gone"));
            // The snapshot holds a write at once, before any reload.
            QCOMPARE(store->getString("app.locale"), QString("kk"));
        }
        auto reloaded = loadFrom(path);
        QCOMPARE(reloaded->getString("app.locale"), QString("kk"));
        QCOMPARE(reloaded->getDouble("app.uiScale"), 1.0);
        QCOMPARE(reloaded->getInt("relay.count"), qint64(7));
        QCOMPARE(reloaded->getBool("monitoring.vesta_desktop"), false);
        QCOMPARE(reloaded->getStringList("monitoring.custom_sounds"),
                 QStringList({"/a.mp3", "/b.wav"}));
        QVERIFY(!reloaded->contains("gone"));
    }

    void namespacePrefixStaysOnDisk()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.json");
        // Entries of others in the same file are neither shown nor lost.
        writeAll(path, R"({"other.key": 5, "ztravik.app.locale": {"string": "en"}})");
        auto store = loadFrom(path);
        // The prefix is cut off for callers, and other.key, which lacks it, is left out of the
        // list.
        QCOMPARE(store->keys(), QStringList{"app.locale"});
        // This write saves the file again, which is the moment when an entry of someone else could
        // get lost.
        QVERIFY(store->setString("app.uiScaleFitWindow", "x"));

        const QJsonObject disk = QJsonDocument::fromJson(readAll(path)).object();
        QVERIFY(disk.contains("ztravik.app.locale"));
        QVERIFY(disk.contains("ztravik.app.uiScaleFitWindow"));
        QCOMPARE(disk.value("other.key").toInt(), 5);
        // Existing files depend on this exact prefix, "ztravik." with its dot. Changing it would
        // hide the entries already stored under it.
        QCOMPARE(kPreferencePrefix.size(), 8);
        QVERIFY(kPreferencePrefix.endsWith(u'.'));
    }

    void oneBrokenEntryCostsOnlyItself()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.json");
        // Entry a is named a string but holds the number 5, so it is dropped, while b in the same
        // file still loads.
        writeAll(path, R"({"ztravik.a": {"string": 5}, "ztravik.b": {"bool": true}})");
        auto store = loadFrom(path);
        QCOMPARE(store->keys(), QStringList{"b"});
    }

    // A stored int is cut towards zero; one that no 64-bit integer holds is a damaged entry,
    // never converted.
    void storedIntsOutsideTheRangeAreDamaged_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<qint64>("value");
        QTest::newRow("whole") << QByteArray("42") << true << qint64(42);
        // Cutting towards zero gives -12, where rounding down or to the nearest would give -13.
        QTest::newRow("a fraction") << QByteArray("-12.7") << true << qint64(-12);
        // The lowest 64-bit integer is about -9.223e18, so -9.2e18 is still inside, and a double
        // holds it exactly.
        QTest::newRow("near the lowest")
            << QByteArray("-9.2e18") << true << qint64(-9200000000000000000);
        // The highest is about 9.223e18, so 9.3e18 is just outside; the value column is not used
        // for rows that are not readable.
        QTest::newRow("past the highest") << QByteArray("9.3e18") << false << qint64(0);
        QTest::newRow("1e300") << QByteArray("1e300") << false << qint64(0);
        QTest::newRow("-1e300") << QByteArray("-1e300") << false << qint64(0);
    }
    void storedIntsOutsideTheRangeAreDamaged()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, readable);
        QFETCH(qint64, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.json");
        writeAll(path, R"({"ztravik.n": {"int": )" + stored + "}}");
        auto store = loadFrom(path);
        const std::optional<qint64> read = store->getInt("n");
        QCOMPARE(bool(read), readable);
        // Dereferencing an empty optional is undefined, so the value is compared only for the rows
        // that have one.
        if (readable)
            QCOMPARE(*read, value);
    }

    void parallelLoadsReadTheStoreOnce()
    {
        auto backend = std::make_shared<GatedBackend>();
        backend->content.entries.insert("app.locale", QStringLiteral("kk"));
        PreferenceLoader loader(backend);
        auto first = loader.loadPreferences();
        // Asked for while the first read is still held at the gate, since no permit has been
        // released yet.
        auto second = loader.loadPreferences();
        // Two permits although one read is expected: if the loader did read twice, the test would
        // fail on the count below instead of hanging.
        backend->gate.release(2);
        QVERIFY(zt::testing::await(first) && zt::testing::await(second));
        // Compares the shared pointers, so both callers must hold the same store and not two equal
        // ones.
        QVERIFY(first.result() == second.result());
        // A load asked for after the first has finished gets that same store too.
        QVERIFY(loader.loadPreferences().result() == first.result());
        QCOMPARE(backend->reads.load(), 1);
    }

    void failedLoadIsForgottenAndGoesToTheCaller()
    {
        auto backend = std::make_shared<GatedBackend>();
        backend->failNext = true;
        PreferenceLoader loader(backend);
        // One permit for the read that fails and one for the retry, released ahead so that neither
        // waits.
        backend->gate.release(2);
        auto failed = loader.loadPreferences();
        QVERIFY(zt::testing::await(failed));
        // The error crosses threads inside the future and is thrown again by result().
        QVERIFY_THROWS_EXCEPTION(PreferenceLoadError, failed.result());
        auto retried = loader.loadPreferences();
        QVERIFY(zt::testing::await(retried));
        QVERIFY(retried.result() != nullptr);
        // Two reads show that the failed future was not kept and handed out again.
        QCOMPARE(backend->reads.load(), 2);
    }

    void damagedStoreIsKeptAsideAndTheConsoleStartsFromDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.json");
        // Both closing braces are missing, so the text is not valid JSON at all. That fails the
        // whole load, unlike a single bad entry in a readable file.
        const QByteArray damaged = "{\"ztravik.app.locale\": {\"string\": \"kk\"";
        writeAll(path, damaged);

        auto file = std::make_shared<PreferenceFile>(path);
        PreferenceLoader loader(file);
        // Declared outside the try block because it is filled in the handler, where the error is
        // at hand, and used after it.
        std::shared_ptr<PreferenceStore> store;
        auto loading = loader.loadPreferences();
        QVERIFY(zt::testing::await(loading));
        try {
            loading.result();
            QFAIL("a damaged store must not load");
        } catch (const PreferenceLoadError& e) {
            QCOMPARE(e.kind(), PreferenceLoadError::Kind::corrupt);
            store = loader.startFromDefaults(e);
        }
        QVERIFY(store->keys().isEmpty());
        QVERIFY(store->setString("app.locale", "en"));

        // The damaged file gets a new name that starts with prefs.json.damaged-, and its bytes
        // must be unchanged so that they can still be recovered.
        const QStringList kept = QDir(dir.path()).entryList({"prefs.json.damaged-*"});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readAll(dir.filePath(kept.first())), damaged);
        // Shows that the new store saves to the original path once the damaged file is out of the
        // way.
        QCOMPARE(loadFrom(path)->getString("app.locale"), QString("en"));
    }

    void storeThatCannotBeMovedAsideIsNeverOverwritten()
    {
        auto backend = std::make_shared<GatedBackend>();
        // With the move refused, saving would replace the only copy of the old preferences, so the
        // store has to stay in memory.
        backend->movable = false;
        PreferenceLoader loader(backend);
        auto store = loader.startFromDefaults(
            PreferenceLoadError(PreferenceLoadError::Kind::unreadable, QStringLiteral("denied")));
        QVERIFY(!store->isPersistent());
        // The backend's write() would return true, so this false comes from the store declining to
        // save. The value is still kept for this session, as the next check shows.
        QVERIFY(!store->setString("app.locale", "kk"));
        QCOMPARE(store->getString("app.locale"), QString("kk"));
    }

    void unreadableFileIsReported()
    {
        // A folder where the file should be: unreadable even for root.
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.json");
        QVERIFY(QDir().mkpath(path));
        try {
            // Called without a loader, so the error is thrown straight from read(). A folder in
            // the way is reported, whereas a missing file is simply an empty store.
            PreferenceFile(path).read();
            QFAIL("must not read");
        } catch (const PreferenceLoadError& e) {
            QCOMPARE(e.kind(), PreferenceLoadError::Kind::unreadable);
        }
    }
};

ZT_TEST_MAIN(PreferenceStoreTest)
#include "PreferenceStoreTest.moc"
