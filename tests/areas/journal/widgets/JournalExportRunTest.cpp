/*
 * Checks what an export run does to the screen and to the service once the user has picked a
 * format. Each test builds a frame whose double gives a fixed export reply and whose save dialog
 * gives prepared answers, then waits on the future that runJournalExport returns and reads the
 * toasts on the window. Re-reading of the privileges is seen only through the requests the double
 * received, so a count is taken before the run and compared after it.
 */
#include "areas/journal/widgets/JournalExportRun.h"
#include "api/access/Privileges.h"
#include "app/LocaleNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeFileSaveDialog.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace journal_export_run_test {

// The operator signed in, in English, with a panel shown and the save dialog faked; the
// double's export answers with reply.
struct ExportRunFrame : SignedIn
{
    // The dialog arrives as an argument because the base class is built before the members: the
    // override needs the pointer while saves does not exist yet. Both then share one object, so
    // answers set through saves reach the code under test.
    ExportRunFrame(const CannedReply& reply, std::shared_ptr<FakeFileSaveDialog> dialog =
                                                 std::make_shared<FakeFileSaveDialog>())
        : SignedIn(
              SignedInOptions{.overrides = {fileSaveDialogProvider.overrideWithValue(dialog)}}),
          saves(dialog)
    {
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        // The reply is captured by value, since the handler is called long after the constructor's
        // reference has ended.
        service.server().route("POST", "/api/v1/journal/filter/export",
                               [reply](const dev::ReceivedRequest&) { return reply; });
        window.resize(900, 700);
        // The panel has no layout to size it and is created before show(), so it becomes visible
        // together with the window.
        panel = new QWidget(&window);
        panel->resize(window.size());
        window.show();
    }
    ~ExportRunFrame()
    {
        // Runs in the destructor's body, while the members and the signed-in base still exist for
        // the widgets to use. Only direct children are listed, because deleting one also deletes
        // its descendants, which a recursive list would then delete a second time.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        // Objects released with deleteLater() go now rather than during the next row's test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    QStringList toasts() const
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(const_cast<QWidget*>(&window)))
            texts << toast->card()->text();
        return texts;
    }

    std::shared_ptr<FakeFileSaveDialog> saves;
    // Removed from disk with the frame, so each row starts with an empty folder.
    QTemporaryDir folder;
    QWidget window;
    QWidget* panel = nullptr;
};

} // namespace journal_export_run_test

using namespace journal_export_run_test;

class JournalExportRunTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The toast tells the outcome; only a denial reads the privileges again, so that the export
    // button follows the user's rights.
    void theToastTellsTheOutcome_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<bool>("chooses");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("reloadsPrivileges");
        QTest::newRow("saved") << QVariant::fromValue(CannedReply::text(200, "a;b")) << true
                               << "Log saved" << false;
        QTest::newRow("denied") << QVariant::fromValue(
                                       CannedReply::json(403, QJsonObject{{"message", "no"}}))
                                << true
                                << "Access denied: exporting the event log is not permitted."
                                << true;
        QTest::newRow("not found") << QVariant::fromValue(CannedReply::text(404, "")) << true
                                   << "Could not export the log" << false;
        // The reply would succeed here; only the dialog left without an answer makes the run end
        // as cancelled.
        QTest::newRow("cancelled") << QVariant::fromValue(CannedReply::text(200, "a;b")) << false
                                   << "Export cancelled" << false;
    }
    void theToastTellsTheOutcome()
    {
        QFETCH(QVariant, reply);
        QFETCH(bool, chooses);
        QFETCH(QString, toast);
        QFETCH(bool, reloadsPrivileges);
        ExportRunFrame frame(reply.value<CannedReply>());
        if (chooses)
            frame.saves->answers = {frame.folder.filePath("journal.csv")};
        // The first load of the privileges is behind us.
        QVERIFY(awaitUntil([&] { return frame.scope->read(privilegesProvider).loaded; }));
        // Gives late start-up requests time to arrive, so that they fall into the count taken next
        // and are not mistaken for a reload.
        QTest::qWait(50);
        const qsizetype before = frame.service.requestsTo("privileges/me").size();
        QVERIFY(await(runJournalExport(*frame.scope, JournalExportFormat::csv, frame.panel)));
        QCOMPARE(frame.toasts(), QStringList{toast});
        // Three of the rows expect no request, which can only be shown by giving an unwanted one
        // time to arrive.
        QTest::qWait(100);
        QCOMPARE(frame.service.requestsTo("privileges/me").size() > before, reloadsPrivileges);
    }

    void nothingIsToldOnceThePanelIsGone()
    {
        // The reply takes 200 ms, so the panel is hidden while the export is still under way.
        ExportRunFrame frame(CannedReply::text(200, "a;b").delayed(200));
        frame.saves->answers = {frame.folder.filePath("journal.csv")};
        const auto run = runJournalExport(*frame.scope, JournalExportFormat::csv, frame.panel);
        frame.panel->hide();
        QVERIFY(await(run));
        QCOMPARE(frame.toasts(), QStringList{});
        // Hiding the panel silences the toast but does not stop the export: the file is still
        // written.
        QVERIFY(QFile::exists(frame.folder.filePath("journal.csv")));
    }
};

ZT_TEST_MAIN(JournalExportRunTest)
#include "JournalExportRunTest.moc"
