/*
 * Drives the bin page through its widgets against a service double and checks what it sends, shows
 * and keeps. OpenBin signs a user in, builds the page and supplies the helpers; each test opens
 * its own. A press changes the notifier's state at once while the reply arrives later through the
 * event loop, so tests check busy or loading right after the press and wait for the outcome with
 * awaitUntil. Results reach the list model, and messages become toasts on the window, after which
 * the state drops them. Call loaded() before looking up rows.
 */
#include "areas/objects/widgets/trash/TrashScreen.h"
#include "api/session/AuthNotifier.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/trash/TrashNotifier.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "areas/objects/widgets/trash/TrashListModel.h"
#include "areas/objects/widgets/trash/TrashRowDelegate.h"
#include "areas/objects/widgets/trash/TrashTableHeader.h"
#include "devserver/DemoObjectTrash.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/ListSearchToolbar.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtGui/QHelpEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QToolTip>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoObjectTrash;

namespace trashscreen {

const QString kBinOwner = QStringLiteral("bin-owner@zorvel.test");
// Tests append the device id and "/restore" to this prefix.
const QString kRestorePath = QStringLiteral("/api/v1/noda/objects/");

// The bin page open on the double for the owner of both demo companies, in English.
struct OpenBin
{
    // Members are destroyed in reverse order, so the window and the page inside it go before the
    // session whose scope the page uses. Keep the session first.
    SignedIn session;
    QWidget window;
    // Owned by the window as its Qt parent.
    TrashScreen* screen = nullptr;

    // The session is built before the constructor's body, so whatever prepare sets up on the
    // double is in place before the page sends its first request.
    explicit OpenBin(std::function<void(ServiceDouble&)> prepare = {})
        : session(SignedInOptions{.login = kBinOwner, .prepare = [prepare](ServiceDouble& service) {
                                      // A copy, so the demo owner's own account stays as it was.
                                      auto owner = *service.service().account(kOwner);
                                      owner.login = kBinOwner;
                                      owner.userId = QStringLiteral("u-1192");
                                      owner.secondFactorCode.clear();
                                      service.service().addAccount(owner);
                                      if (prepare)
                                          prepare(service);
                                  }})
    {
        // Set before the page is created, so texts taken while it is being built are English too.
        setCurrentTexts(AppTextsEn);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        screen = new TrashScreen(*session.scope, &window);
        column->addWidget(screen);
        // A fixed size of 1126 by 708 keeps the row rectangles that the mouse tests aim at the
        // same from run to run.
        window.resize(1366 - 240, 768 - 60);
        window.show();
    }
    // Runs even when a failed check returns early from a test, so Russian is restored for the next
    // one.
    ~OpenBin() { setCurrentTexts(AppTextsRu); }

    const TrashState& state() const { return session.scope->read(trashProvider); }
    DemoObjectTrash& demo() { return session.service.service().area<DemoObjectTrash>(); }
    // The cast holds only while the list shows this model directly, with no proxy in between.
    auto* model() const { return static_cast<TrashListModel*>(screen->list()->model()); }
    // Not loading is also true before a load has begun, so a request must have been seen first.
    // After the first load that part already holds, and a later call waits just for loading to
    // end. A refused load counts as loaded too.
    bool loaded()
    {
        return awaitUntil([this] {
            return !session.service.requestsTo("noda/objects/trash").isEmpty() && !state().loading;
        });
    }
    // Gives -1 when the device is not in the list, which tests use to see that a row has gone.
    // Rows shift when one leaves, so look the index up again after a reload.
    int rowOf(const QString& device) const
    {
        for (int row = 0; row < model()->rowCount(); ++row) {
            if (model()->entryAt(row).deviceId == device)
                return row;
        }
        return -1;
    }
    QRect rowRect(int row) const { return screen->list()->visualRect(model()->index(row)); }
    // The item's rectangle includes the gap below the row, so the gap is taken off before asking
    // the delegate where its button is. The click goes to the viewport because visualRect is in
    // its coordinates.
    void pressRestore(int row)
    {
        const QRect button = TrashRowDelegate::buttonRect(
            rowRect(row).adjusted(0, 0, 0, -TrashRowDelegate::kRowGap));
        QTest::mouseClick(screen->list()->viewport(), Qt::LeftButton, {}, button.center());
    }
    // Counts over the whole session and for whichever device, so a stray request for another row
    // shows up as well.
    qsizetype restoresSent()
    {
        qsizetype sent = 0;
        for (const auto& request : session.service.server().received())
            sent += request.method == "POST" && request.path.endsWith("/restore");
        return sent;
    }
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts.append(toast->card()->text());
        return texts;
    }
    // Sets the text in one step: the page sees one change, not one per letter.
    void search(const QString& text)
    {
        screen->toolbar()->openSearch();
        screen->toolbar()->field()->setText(text);
    }
};

} // namespace trashscreen

using namespace trashscreen;

class TrashScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsTheBinWhenItOpens()
    {
        OpenBin open;
        // Waits because the load need not have begun by the time the constructor returns.
        QVERIFY(awaitUntil([&] { return open.state().loading; }));
        // With no rows yet, the placeholder tells of the load; whileALoadRunsTheRowsStay covers
        // the case with rows.
        QCOMPARE(open.screen->placeholder(), "Loading…");
        QVERIFY(!open.screen->refreshButton()->isActive());
        QVERIFY(open.loaded());
        QVERIFY(open.screen->refreshButton()->isActive());
        QCOMPARE(open.screen->placeholder(), "");
        QCOMPARE(open.model()->rowCount(), 6);
        QCOMPARE(open.screen->header()->titles(),
                 (QStringList{"NUMBER", "OBJECT NAME", "ADDRESS", "DELETED", "LEFT"}));
        QCOMPARE(open.screen->sidePanel()->width(), 320);
        // The filter column's counts come with the objects list.
        QVERIFY(awaitUntil(
            [&] { return !open.session.scope->read(objectsListProvider).items.isEmpty(); }));
    }

    void theEmptyTextsSayWhy_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("emptyBin");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("rows");
        QTest::newRow("an empty bin") << "" << true << "The bin is empty." << 0;
        // An empty bin is named as such even during a search, so the user is not told that the
        // filter is to blame.
        QTest::newRow("a search in an empty bin") << "ab" << true << "The bin is empty." << 0;
        // This bin has entries, so the text speaks of the filter.
        QTest::newRow("a search that removes all")
            << "zzz" << false << "No objects loaded for this filter" << 0;
        QTest::newRow("blanks keep all") << "   " << false << "" << 6;
        QTest::newRow("a number") << "5001" << false << "" << 1;
        QTest::newRow("Kazakh letters in capitals") << "ҚҰЛПЫНАЙ" << false << "" << 1;
    }
    void theEmptyTextsSayWhy()
    {
        QFETCH(QString, query);
        QFETCH(bool, emptyBin);
        QFETCH(QString, shown);
        QFETCH(int, rows);
        // Emptied during preparation, so the first load already finds nothing.
        OpenBin open([emptyBin](ServiceDouble& service) {
            if (emptyBin)
                service.service().area<DemoObjectTrash>().setEntries("c-100", {});
        });
        QVERIFY(open.loaded());
        open.search(query);
        // Checked without waiting: the filter works on the loaded entries as soon as the text
        // changes.
        QCOMPARE(open.screen->placeholder(), shown);
        // A row count of 0 is not compared here; the placeholder stands for it.
        if (rows > 0)
            QCOMPARE(open.model()->rowCount(), rows);
        // Searching asks the service nothing.
        QCOMPARE(open.session.service.requestsTo("noda/objects/trash").size(), 1);
    }

    void whileALoadRunsTheRowsStay()
    {
        OpenBin open;
        QVERIFY(open.loaded());
        // The queued reply brings the same entries, but late, which leaves time to look at the
        // page during the load.
        open.session.service.server().enqueue(
            "GET", "/api/v1/noda/objects/trash",
            CannedReply::envelope(open.demo().entries("c-100")).delayed(300));
        open.screen->refreshButton()->press();
        // Loading is set before press() returns, so no wait is needed.
        QVERIFY(open.state().loading);
        QCOMPARE(open.screen->placeholder(), "");
        QVERIFY(!open.screen->refreshButton()->isActive());
        // Inert while loading: a second press sends nothing.
        open.screen->refreshButton()->press();
        QVERIFY(open.loaded());
        // One request from opening the page and one from the first press.
        QCOMPARE(open.session.service.requestsTo("noda/objects/trash").size(), 2);
    }

    void aRefusedLoadSaysSoAndKeepsTheList()
    {
        OpenBin open;
        QVERIFY(open.loaded());
        // Set only after the first load, so there is a list to keep.
        open.demo().setRefusal(CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403));
        open.screen->refreshButton()->press();
        QVERIFY(awaitUntil([&] { return !open.state().loading; }));
        QCOMPARE(open.model()->rowCount(), 6);
        QCOMPARE(open.toasts(), QStringList{"Could not load the bin."});
        // The state lets go of the message once it has been shown, so it cannot be shown again.
        QVERIFY(awaitUntil([&] { return !open.state().message; }));
    }

    void aFirstLoadRefusedIsNoEmptyBin()
    {
        OpenBin open([](ServiceDouble& service) {
            service.service().area<DemoObjectTrash>().setRefusal(
                CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403));
        });
        // Passes although the load was refused, since loaded() looks at the request and the
        // loading flag, not at success.
        QVERIFY(open.loaded());
        // With nothing loaded yet, the failure takes the placeholder, because "The bin is empty."
        // would be a false statement.
        QCOMPARE(open.screen->placeholder(), "Could not load the bin.");
    }

    void restoringShowsItsMessageOnceAndReloads()
    {
        OpenBin open;
        QVERIFY(open.loaded());
        const int row = open.rowOf("n-501");
        QVERIFY(row >= 0);
        QVERIFY(open.model()->canRestore(row));
        open.pressRestore(row);
        // Two quick presses send one request.
        open.pressRestore(row);
        // Still busy here: no event loop has run to bring in the reply since the presses.
        QVERIFY(open.state().busy);
        // One restore at a time: while it runs, the other rows cannot be restored either.
        QVERIFY(!open.model()->canRestore(open.rowOf("n-502")));
        // Waits for the reload as well as the row's absence, so the counts below are taken when
        // everything has settled.
        QVERIFY(awaitUntil([&] { return open.rowOf("n-501") < 0 && !open.state().loading; }));
        QCOMPARE(open.restoresSent(), 1);
        QCOMPARE(open.toasts(), QStringList{"The object was restored."});
        QVERIFY(awaitUntil([&] { return !open.state().message; }));
        // Compared again after the state has dropped the message, since that change must not add a
        // second toast.
        QCOMPARE(open.toasts(), QStringList{"The object was restored."});
    }

    void anEntryThatCannotBeRestoredHasItsButtonInert_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("restorable false") << "n-503";
        // The flag arrives as a text and reads as false, the same rule the entry's own reading
        // test checks.
        QTest::newRow("restorable as a text") << "n-506";
    }
    void anEntryThatCannotBeRestoredHasItsButtonInert()
    {
        QFETCH(QString, device);
        OpenBin open;
        QVERIFY(open.loaded());
        const int row = open.rowOf(device);
        QVERIFY(!open.model()->canRestore(row));
        // Tries both ways in, the mouse and the direct call, so the refusal cannot rest on the
        // button alone.
        open.pressRestore(row);
        open.screen->restoreRow(row);
        // A request that is not sent gives nothing to wait for, so one gets a moment to appear
        // before the count.
        QTest::qWait(50);
        QCOMPARE(open.restoresSent(), 0);
        QVERIFY(!open.state().busy);
    }

    void aRefusedRestoreKeepsTheRow()
    {
        OpenBin open;
        QVERIFY(open.loaded());
        // Queued for this one path, so the 404 answers the restore of n-502.
        open.session.service.server().enqueue(
            "POST", kRestorePath + "n-502/restore",
            CannedReply::envelope(QJsonValue::Undefined, 404, "Not found", 404));
        open.pressRestore(open.rowOf("n-502"));
        // Busy is already set when the press returns, so this cannot pass before the reply.
        QVERIFY(awaitUntil([&] { return !open.state().busy; }));
        QCOMPARE(open.toasts(), QStringList{"Object not found."});
        QVERIFY(open.rowOf("n-502") >= 0);
    }

    void restoresFromTheKeyboard()
    {
        OpenBin open;
        QVERIFY(open.loaded());
        open.screen->list()->setFocus();
        // The first row is current without a key press, so one Down leads to the second, n-502.
        QCOMPARE(open.screen->list()->currentIndex().row(), 0);
        QTest::keyClick(open.screen->list(), Qt::Key_Down);
        QCOMPARE(open.model()->entryAt(open.screen->list()->currentIndex().row()).deviceId,
                 "n-502");
        // Return acts on the current row.
        QTest::keyClick(open.screen->list(), Qt::Key_Return);
        QVERIFY(awaitUntil([&] { return open.rowOf("n-502") < 0 && !open.state().busy; }));
        QCOMPARE(open.restoresSent(), 1);
    }

    void theNameShowsTheReason_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("toolTip");
        // Name and reason are the entry's own data, so they stay Russian in the English page.
        QTest::newRow("with a reason") << "n-501"
                                       << "Кафе «Арман»\nДоговор расторгнут клиентом";
        // "Unnamed" comes from the page's texts, and the blank reason adds no second line.
        QTest::newRow("a reason of blanks") << "n-505"
                                            << "Unnamed";
    }
    void theNameShowsTheReason()
    {
        QFETCH(QString, device);
        QFETCH(QString, toolTip);
        OpenBin open;
        QVERIFY(open.loaded());
        const QRect row = open.rowRect(open.rowOf(device));
        // Inside the name's column: past the number's 84 px.
        const QPoint inName(row.left() + 16 + 84 + 8 + 10, row.center().y());
        // The position is in the viewport's coordinates, so the event goes there; the global one
        // is where the tooltip is placed.
        QWidget* viewport = open.screen->list()->viewport();
        QHelpEvent help(QEvent::ToolTip, inName, viewport->mapToGlobal(inName));
        QApplication::sendEvent(viewport, &help);
        QVERIFY(awaitUntil([] { return QToolTip::isVisible(); }));
        // The tooltip is rich text. Line breaks are converted first, since removing the tags would
        // delete them as well.
        QCOMPARE(QToolTip::text().replace("<br>", "\n").remove(QRegularExpression("<[^>]*>")),
                 toolTip);
        // Hidden so that the next row's wait cannot be met by this tooltip and read its text.
        QToolTip::hideText();
    }

    // The next user never sees the previous company's bin.
    void aCompanySwitchEmptiesThePage()
    {
        OpenBin open;
        QVERIFY(open.loaded());
        // The old items must be gone by the time the switch completes, so the next check does not
        // wait.
        QVERIFY(await(open.session.scope->notifier(authProvider).switchCompany("c-200")));
        QVERIFY(open.state().items.isEmpty());
        // Either the loading text or that of an empty bin will do: what matters is that the page
        // no longer stands on the old rows.
        QVERIFY(awaitUntil([&] { return !open.screen->placeholder().isEmpty(); }));
    }
};

ZT_TEST_MAIN(TrashScreenTest)
#include "TrashScreenTest.moc"
