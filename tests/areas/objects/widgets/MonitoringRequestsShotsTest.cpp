// The requests of each request category on the objects page, each with the "Loading…" row of a
// further page at its end; the approval's question for a removal and for a take-over; the reject
// dialog with a reason typed; the snack bars of a decision taken and of one refused. In Russian,
// Kazakh and English, at 1280×800 and in the smallest window; each is checked to fit. With SHOTS
// naming a folder, each is also written there as requests-<shot>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       MonitoringRequestsShotsTest
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/texts/ObjectListTexts.h"
#include "areas/objects/widgets/MonitoringRequestsView.h"
#include "areas/objects/widgets/ObjectsSectionPage.h"
#include "areas/objects/widgets/ObjectsTablePanel.h"
#include "areas/objects/widgets/RejectRequestDialog.h"
#include "devserver/CannedReply.h"
#include "kit/components/ConfirmActionDialog.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/SnackBar.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QListView>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace requestsshots {

QString categoryOf(const QString& shot)
{
    if (shot == "users" || shot == "approve-takeover")
        return QStringLiteral("REQUEST_USERS");
    if (shot == "removal" || shot == "approve-removal")
        return QStringLiteral("REQUEST_REMOVAL");
    if (shot == "deletion")
        return QStringLiteral("REQUEST_DELETION");
    return QStringLiteral("REQUEST_INSTALLERS");
}

} // namespace requestsshots

using namespace requestsshots;

class MonitoringRequestsShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theView_data()
    {
        addShotRowsNamed({"installers", "users", "removal", "deletion", "approve-removal",
                          "approve-takeover", "reject", "snack-taken", "snack-refused"});
    }
    void theView()
    {
        QFETCH(QString, what);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        SignedIn session;
        ObjectsListNotifier& objects = session.scope->notifier(objectsListProvider);
        QVERIFY(await(objects.setObjectsFilter(categoryOf(what))));
        QVERIFY(awaitUntil([&] { return !session.scope->read(objectsListProvider).busy(); }));

        QWidget window;
        paintAsPage(window);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* page = new ObjectsSectionPage(*session.scope, std::nullopt, std::nullopt, &window);
        column->addWidget(page);
        window.resize(size);
        window.show();
        QVERIFY(awaitUntil([&] { return page->tablePanel()->requestsView() != nullptr; }));
        MonitoringRequestsView* view = page->tablePanel()->requestsView();
        QVERIFY(awaitUntil([&] { return view->model()->rowCount() > 0; }));
        QTest::qWait(50);
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*view, window));
        // A copy: the list state is replaced as it changes.
        const auto state = [&] { return session.scope->read(objectsListProvider); };
        const MonitoringRequest first = state().requests.first();

        if (what == "installers" || what == "users" || what == "removal" || what == "deletion") {
            // As while a further page loads, scrolled to the end.
            // A further page that does not come: the engineers' category has one, and its
            // "Loading…" row stays; the others have none, so the row is put there as it would be.
            session.service.server().enqueue("POST", "/api/v1/monitoring-request/filter",
                                             dev::CannedReply::hang());
            for (int round = 0; round < 2; ++round) {
                if (!state().loadingMore)
                    view->showRequests(state().filter, state().requests, false, true);
                QTest::qWait(50);
                view->view()->scrollToBottom();
                QTest::qWait(50);
            }
            QCOMPARE(view->rowTexts().last(), ObjectListTexts::loading());
        } else if (what.startsWith("approve")) {
            view->confirmApproveRequest(first);
            QVERIFY(
                awaitUntil([&] { return !childrenOf<ConfirmActionDialog>(&window).isEmpty(); }));
            QVERIFY(fitsIn(*childrenOf<ConfirmActionDialog>(&window).first()->card(), window));
        } else if (what == "reject") {
            view->rejectRequestWithReason(first);
            QVERIFY(
                awaitUntil([&] { return !childrenOf<RejectRequestDialog>(&window).isEmpty(); }));
            RejectRequestDialog* dialog = childrenOf<RejectRequestDialog>(&window).first();
            dialog->reasonField()->setPlainText(
                QStringLiteral("Объект вне зоны обслуживания нашей компании"));
            QTest::qWait(30);
            QVERIFY(fitsIn(*dialog->card(), window));
        } else {
            const QString id = what == "snack-taken" ? QStringLiteral("mr-2") : "mr-3";
            MonitoringRequest decided;
            for (const MonitoringRequest& request : state().requests) {
                if (request.id == id)
                    decided = request;
            }
            QFuture<void> done = view->confirmApproveRequest(decided);
            QVERIFY(
                awaitUntil([&] { return !childrenOf<ConfirmActionDialog>(&window).isEmpty(); }));
            childrenOf<ConfirmActionDialog>(&window).first()->actionButtons().at(1)->press();
            QVERIFY(await(done));
            SnackBar* snack =
                SnackBarMessenger::of(&window, session.scope->read(timeSourceProvider)).current();
            QVERIFY(snack);
            QTest::qWait(50);
            QVERIFY(fitsIn(*snack, window));
        }
        QTest::qWait(50);
        const QPixmap shot = window.grab();
        setCurrentTexts(AppTextsRu);
        QVERIFY(saveShot(shot, QStringLiteral("requests-%1-%2-%3").arg(what, variant, lang)));
    }
};

ZT_WIDGET_TEST_MAIN(MonitoringRequestsShotsTest)
#include "MonitoringRequestsShotsTest.moc"
