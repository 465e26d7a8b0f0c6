/*
 * Drives the monitoring requests list through a signed-in console and a local server double, and
 * checks what the user sees, what is sent and what remains in the list. Most tests build a fixture
 * that queues a canned page if one is given, loads a category through the objects notifier and
 * only then creates the view over the loaded state. Replies have to be queued before the action
 * that requests them, because the double answers as soon as it is asked. Decisions run as futures
 * that wait on a dialog, so a test starts one, answers its dialog, and then awaits the result.
 * Delayed replies hold a request open long enough to check the states in between.
 */
#include "areas/objects/widgets/MonitoringRequestsView.h"
#include "app/LocaleNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/texts/MonitoringRequestTexts.h"
#include "areas/objects/widgets/MonitoringRequestsModel.h"
#include "areas/objects/widgets/RejectRequestDialog.h"
#include "areas/objects/widgets/RequestActionButton.h"
#include "areas/objects/widgets/RequestConfirmation.h"
#include "areas/objects/widgets/list/TableHeaderRow.h"
#include "base/Palette.h"
#include "devserver/CannedReply.h"
#include "kit/components/ConfirmActionDialog.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/SnackBar.h"
#include "support/Await.h"
#include "support/OptionalMetaTypes.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QJsonArray>
#include <QtCore/QPointer>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QPlainTextEdit>

#include <optional>

using namespace zt;
using namespace zt::testing;

namespace requestsviewtest {

// Replies are queued under the full path, while requestsTo is given the path without the leading
// /api/v1/.
const QString kFilterPath = QStringLiteral("/api/v1/monitoring-request/filter");
const QString kObjectsPath = QStringLiteral("/api/v1/hub/getObjects/unified");

// One page in the shape the filter endpoint answers with. With hasNext left at false the list
// takes it for the last page, so a canned page brings exactly the rows given and no more.
QJsonObject pageOf(const QJsonArray& rows, bool hasNext = false)
{
    return QJsonObject{{"data", rows}, {"page", 0}, {"hasNext", hasNext}, {"totalPage", 1}};
}

// A page of the unified objects list holding the given hubs.
QJsonObject objectsPageOf(const QStringList& hubIds)
{
    // Each id serves as both the object's id and its hub id, so a test can compare the selected
    // object's id directly with the one it put in the reply. An empty list gives a valid page with
    // zero counts, which stands for a search that found nothing.
    QJsonArray items;
    for (const QString& id : hubIds)
        items.append(QJsonObject{
            {"rowType", "HUB"},
            {"object", QJsonObject{{"id", id}, {"hubId", id}, {"facilityName", "Found " + id}}}});
    return QJsonObject{{"items", items},
                       {"counts", QJsonObject{{"ALL", int(hubIds.size())}}},
                       {"hasNext", false},
                       {"totalElements", int(hubIds.size())}};
}

// A requests view on the signed-in console, alone in its window as the objects page would hold
// it, over the double's requests of a category (or a canned page of them).
struct ViewOn : SignedIn
{
    // The reply has to be queued before the filter is set, since setting it sends the request.
    // Without a canned page the double answers with its own demo requests, such as mr-1 to mr-5 in
    // the engineers category.
    explicit ViewOn(const QString& category,
                    const std::optional<QJsonObject>& canned = std::nullopt)
    {
        // The tests compare English wording, so the language is fixed before any text is built.
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        if (canned)
            service.server().enqueue("POST", kFilterPath, dev::CannedReply::envelope(*canned));
        // Setting the filter may finish while the state is still busy, so both are awaited. A
        // failure aborts the whole run, because a failed check in a constructor would only return
        // and leave the test with a null view.
        if (!await(objects().setObjectsFilter(category)) ||
            !awaitUntil([this] { return !state().busy(); }))
            qFatal("the requests did not load");
        view = std::make_unique<MonitoringRequestsView>(*scope);
        view->resize(1100, 700);
        view->show();
        // Lets the pending show and layout events run, so that the rows have a geometry before a
        // test looks for buttons or clicks on one.
        QCoreApplication::processEvents();
    }

    ObjectsListNotifier& objects() { return scope->notifier(objectsListProvider); }
    const ObjectsListState& state() const { return scope->read(objectsListProvider); }
    // Looks the request up in the notifier's state, not in the view's model, and returns a copy
    // that stays valid when the list reloads. An unknown id aborts the run, as it means the test
    // data is wrong.
    MonitoringRequest request(const QString& id) const
    {
        for (const MonitoringRequest& request : state().requests) {
            if (request.id == id)
                return request;
        }
        qFatal("no request %s", qPrintable(id));
        return {};
    }
    // Polls until the first dialog of the type under the view is visible, since a dialog may open
    // only after the event loop has turned. The result is null if none turned up before the wait
    // gave up, so callers check it.
    template <class Dialog> Dialog* dialog() const
    {
        Dialog* found = nullptr;
        awaitUntil([&] {
            const QList<Dialog*> shown = childrenOf<Dialog>(view.get());
            found = shown.isEmpty() ? nullptr : shown.first();
            return found && found->isVisible();
        });
        return found;
    }
    // Asks the messenger that serves the view's window for its current snack bar until there is
    // one. Null means that none was shown in time.
    SnackBar* snack() const
    {
        SnackBar* shown = nullptr;
        awaitUntil([&] {
            shown = SnackBarMessenger::of(view.get(), scope->read(timeSourceProvider)).current();
            return shown != nullptr;
        });
        return shown;
    }
    // The buttons over the request's row, once it is on screen.
    RequestActionButton* approveOf(const QString& id) const
    {
        awaitUntil([&] { return view->approveButtonOf(id) != nullptr; });
        return view->approveButtonOf(id);
    }
    RequestActionButton* rejectOf(const QString& id) const
    {
        awaitUntil([&] { return view->rejectButtonOf(id) != nullptr; });
        return view->rejectButtonOf(id);
    }
    // Confirms the approval that the view asks about.
    bool confirm()
    {
        auto* question = dialog<ConfirmActionDialog>();
        if (!question || question->actionButtons().size() != 2)
            return false;
        question->actionButtons().at(1)->press();
        return true;
    }
    // Fills in the reason before pressing, because the reject button stays disabled while the
    // field is blank. The text goes in untrimmed, which lets a test check the trimming on the way
    // to the server.
    bool rejectWith(const QString& reason)
    {
        auto* asked = dialog<RejectRequestDialog>();
        if (!asked)
            return false;
        asked->reasonField()->setPlainText(reason);
        asked->rejectButton()->press();
        return true;
    }

    // Declared here and not in the base, so it is destroyed before the inherited scope that it was
    // built on.
    std::unique_ptr<MonitoringRequestsView> view;
};

} // namespace requestsviewtest

using namespace requestsviewtest;

// The class keeps no fields: each slot builds its own fixture or host window, so the order of the
// tests does not matter. A slot ending in _data fills the table for the slot of the same name,
// which then runs once per row.
class MonitoringRequestsViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only the engineers category has its own title; the three others share the general one.
    void theApplicantsTitleFollowsTheCategory_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("applicant");
        QTest::newRow("engineers") << "REQUEST_INSTALLERS"
                                   << "INSTALLATION ENGINEER";
        QTest::newRow("users") << "REQUEST_USERS"
                               << "APPLICANT";
        QTest::newRow("removal") << "REQUEST_REMOVAL"
                                 << "APPLICANT";
        QTest::newRow("deletion") << "REQUEST_DELETION"
                                  << "APPLICANT";
    }
    void theApplicantsTitleFollowsTheCategory()
    {
        QFETCH(QString, category);
        QFETCH(QString, applicant);
        ViewOn on(category);
        // The titles are compared as a whole list, so a column that moves or goes missing fails
        // here too, not just a wrong applicant title.
        QCOMPARE(on.view->header()->titles(),
                 (QStringList{"HUB ID", applicant, "EMAIL", "REQUEST DATE", "MONITORING"}));
        // Another category changes the title in place.
        const QString other =
            category == "REQUEST_INSTALLERS" ? "REQUEST_USERS" : "REQUEST_INSTALLERS";
        // The same view stays alive over the change. Starting from REQUEST_USERS the other
        // category is REQUEST_INSTALLERS, so title 1 goes from APPLICANT to INSTALLATION ENGINEER;
        // starting from the engineers it goes the other way.
        QVERIFY(await(on.objects().setObjectsFilter(other)));
        QVERIFY(awaitUntil([&] { return !on.state().busy(); }));
        QCOMPARE(on.view->header()->titles().at(1),
                 other == "REQUEST_INSTALLERS" ? "INSTALLATION ENGINEER" : "APPLICANT");
    }

    // The cells of a row are joined with bars in the order hub id, applicant, email, date. A dash
    // stands for a value that is missing, null, empty or, for the date, unreadable.
    void cellsFallBackAndShowTheTimeAsSent_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("row");
        QTest::newRow("everything") << QJsonObject{{"id", "1"},
                                                   {"hubId", "H1"},
                                                   {"name", "Нұрлан"},
                                                   {"email", "n@x.kz"},
                                                   {"dateOfRequest", "2026-12-01T23:40:00Z"}}
                                    << "H1 | Нұрлан | n@x.kz | 01/12/2026 23:40";
        // The time is shown on the UTC clock, whatever the machine's own zone: 01:10 on 2 December
        // at +05:00 is 20:10 on 1 December, so the day changes as well as the hour.
        QTest::newRow("device id without a hub id, an offset kept on the UTC clock")
            << QJsonObject{{"id", "2"},
                           {"nodaDeviceId", "N7"},
                           {"dateOfRequest", "2026-12-02T01:10:00+05:00"}}
            << "N7 | — | — | 01/12/2026 20:10";
        // Without a zone there is nothing to convert from, so 08:05:09 stays 08:05 with the
        // seconds dropped. Reading it as local time would make the result depend on where the test
        // runs.
        QTest::newRow("no zone: the clock time it carries")
            << QJsonObject{{"id", "3"}, {"dateOfRequest", "2026-12-01T08:05:09"}}
            << "— | — | — | 01/12/2026 08:05";
        // The unreadable date and the null name must cost only their own cells; the row itself
        // still appears.
        QTest::newRow("hub id from the hub record, a garbage date")
            << QJsonObject{{"id", "4"},
                           {"hubResponse", QJsonObject{{"id", "R1"}}},
                           {"name", QJsonValue::Null},
                           {"dateOfRequest", "yesterday"}}
            << "R1 | — | — | —";
        QTest::newRow("no date") << QJsonObject{{"id", "5"}, {"hubId", "H5"}, {"email", ""}}
                                 << "H5 | — | — | —";
    }
    void cellsFallBackAndShowTheTimeAsSent()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QString, row);
        // The record goes through the server reply and the parser, so the fallbacks are checked
        // from the JSON to the cell.
        ViewOn on("REQUEST_USERS", pageOf({record}));
        QCOMPARE(on.view->rowTexts(), QStringList{row});
    }

    // The status text and the list exclude each other: a text shows only when there are no rows. A
    // further load adds one row of its own below the requests, so 3 requests give 4 rows, while a
    // reload of the first page keeps the 3 as they are.
    void theBodySaysWhatIsLoading_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("loadingMore");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("rows");
        QTest::newRow("first page loading") << 0 << true << false << "Loading…" << 0;
        QTest::newRow("none") << 0 << false << false << "No requests found" << 0;
        // With no rows there is nothing to load further, so the flag alone must not bring up a
        // loading row.
        QTest::newRow("none, a stale further load")
            << 0 << false << true << "No requests found" << 0;
        QTest::newRow("rows") << 3 << false << false << "" << 3;
        QTest::newRow("rows, next page loading") << 3 << false << true << "" << 4;
        QTest::newRow("rows while reloading") << 3 << true << false << "" << 3;
    }
    void theBodySaysWhatIsLoading()
    {
        QFETCH(int, count);
        QFETCH(bool, loading);
        QFETCH(bool, loadingMore);
        QFETCH(QString, status);
        QFETCH(int, rows);
        // The fixture starts from an empty page, and the states are then handed straight to
        // showRequests. This reaches combinations that would be hard to time through real loads.
        ViewOn on("REQUEST_USERS", pageOf({}));
        QList<MonitoringRequest> requests;
        for (int i = 0; i < count; ++i)
            requests.append(parseMonitoringRequest({{"id", QString::number(i)}}));
        on.view->showRequests("REQUEST_USERS", requests, loading, loadingMore);
        QCOMPARE(on.view->statusText(), status);
        // Visibility is asked relative to the view, which leaves out whether the window itself is
        // on screen.
        QCOMPARE(on.view->view()->isVisibleTo(on.view.get()), status.isEmpty());
        QCOMPARE(on.view->model()->rowCount(), rows);
        // Only the case with the extra row gets here; its last text shows that the addition is the
        // loading row and not a repeated request.
        if (rows > count)
            QCOMPARE(on.view->rowTexts().last(), "Loading…");
    }

    void aFurtherPageShowsOneLoadingRowUntilItArrives()
    {
        ViewOn on("REQUEST_INSTALLERS");
        // The double's first page holds 20 requests, the base for the counts that follow.
        QCOMPARE(on.view->model()->rowCount(), 20);
        // The delay keeps the request open while the loading row is looked at. With an immediate
        // answer the row could be gone before the first check.
        on.service.server().enqueue(
            "POST", kFilterPath,
            dev::CannedReply::envelope(pageOf({QJsonObject{{"id", "late"}, {"hubId", "HL"}}}))
                .delayed(400));
        on.objects().loadMoreMonitoringRequests();
        QVERIFY(awaitUntil([&] { return on.view->model()->rowCount() == 21; }));
        QCOMPARE(on.view->rowTexts().last(), "Loading…");
        QVERIFY(awaitUntil([&] { return !on.state().busy(); }));
        // The count is 21 both before and after: 20 requests plus the loading row, then 20 plus
        // the one that arrived. Only the last row's text tells the two apart, so it is compared
        // each time.
        QCOMPARE(on.view->model()->rowCount(), 21);
        QCOMPARE(on.view->rowTexts().last(), "HL | — | — | —");
    }

    // The object is named by its title, then by its device id, then by its hub id, and by a dash
    // if it has none of them. With N1 and H both present the name is N1. Only REMOVE_MONITORING
    // speaks of removal; every other type in the table, the unknown one included, reads as a
    // take-over.
    void theApprovalSaysWhatHappensToTheObject_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("objectLine");
        QTest::newRow("removal") << QJsonObject{{"objectTitle", "Дача"},
                                                {"hubId", "H"},
                                                {"type", "REMOVE_MONITORING"}}
                                 << "Object «Дача» will be removed from monitoring."
                                 << "Object: Дача";
        QTest::newRow("deletion is a take-over")
            << QJsonObject{{"nodaDeviceId", "N1"}, {"hubId", "H"}, {"type", "PENDING_DELETION"}}
            << "Object «N1» will be taken into monitoring."
            << "Object: N1";
        QTest::newRow("named by the hub id")
            << QJsonObject{{"hubId", "H9"}, {"type", "REQUEST_MONITORING"}}
            << "Object «H9» will be taken into monitoring."
            << "Object: H9";
        QTest::newRow("nameless, unknown type")
            << QJsonObject{{"type", "SOMETHING"}} << "Object «—» will be taken into monitoring."
            << "Object: —";
    }
    void theApprovalSaysWhatHappensToTheObject()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QString, text);
        QFETCH(QString, objectLine);
        // The same id in each case lets the body address the row's buttons and the request paths
        // as q1.
        record.insert("id", "q1");
        ViewOn on("REQUEST_USERS", pageOf({record}));
        const MonitoringRequest request = on.request("q1");

        QVERIFY(on.approveOf("q1"));
        QCOMPARE(on.approveOf("q1")->toolTip(), "Approve the request");
        QCOMPARE(on.approveOf("q1")->iconColour(), colourAt(palette::accentBlue));
        QCOMPARE(on.rejectOf("q1")->toolTip(), "Reject the request");
        QCOMPARE(on.rejectOf("q1")->iconColour(), colourAt(palette::accentRed));
        on.approveOf("q1")->press();
        auto* question = on.dialog<ConfirmActionDialog>();
        QVERIFY(question);
        QCOMPARE(question->titleLabel()->text(), "Approve the request?");
        // The message is rich text, so it is reduced to plain text before the comparison;
        // otherwise markup around the name would make it differ.
        QCOMPARE(QTextDocumentFragment::fromHtml(question->messageLabel()->text()).toPlainText(),
                 text);
        QCOMPARE(question->actionButtons().size(), 2);
        QCOMPARE(question->actionButtons().at(0)->text(), "Cancel");
        QCOMPARE(question->actionButtons().at(1)->text(), "Approve");
        QCOMPARE(question->actionButtons().at(1)->fill(), colourAt(palette::accentBlue));
        question->actionButtons().at(0)->press();
        // value(0) gives null for an empty list, so this waits until the dialog is really gone and
        // not merely hidden. Without the wait the next dialog could open over one that is still
        // closing.
        QVERIFY(
            awaitUntil([&] { return !childrenOf<ConfirmActionDialog>(on.view.get()).value(0); }));

        // Both dialogs run on the same row one after the other, which also shows that cancelling
        // the approval leaves the row ready for another decision.
        on.rejectOf("q1")->press();
        auto* asked = on.dialog<RejectRequestDialog>();
        QVERIFY(asked);
        QCOMPARE(asked->objectLabel()->text(), objectLine);
        asked->cancelButton()->press();
        QVERIFY(
            awaitUntil([&] { return !childrenOf<RejectRequestDialog>(on.view.get()).value(0); }));
        // Neither answer sent anything.
        QTest::qWait(50);
        QVERIFY(on.service.requestsTo("monitoring-request/q1/approve").isEmpty());
        QVERIFY(on.service.requestsTo("monitoring-request/q1/reject").isEmpty());
    }

    // The kept length counts what stays in the field, untrimmed, while the reason is what the
    // dialog answers with. The trimmed case keeps 16 characters: 2 blanks, 12 of text, a blank and
    // a line break; its answer holds just the 12. No reason at all stands for a dialog that can
    // only be cancelled.
    void theRejectDialogWantsAReason_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        QTest::addColumn<std::optional<QString>>("reason");
        QTest::newRow("nothing") << "" << 0 << std::optional<QString>();
        QTest::newRow("blanks only") << "  \n\t  " << 6 << std::optional<QString>();
        QTest::newRow("trimmed") << "  Нет договора \n"
                                 << 16 << std::optional<QString>("Нет договора");
        QTest::newRow("a paste of 5,000 is cut at 1,000")
            << QString(5000, u'ж') << 1000 << std::optional<QString>(QString(1000, u'ж'));
    }
    void theRejectDialogWantsAReason()
    {
        QFETCH(QString, typed);
        QFETCH(int, kept);
        QFETCH(std::optional<QString>, reason);
        QWidget host;
        host.resize(1000, 700);
        host.show();
        host.activateWindow();
        // A field can take the keyboard focus only in an active window, so the focus check further
        // down depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        // Created with a parent, so the host owns it and no separate cleanup is needed here.
        auto* dialog = new RejectRequestDialog(
            &host, parseMonitoringRequest({{"id", "r"}, {"objectTitle", "Склад"}}));
        // Taken before the dialog opens, so the future is in hand whichever button ends it.
        QFuture<std::optional<QString>> answer = dialog->answer();
        dialog->open();
        QCOMPARE(dialog->card()->width(), RejectRequestDialog::kWidth);
        QCOMPARE(dialog->titleLabel()->text(), MonitoringRequestTexts::rejectTooltip());
        QCOMPARE(dialog->guidanceLabel()->text(), MonitoringRequestTexts::reasonGuidance());
        QTRY_VERIFY(dialog->reasonField()->hasFocus());
        QVERIFY(!dialog->rejectButton()->isEnabled());

        // Inserted at the cursor of an empty field, the way pasted text comes in, so the length
        // limit applies to one large insertion and not just to single keys.
        dialog->reasonField()->insertPlainText(typed);
        QCOMPARE(dialog->reasonField()->toPlainText().size(), kept);
        QCOMPARE(dialog->rejectButton()->isEnabled(), reason.has_value());
        // Pressed in every case. With a reason this ends the dialog; with a blank field the button
        // is disabled, the answer stays open, and cancelling then ends it with no value.
        dialog->rejectButton()->press();
        if (!reason) {
            QVERIFY(!answer.isFinished());
            dialog->cancelButton()->press();
        }
        QVERIFY(await(answer));
        QCOMPARE(answer.result(), reason);
    }

    // The double treats the ids differently: it takes mr-2 and mr-5, refuses mr-3 for either
    // decision, and answers the approval of mr-4 without a record, which counts as a failure too.
    void aDecisionEndsInItsSnackBar_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("approve");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("failed");
        QTest::newRow("approved") << "mr-2" << true << "Request approved" << false;
        QTest::newRow("rejected") << "mr-5" << false << "Request rejected" << false;
        QTest::newRow("served elsewhere")
            << "mr-3" << true << MonitoringRequestTexts::servedElsewhere() << true;
        QTest::newRow("no record back")
            << "mr-4" << true << "Could not approve the request" << true;
        QTest::newRow("rejection refused")
            << "mr-3" << false << MonitoringRequestTexts::servedElsewhere() << true;
    }
    void aDecisionEndsInItsSnackBar()
    {
        QFETCH(QString, id);
        QFETCH(bool, approve);
        QFETCH(QString, message);
        QFETCH(bool, failed);
        ViewOn on("REQUEST_INSTALLERS");
        const MonitoringRequest request = on.request(id);
        // The future finishes only after the dialog has been answered and the server has replied,
        // so it is kept here and awaited after the answer. Awaiting it first would wait for a
        // press that has not happened yet.
        QFuture<void> done = approve ? on.view->confirmApproveRequest(request)
                                     : on.view->rejectRequestWithReason(request);
        QVERIFY(approve ? on.confirm() : on.rejectWith("  Не наш район  "));
        QVERIFY(await(done));
        SnackBar* snack = on.snack();
        QVERIFY(snack);
        QCOMPARE(snack->message(), message);
        QCOMPARE(snack->fill(), colourAt(failed ? 0xFFDC2222 : 0xFF101319));
        // The row must be released after a failure as well as a success, or its buttons would stay
        // locked.
        QVERIFY(on.view->requestsInFlight().isEmpty());
        const auto sent = on.service.requestsTo(
            QStringLiteral("monitoring-request/%1/%2").arg(id, approve ? "approve" : "reject"));
        // Exactly one request per decision, including the failed ones: a refusal is not retried.
        QCOMPARE(sent.size(), 1);
        // The blanks around the typed reason do not reach the server.
        if (!approve)
            QCOMPARE(sent.first().json()["reason"].toString(), "Не наш район");
        // A decision taken leaves the list; a refused one stays after the reload.
        QVERIFY(awaitUntil([&] { return !on.state().busy(); }));
        bool listed = false;
        for (const MonitoringRequest& shown : on.view->model()->requests())
            listed = listed || shown.id == id;
        // Failing and staying listed are not the same. Only mr-3 remains; mr-4 fails for want of a
        // record but is absent after the reload, so the failed flag alone would expect too much.
        QCOMPARE(listed, failed && id == "mr-3");
    }

    void eachRowIsLockedOnlyByItsOwnDecision()
    {
        ViewOn on("REQUEST_INSTALLERS");
        // The first row's approval answers last.
        on.service.server().enqueue(
            "POST", "/api/v1/monitoring-request/mr-1/approve",
            dev::CannedReply::envelope(QJsonObject{{"id", "mr-1"}}).delayed(900));
        on.service.server().enqueue(
            "POST", "/api/v1/monitoring-request/mr-2/reject",
            dev::CannedReply::envelope(QJsonObject{{"id", "mr-2"}}).delayed(150));
        QFuture<void> first = on.view->confirmApproveRequest(on.request("mr-1"));
        QVERIFY(on.confirm());
        QVERIFY(awaitUntil([&] { return on.view->requestsInFlight().contains("mr-1"); }));
        // Waits for both rows' buttons once; the checks after it ask the view directly, so they
        // see the state at that moment and do not wait for a better one.
        QVERIFY(on.approveOf("mr-1") && on.approveOf("mr-2"));
        QVERIFY(!on.view->approveButtonOf("mr-1")->isEnabled());
        QCOMPARE(on.view->approveButtonOf("mr-1")->iconColour(),
                 withOpacity(colourAt(palette::accentBlue), RequestActionButton::kDisabledOpacity));
        QVERIFY(!on.view->rejectButtonOf("mr-1")->isEnabled());
        QVERIFY(on.view->approveButtonOf("mr-2")->isEnabled());
        // A press on a locked row starts nothing.
        on.view->rejectButtonOf("mr-1")->press();
        QTest::qWait(30);
        QVERIFY(!childrenOf<RejectRequestDialog>(on.view.get()).value(0));

        QFuture<void> second = on.view->rejectRequestWithReason(on.request("mr-2"));
        QVERIFY(on.rejectWith("Дубликат"));
        // Both ids are held at once, so the second decision must add to the set and not replace
        // the first.
        QVERIFY(awaitUntil([&] { return on.view->requestsInFlight().size() == 2; }));
        QVERIFY(!on.view->approveButtonOf("mr-1")->isEnabled());
        QVERIFY(!on.view->rejectButtonOf("mr-2")->isEnabled());

        QVERIFY(await(second));
        QVERIFY(!first.isFinished());
        // Finishing mr-2 takes out just its own id. The row of mr-2 has left the list and has no
        // buttons any more, while mr-1 is still locked across that change of rows.
        QCOMPARE(on.view->requestsInFlight(), QSet<QString>{"mr-1"});
        QVERIFY(!on.view->approveButtonOf("mr-1")->isEnabled());
        QVERIFY(!on.view->rejectButtonOf("mr-1")->isEnabled());
        QVERIFY(!on.view->approveButtonOf("mr-2"));

        QVERIFY(await(first));
        QVERIFY(on.view->requestsInFlight().isEmpty());
        // With mr-1 and mr-2 gone the third request moves to the top, and its buttons must be
        // enabled although it now sits where a locked row was.
        QCOMPARE(on.view->model()->requests().first().id, "mr-3");
        QVERIFY(on.approveOf("mr-3") && on.approveOf("mr-3")->isEnabled());
    }

    // A hub record inside the request is used directly, without a search. Otherwise the device id
    // is searched first and the hub id only if that finds nothing. An empty selected id means that
    // the row ends in the failure snack bar; with no ids at all that happens without any search.
    void aRowOpensItsObject_data()
    {
        QTest::addColumn<QJsonObject>("record");
        // The answers of the objects searches, in order.
        QTest::addColumn<QList<QStringList>>("found");
        QTest::addColumn<QStringList>("searched");
        QTest::addColumn<QString>("selected");
        QTest::newRow("its hub record, though not in the list")
            << QJsonObject{{"nodaDeviceId", "N1"},
                           {"hubResponse", QJsonObject{{"id", "HX"}, {"facilityName", "Дача"}}}}
            << QList<QStringList>{} << QStringList{} << "HX";
        QTest::newRow("by its device id")
            << QJsonObject{{"nodaDeviceId", "N1"}, {"hubId", "H1"}} << QList<QStringList>{{"N1"}}
            << QStringList{"N1"} << "N1";
        QTest::newRow("by its hub id when the device is not found")
            << QJsonObject{{"nodaDeviceId", "N1"}, {"hubId", "H1"}}
            << QList<QStringList>{{}, {"H1"}} << QStringList{"N1", "H1"} << "H1";
        QTest::newRow("neither found")
            << QJsonObject{{"nodaDeviceId", "N1"}, {"hubId", "H1"}} << QList<QStringList>{{}, {}}
            << QStringList{"N1", "H1"} << "";
        QTest::newRow("no ids") << QJsonObject{} << QList<QStringList>{} << QStringList{} << "";
    }
    void aRowOpensItsObject()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QList<QStringList>, found);
        QFETCH(QStringList, searched);
        QFETCH(QString, selected);
        record.insert("id", "q1");
        ViewOn on("REQUEST_USERS", pageOf({record}));
        // Loading the fixture may already have asked for objects, so the earlier searches are
        // counted here and skipped in the comparison at the end.
        const qsizetype before = on.service.requestsTo("hub/getObjects/unified").size();
        // One reply is queued for each expected search, in order. For {{}, {H1}} the first search,
        // for N1, finds nothing and the second, for H1, finds the hub.
        for (const QStringList& hubs : found)
            on.service.server().enqueue("POST", kObjectsPath,
                                        dev::CannedReply::envelope(objectsPageOf(hubs)));
        QListView* list = on.view->view();
        // The point lies 30 by 20 inside the first row's top left corner, clear of the row's
        // edges. The click goes to the viewport because a list view takes its mouse events there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).topLeft() + QPoint(30, 20));
        if (selected.isEmpty()) {
            SnackBar* snack = on.snack();
            QVERIFY(snack);
            QCOMPARE(snack->message(), "The request object is not in the list");
            QCOMPARE(snack->fill(), colourAt(0xFFDC2222));
            // A failed lookup must leave the selection empty, not set to a half-filled object.
            QVERIFY(!on.state().selected);
        } else {
            QVERIFY(awaitUntil([&] { return on.state().selected.has_value(); }));
            QCOMPARE(on.state().selected->id, selected);
        }
        const auto searches = on.service.requestsTo("hub/getObjects/unified").mid(before);
        QStringList texts;
        for (const auto& search : searches)
            texts.append(search.json()["search"].toString());
        // Comparing the whole list checks the order too, and that no second search runs once the
        // first has found the object.
        QCOMPARE(texts, searched);
    }

    void theButtonsAreReachedFromTheKeyboard()
    {
        ViewOn on("REQUEST_USERS", pageOf({QJsonObject{{"id", "q1"}, {"hubId", "H1"}}}));
        // Tab moves the focus only in an active window, so the test waits for activation before it
        // sends any key.
        on.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(on.view.get()));
        QVERIFY(on.approveOf("q1"));
        on.view->view()->setFocus();
        // Tab leaves the list for the row's first button instead of moving between rows. Each
        // further key goes to the widget that has the focus by then, so one wrong step fails at
        // once.
        QTest::keyClick(on.view->view(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), on.view->approveButtonOf("q1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), on.view->rejectButtonOf("q1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(on.dialog<RejectRequestDialog>());
    }

    void nothingIsShownOnceTheViewIsGone()
    {
        ViewOn on("REQUEST_INSTALLERS");
        // The second view lives in a window of its own that outlives it. After the view is deleted
        // the window's messenger can still be asked whether anything was shown.
        QWidget window;
        window.resize(1100, 700);
        auto* view = new MonitoringRequestsView(*on.scope, &window);
        view->resize(window.size());
        window.show();
        on.service.server().enqueue(
            "POST", "/api/v1/monitoring-request/mr-2/approve",
            dev::CannedReply::envelope(QJsonObject{{"id", "mr-2"}}).delayed(300));
        QFuture<void> done = view->confirmApproveRequest(on.request("mr-2"));
        // Looked up under the window, since the fixture's helpers search only the fixture's own
        // view.
        auto* question = childrenOf<ConfirmActionDialog>(&window).value(0);
        QVERIFY(question);
        question->actionButtons().at(1)->press();
        // The view is deleted only once the decision is in flight; earlier, the case would be a
        // dialog closed without an answer.
        QVERIFY(awaitUntil([&] { return view->requestsInFlight().contains("mr-2"); }));
        delete view;
        // The future has to finish even though its view is gone, or whoever waits on it would
        // hang.
        QVERIFY(await(done));
        QVERIFY(awaitUntil(
            [&] { return on.service.requestsTo("monitoring-request/mr-2/approve").size() == 1; }));
        // Outlasts the reply's delay of 300, so the answer has come in before the window is
        // checked for a snack bar.
        QTest::qWait(400);
        QVERIFY(!SnackBarMessenger::of(&window, on.scope->read(timeSourceProvider)).current());
    }
};

ZT_WIDGET_TEST_MAIN(MonitoringRequestsViewTest)
#include "MonitoringRequestsViewTest.moc"
