/*
 * Runs the journal export from the request to the saved file against a server double and a fake
 * save dialog, and checks on their own the functions that clean the proposed file name and word
 * the failures. An Exporting fixes the server's reply when it is built; a test then queues the
 * paths the dialog will answer with and starts the export. The request goes out first, the dialog
 * opens once a file has come, and the bytes are written to the chosen path. The export ends with
 * no value on success and with a message for the user otherwise, and the exporting flag is down
 * again in both cases.
 */
#include "app/platform/PlatformProviders.h"
#include "areas/journal/ContentDispositionFileName.h"
#include "areas/journal/JournalExportMessages.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "support/Await.h"
#include "support/FakeFileSaveDialog.h"
#include "support/JsonTesting.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace journal_export_test {

const QString kExportRoute = QStringLiteral("/api/v1/journal/filter/export");
// The messages are compared whole, so a change of wording in the export has to be made here as
// well.
const QString kExportDenied = QStringLiteral("Нет доступа: выгрузка журнала событий запрещена.");
const QString kExportFailed = QStringLiteral("Не удалось выгрузить журнал");
const QString kExportNotSaved =
    QStringLiteral("Не удалось сохранить файл. Проверьте папку и права на запись.");

// A console signed in on the double with a save dialog the test answers and a folder to save
// in; the double's export answers with reply.
struct Exporting
{
    explicit Exporting(CannedReply reply)
        : console(SignedInOptions{.overrides = {fileSaveDialogProvider.overrideWithValue(dialog)}})
    {
        // The handler keeps its own copy of the reply and gives it to every request, so one
        // Exporting can run several exports in a row.
        console.service.server().route("POST", kExportRoute,
                                       [reply](const dev::ReceivedRequest&) { return reply; });
    }

    JournalFilterNotifier& journal() { return console.scope->notifier(journalFilterProvider); }
    // Reads the scope anew on each call, so a check made after an await sees the state as it is
    // then.
    const JournalState& state() { return console.scope->read(journalFilterProvider); }
    QString path(const QString& name) const { return folder.filePath(name); }
    // Runs one export to its end and gives its message.
    std::optional<QString> run(JournalExportFormat format)
    {
        const auto saved = journal().saveJournalExport(format);
        // The result is asked for only once await reports the end. A hanging export stops the
        // whole test program here, because this helper has no way to fail just the calling slot.
        if (!await(saved))
            qFatal("the export did not end");
        return saved.result();
    }

    // Has to stay above console: members are initialised in the order of declaration, and the
    // initialiser of console hands this dialog to the override. Console is also destroyed before
    // the folder, so the folder outlives the signed-in scope.
    std::shared_ptr<FakeFileSaveDialog> dialog = std::make_shared<FakeFileSaveDialog>();
    QTemporaryDir folder;
    SignedIn console;
};

QByteArray savedBytes(const QString& path)
{
    QFile file(path);
    // A file that is missing or cannot be opened gives a marker text, so it cannot be mistaken for
    // an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Lets a test make the disk refuse bytes past a size, as a full disk does: the process's file
// size limit, which binds every user, with the signal it raises ignored so that the write fails
// instead.
struct FileSizeLimit
{
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The old limits are read first because the new ones are copied from them. Only the soft
        // limit is lowered; the hard limit stays, so the destructor can raise the soft one again
        // without special rights.
        getrlimit(RLIMIT_FSIZE, &old);
        // Must come before the limit is lowered: by default SIGXFSZ ends the process. Once it is
        // ignored, a write past the limit fails with an error that the export can report.
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit is lifted while the signal is still ignored, and then
        // the former handler returns.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
    }
    rlimit old{};
    void (*previous)(int) = nullptr;
};

} // namespace journal_export_test

using namespace journal_export_test;

class JournalExportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theProposedNameIsMadeSafe_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("name");
        // A null QByteArray stands for a reply without the header; the test turns it into
        // std::nullopt.
        QTest::newRow("no header") << QByteArray() << "journal.csv";
        // The starred form is preferred even though it comes second. Its escapes are decoded as
        // UTF-8, two bytes to a Cyrillic letter: %D0%B6 gives "ж".
        QTest::newRow("the starred form wins")
            << QByteArray("attachment; filename=\"journal.csv\"; "
                          "filename*=UTF-8''%D0%B6%D1%83%D1%80%D0%BD%D0%B0%D0%BB.csv")
            << "журнал.csv";
        QTest::newRow("a charset in lower case")
            << QByteArray("attachment; filename*=utf-8''log%20May.xlsx") << "log May.xlsx";
        // Quotes are taken off first, then the blanks inside them.
        QTest::newRow("plain, quoted, with blanks")
            << QByteArray("attachment; filename=\"  events.pdf  \"") << "events.pdf";
        QTest::newRow("plain, bare")
            << QByteArray("attachment; filename=events.docx") << "events.docx";
        QTest::newRow("no name in it") << QByteArray("inline") << "journal.csv";
        QTest::newRow("climbing folders")
            << QByteArray("attachment; filename=\"../../etc/passwd\"") << "passwd";
        // Folders have to be cut after decoding. As sent, the value holds no slash; decoded it is
        // "../../.bashrc", of which the last part remains. The leading dot of a hidden file is
        // kept.
        QTest::newRow("climbing folders, encoded")
            << QByteArray("attachment; filename*=UTF-8''..%2F..%2F.bashrc") << ".bashrc";
        // A backslash separates folders too, whatever system the console runs on, and is not taken
        // as an escape inside the quotes.
        QTest::newRow("a Windows path")
            << QByteArray("attachment; filename=\"C:\\Windows\\evil.csv\"") << "evil.csv";
        // Control characters are dropped, not replaced: %0D, %0A and %07 vanish and "a", "b" and
        // ".csv" close up.
        QTest::newRow("control characters")
            << QByteArray("attachment; filename*=UTF-8''a%0D%0Ab%07.csv") << "ab.csv";
        QTest::newRow("nothing after the last folder")
            << QByteArray("attachment; filename=\"logs/\"") << "journal.csv";
        // "." and ".." name folders, not files, so the fallback name takes their place, as it does
        // when nothing is left after the cleaning.
        QTest::newRow("two dots") << QByteArray("attachment; filename=\"..\"") << "journal.csv";
        QTest::newRow("one dot, encoded")
            << QByteArray("attachment; filename*=UTF-8''%2E") << "journal.csv";
        QTest::newRow("control characters only")
            << QByteArray("attachment; filename*=UTF-8''%01%02") << "journal.csv";
        // An escape needs two hex digits. Neither %ZZ nor "%4." has them, so both stay in the name
        // and the rest is still read.
        QTest::newRow("broken escapes stay as written")
            << QByteArray("attachment; filename*=UTF-8''a%ZZ%4.csv") << "a%ZZ%4.csv";
        // Bytes that form no UTF-8 become one replacement character each, so the name stays usable
        // and keeps its extension.
        QTest::newRow("decoded bytes that are not UTF-8")
            << QByteArray("attachment; filename*=UTF-8''%FF%FEx.csv") << "\uFFFD\uFFFDx.csv";
        QTest::newRow("raw bytes that are not UTF-8")
            << QByteArray("attachment; filename=\"\xff\xfex.csv\"") << "\uFFFD\uFFFDx.csv";
    }
    void theProposedNameIsMadeSafe()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, name);
        // Tests isNull, not isEmpty, so that a header that is absent stays distinct from one that
        // is present but empty.
        const std::optional<QByteArray> given =
            header.isNull() ? std::nullopt : std::optional<QByteArray>(header);
        QCOMPARE(parseContentDispositionFileName(given, "journal.csv"), name);
    }

    void aVeryLongNameIsCutKeepingItsExtension()
    {
        // The name is 10004 characters long, so the cut must fall in the part before ".csv" to fit
        // the limit of 120 and still keep the extension.
        const QByteArray header = "attachment; filename=\"" + QByteArray(10000, 'a') + ".csv\"";
        const QString name = parseContentDispositionFileName(header, "journal.csv");
        QVERIFY(name.size() <= 120);
        QVERIFY(name.startsWith("aaaa"));
        QVERIFY(name.endsWith(".csv"));
    }

    // Each format asks with its code and the filter of the moment without paging, proposes the
    // service's name in the save dialog and writes the bytes where the user chose.
    void eachFormatIsSavedUnderTheProposedName_data()
    {
        QTest::addColumn<JournalExportFormat>("format");
        QTest::addColumn<QByteArray>("disposition");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("xlsx") << JournalExportFormat::xlsx
                              << QByteArray("attachment; filename=\"j.xlsx\"") << "j.xlsx";
        // Without the header the name is "journal" with the extension of the format, as the docx
        // row shows too.
        QTest::newRow("csv, no header")
            << JournalExportFormat::csv << QByteArray() << "journal.csv";
        QTest::newRow("pdf") << JournalExportFormat::pdf
                             << QByteArray("attachment; filename=\"x.pdf\"; "
                                           "filename*=UTF-8''%D0%96.pdf")
                             << "Ж.pdf";
        QTest::newRow("docx, no header")
            << JournalExportFormat::docx << QByteArray() << "journal.docx";
    }
    void eachFormatIsSavedUnderTheProposedName()
    {
        QFETCH(JournalExportFormat, format);
        QFETCH(QByteArray, disposition);
        QFETCH(QString, proposed);
        CannedReply reply = CannedReply::text(200, "file bytes", "application/octet-stream");
        if (!disposition.isNull())
            reply = reply.withHeader("Content-Disposition", disposition);
        Exporting e(reply);
        e.journal().setJournalObjectNumber("12");
        // The chosen name differs from the proposed one, so the check of the bytes proves that the
        // user's choice decides where they go.
        e.dialog->answers = {e.path("saved.out")};
        const auto saved = e.journal().saveJournalExport(format);
        // The flag is up as soon as the call returns, before any reply is awaited.
        QVERIFY(e.state().exporting);
        // Changed while the export runs: the export keeps the filter it started with.
        e.journal().setJournalObjectNumber("99");
        QVERIFY(await(saved));
        // No value means success: there is nothing to tell the user.
        QCOMPARE(saved.result(), std::nullopt);
        QVERIFY(!e.state().exporting);
        QCOMPARE(savedBytes(e.path("saved.out")), QByteArray("file bytes"));
        QCOMPARE(e.dialog->calls.size(), 1);
        QCOMPARE(e.dialog->calls.first().title, QString("Сохранить журнал"));
        QCOMPARE(e.dialog->calls.first().proposedName, proposed);
        QCOMPARE(e.dialog->calls.first().extension, journalExportExtension(format));
        const QList<dev::ReceivedRequest> asked =
            e.console.service.requestsTo("journal/filter/export");
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().query.queryItemValue("format"), journalExportCode(format));
        const QJsonObject body = asked.first().json().toObject();
        QCOMPARE(body["hubNumber"].toString(), QString("12"));
        // Paging belongs to the list on screen, so the export leaves it out. No event code was
        // chosen, so that key is left out as well instead of being sent empty.
        QVERIFY(!body.contains("page") && !body.contains("size") && !body.contains("eventCodes"));
    }

    // The message of each outcome, in the order the failures are told apart; only the
    // access-denied ones make the privileges be read again.
    void eachOutcomeHasItsMessage_data()
    {
        QTest::addColumn<QVariant>("reply");
        // Whether the dialog chooses a path.
        QTest::addColumn<bool>("chooses");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("denial");
        QTest::addColumn<QString>("logged");
        // The column is a QVariant, so each reply is wrapped here and unwrapped with
        // value<CannedReply>() in the test.
        const auto reply = [](const CannedReply& r) { return QVariant::fromValue(r); };
        QTest::newRow("403") << reply(CannedReply::json(
                                    403, QJsonObject{{"message", "no EXPORT right"}}))
                             << true << kExportDenied << true
                             << "✗ 403 journal export :: no EXPORT right";
        // The line break in the service's reason becomes a blank, so one failure stays one log
        // line.
        QTest::newRow("404, its reason logged")
            << reply(CannedReply::json(404, QJsonObject{{"message", "gone\nforged line"}})) << true
            << kExportFailed << false << "✗ 404 journal export :: gone forged line";
        // An empty last column means that the log is not checked for the row.
        QTest::newRow("400 without a body")
            << reply(CannedReply::text(400, "")) << true << kExportFailed << false << "";
        QTest::newRow("a server error")
            << reply(CannedReply::text(500, "boom")) << true
            << "Сервер отвечает ошибкой. Попробуйте позже." << false << "";
        // No path is queued for the dialog, which stands for the user closing it. The cancelled
        // export still gives a message, but not one that counts as a denial.
        QTest::newRow("the dialog closed")
            << reply(CannedReply::text(200, "x")) << false << "Экспорт отменён" << false << "";
    }
    void eachOutcomeHasItsMessage()
    {
        QFETCH(QVariant, reply);
        QFETCH(bool, chooses);
        QFETCH(QString, message);
        QFETCH(bool, denial);
        QFETCH(QString, logged);
        LogRecorder log;
        Exporting e(reply.value<CannedReply>());
        if (chooses)
            e.dialog->answers = {e.path("out.csv")};
        QCOMPARE(e.run(JournalExportFormat::csv), std::optional<QString>(message));
        QCOMPARE(isJournalExportDenial(message), denial);
        QVERIFY(!e.state().exporting);
        // No row here may leave a file behind, including those where a path was ready for the
        // dialog.
        QVERIFY(!QFile::exists(e.path("out.csv")));
        // The dialog opens only once the file has come.
        QCOMPARE(e.dialog->calls.size(), reply.value<CannedReply>().status < 400 ? 1 : 0);
        if (!logged.isEmpty())
            QVERIFY2(log.lines.contains(logged), qPrintable(log.lines.join('\n')));
    }

    // A write that fails leaves the file being replaced as it was and says so.
    void aFailedWriteKeepsTheOldFile()
    {
        // The body is 65536 bytes against the limit of 4096 set below, so the write is bound to
        // fail part of the way.
        Exporting e(CannedReply::text(200, QByteArray(64 * 1024, 'n')));
        const QString target = e.path("journal.csv");
        {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old journal");
        }
        // One answer for each of the two exports: first the file that already exists, then a path
        // in a folder that does not.
        e.dialog->answers = {target, e.path("no-such-folder/journal.csv")};
        std::optional<QString> message;
        {
            // The limit binds the whole process, so it is held for the first export alone. The
            // message is carried out of the block and compared after the limit is lifted, and the
            // second export can then fail only because of its folder.
            FileSizeLimit full(4096);
            const auto saved = e.journal().saveJournalExport(JournalExportFormat::csv);
            QVERIFY(await(saved));
            message = saved.result();
        }
        QCOMPARE(message, std::optional<QString>(kExportNotSaved));
        QCOMPARE(savedBytes(target), QByteArray("old journal"));
        // Nothing else may remain in the folder, such as a half-written temporary file.
        QCOMPARE(QDir(e.folder.path()).entryList(QDir::Files), QStringList{"journal.csv"});
        QCOMPARE(e.run(JournalExportFormat::csv), std::optional<QString>(kExportNotSaved));
        QVERIFY(!e.state().exporting);
    }

    void otherFailuresAreToldByTheirText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("denial");
        QTest::newRow("the denial") << kExportDenied << true;
        // Denial is wider than the export's own message: this wording counts too, and so does "нет
        // доступа" in any case within a longer text.
        QTest::newRow("insufficient rights") << "Недостаточно прав для этого действия." << true;
        QTest::newRow("any text saying no access") << "Ошибка: НЕТ ДОСТУПА к журналу" << true;
        QTest::newRow("the generic failure") << kExportFailed << false;
        QTest::newRow("cancelled") << "Экспорт отменён" << false;
    }
    void otherFailuresAreToldByTheirText()
    {
        QFETCH(QString, message);
        QFETCH(bool, denial);
        QCOMPARE(isJournalExportDenial(message), denial);
        // A failure of no known kind that says access was denied is told as the denial.
        const auto plain = std::make_exception_ptr(std::runtime_error(message.toStdString()));
        // Only texts with "нет доступа" are reworded as the denial. The row on insufficient rights
        // shows the difference: it counts as a denial above, yet both sides are false here.
        QCOMPARE(journalExportFailureText(plain) == kExportDenied,
                 message.toLower().contains("нет доступа"));
    }
};

ZT_TEST_MAIN(JournalExportTest)
#include "JournalExportTest.moc"
