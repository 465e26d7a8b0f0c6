/*
 * Runs the journal's notifier against the service double with its own data, from loading pages to
 * saving an export on disk. The signed-in console gets a fake save dialog through a provider
 * override, and that dialog returns a path inside a temporary folder. One test follows the paging,
 * the other saves each export format and inspects the resulting file. Loads are asynchronous, so
 * the state is read after settled() has seen the loading flag fall.
 */
#include "app/platform/PlatformProviders.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "support/Await.h"
#include "support/FakeFileSaveDialog.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"
#include "support/ZipEntries.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;

namespace journal_double_road_test {

// The journal of the double as it stands, with nothing canned: what a newcomer sees on the
// first opening, and each export saved as the service words it.
struct DemoJournal
{
    DemoJournal()
        : console(SignedInOptions{.login = kHeadOfOperators,
                                  .overrides = {fileSaveDialogProvider.overrideWithValue(dialog)}})
    {
    }

    JournalFilterNotifier& journal() { return console.scope->notifier(journalFilterProvider); }
    const JournalState& state() { return console.scope->read(journalFilterProvider); }
    bool settled()
    {
        return awaitUntil([this] { return !state().loading; });
    }

    // The order of these members matters. The constructor passes the dialog into the console's
    // overrides, and members are initialised in the order they are declared, so the dialog must
    // stand before the console. The console is also destroyed first, while the folder still
    // exists.
    std::shared_ptr<FakeFileSaveDialog> dialog = std::make_shared<FakeFileSaveDialog>();
    QTemporaryDir folder;
    SignedIn console;
};

// A file that cannot be opened reads as empty, and empty bytes fail the check of each format
// below, so a missing export does not go unnoticed.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace journal_double_road_test

using namespace journal_double_road_test;

class JournalDoubleRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first page holds the newest entries, newest first; the next page continues below them
    // without repeating one.
    void theFirstPagesComeNewestFirst()
    {
        DemoJournal d;
        d.journal().reloadJournal();
        QVERIFY(d.settled());
        QCOMPARE(d.state().error, std::nullopt);
        // Kept by value because the next load replaces the state, and the size of the first page
        // is needed for comparison afterwards.
        const JournalEntries first = d.state().events;
        QVERIFY(first.size() > 0);
        // Guards the second half of the test: with a single page there would be nothing further to
        // load.
        QVERIFY(d.state().totalPages > 1);
        QCOMPARE(d.state().page, 1);

        d.journal().loadMoreJournal();
        QVERIFY(d.settled());
        QCOMPARE(d.state().page, 2);
        const QList<JournalEvent> all = d.state().events.toList();
        QVERIFY(all.size() > first.size());
        QSet<QString> ids;
        std::optional<QDateTime> previous;
        // Walks both pages as one list, so the seam between them is held to the same rules as the
        // rest: no id twice and no entry later than the one above it. Equal times are allowed.
        for (const JournalEvent& entry : all) {
            QVERIFY2(!ids.contains(entry.id), qPrintable(entry.id));
            ids.insert(entry.id);
            // An entry without a readable time is skipped and leaves the previous time in place,
            // so the entries on either side of it are still compared with each other.
            const std::optional<QDateTime> at = entry.eventAt();
            if (!at)
                continue;
            if (previous)
                QVERIFY2(*at <= *previous, qPrintable(entry.id));
            previous = at;
        }
    }

    // Each format is saved under the service's own name, and is the kind of file it says.
    void eachFormatIsSavedAsTheServiceSendsIt_data()
    {
        QTest::addColumn<JournalExportFormat>("format");
        QTest::addColumn<QString>("extension");
        // The rows come from the enumeration itself, so a newly added format is tested without
        // touching the table. It would land in the last branch below, which expects a ZIP
        // container.
        for (JournalExportFormat format : enumValues<JournalExportFormat>())
            QTest::newRow(qPrintable(journalExportCode(format)))
                << format << journalExportExtension(format);
    }
    void eachFormatIsSavedAsTheServiceSendsIt()
    {
        QFETCH(JournalExportFormat, format);
        QFETCH(QString, extension);
        DemoJournal d;
        d.journal().reloadJournal();
        QVERIFY(d.settled());
        const QString path = d.folder.filePath(QStringLiteral("saved.") + extension);
        // The answer has to be in place before the export starts, as the dialog is asked during
        // the save.
        d.dialog->answers = {path};
        const auto saved = d.journal().saveJournalExport(format);
        QVERIFY(await(saved));
        QCOMPARE(saved.result(), std::nullopt);
        QCOMPARE(d.dialog->calls.size(), 1);
        const QString proposed = d.dialog->calls.first().proposedName;
        // Only the two ends of the proposed name are compared; whatever stands between the prefix
        // and the extension is left open.
        QVERIFY2(proposed.startsWith(QStringLiteral("Журнал событий ")) &&
                     proposed.endsWith(u'.' + extension),
                 qPrintable(proposed));

        const QByteArray bytes = fileBytes(path);
        // The state holds just the page loaded so far, so this is a lower bound. With 20 entries
        // loaded, the file needs at least 21 line breaks, the extra one coming from the header.
        if (extension == u"csv") {
            // One line per entry of the filter besides the header.
            QVERIFY(bytes.count('\n') > d.state().events.size());
        } else if (extension == u"pdf") {
            QVERIFY(bytes.startsWith("%PDF-"));
            // Trimming drops a line break after the end marker, which PDF writers commonly add.
            QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        } else {
            // The xlsx and docx formats are both ZIP packages, so they start with the signature of
            // a ZIP entry. A plain ZIP would pass that too, hence the look for the content types
            // part that each Office Open XML package must have.
            QVERIFY(bytes.startsWith("PK\x03\x04"));
            QVERIFY(zipEntryNames(path).contains(QStringLiteral("[Content_Types].xml")));
        }
    }
};

ZT_TEST_MAIN(JournalDoubleRoadTest)
#include "JournalDoubleRoadTest.moc"
