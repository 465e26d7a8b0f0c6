/*
 * Checks that a preference can be put into the console's file without disturbing what is there,
 * and that the demo event codes survive that trip. Both tests write through seedConsolePreference
 * and read back through the console's own PreferenceFile and PreferenceStore, so the writer and
 * the reader have to agree on the format. Files live in temporary folders that vanish with the
 * test.
 */
#include "devserver/DemoConsolePreferences.h"
#include "app/prefs/PreferenceFile.h"
#include "app/prefs/PreferenceStore.h"
#include "areas/relay/store/CidCatalogStore.h"
#include "areas/relay/translation/BuiltInCidTables.h"
#include "areas/relay/translation/CidCodeSuggester.h"
#include "devserver/DemoEventCodes.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>

using namespace zt;

namespace demo_console_preferences_test {

// A file that cannot be opened reads as empty, the same as a file without content.
QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder must exist already. The file is closed on return, so the text is on disk for the next
// reader.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace demo_console_preferences_test

using namespace demo_console_preferences_test;

class DemoConsolePreferencesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A key the file has, or a file the console could not read, is left as it was; otherwise
    // the text joins what the file holds.
    void seedsOnlyWhatIsMissing_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("written");
        QTest::newRow("no file") << QByteArray() << true;
        QTest::newRow("other keys")
            << QByteArray(R"({"ztravik.app.locale": {"string": "kk"}})") << true;
        // The file spells the key with the prefix "ztravik.", while callers pass "demo.key"; this
        // row matches only if the seeding adds the prefix before it looks.
        QTest::newRow("the key already")
            << QByteArray(R"({"ztravik.demo.key": {"string": "[]"}})") << false;
        QTest::newRow("not the console's form") << QByteArray("not json") << false;
    }

    void seedsOnlyWhatIsMissing()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, written);
        QTemporaryDir folder;
        // In the "no file" row the config folder is missing too, so the seeding has to create it.
        const QString path = folder.filePath(QStringLiteral("config/preferences.json"));
        if (!before.isEmpty()) {
            QDir().mkpath(folder.filePath(QStringLiteral("config")));
            writeFile(path, before);
        }
        QCOMPARE(
            dev::seedConsolePreference(path, QStringLiteral("demo.key"), QStringLiteral("seeded")),
            written);
        if (!written) {
            // Compares bytes, so even a rewrite with the same meaning but other spacing would
            // fail.
            QCOMPARE(fileText(path), before);
            return;
        }
        // Reads the file anew, so the value checked is the one on disk.
        const PreferenceStore store(nullptr, PreferenceFile(path).read());
        QCOMPARE(store.getString(QStringLiteral("demo.key")), std::optional<QString>("seeded"));
        // Of the rows that get this far, just "other keys" starts with content, and its locale
        // must still be there.
        if (!before.isEmpty())
            QCOMPARE(store.getString(QStringLiteral("app.locale")), std::optional<QString>("kk"));
    }

    // The demo catalogue as the console reads it back, with codes the built-in rules do not
    // cover that the suggester has a rule for: the code rules panel has suggestions to show.
    void theDemoCatalogueReadsBackWithSuggestions()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("preferences.json"));
        const QJsonArray entries = dev::DemoEventCodes::demoEntries();
        // The array is stored as one compact JSON text, the form in which loadCatalogue() gets it
        // back from the store.
        QVERIFY(dev::seedConsolePreference(
            path, QStringLiteral("relay.cid.catalog"),
            QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact))));
        PreferenceStore store(nullptr, PreferenceFile(path).read());
        const QList<CidCatalogEntry> catalogue = CidCatalogStore(store).loadCatalogue();
        // Equal sizes mean the reader dropped no entry as malformed.
        QCOMPARE(catalogue.size(), entries.size());
        QStringList suggested;
        for (const CidCatalogEntry& entry : catalogue) {
            // A code counts if no built-in rule covers it and the suggester offers something; a
            // code with a built-in rule is skipped even if it would get a suggestion.
            if (!builtInRuleFor(entry.code) &&
                CidCodeSuggester::suggest(entry.code, entry.severity))
                suggested.append(entry.code);
        }
        QVERIFY2(suggested.size() >= 3, qPrintable(suggested.join(u',')));
    }
};

ZT_TEST_MAIN(DemoConsolePreferencesTest)
#include "DemoConsolePreferencesTest.moc"
