/*
 * Checks that the access an owner hands out on the company page decides which incidents a
 * read-only operator may take. Both use one console in turn. The owner grants, switches and
 * revokes, and each change is followed through its toast, its request and the reloaded page state.
 * The operator then signs in and is judged by the take area of the incident panel and by
 * canProcessObjectProvider. ReadonlyConsole finds widgets by object name and visibility and gives
 * null or an empty list until they are laid out, so the test repeats most lookups with QTRY.
 */
#include "api/access/ProcessableObjects.h"
#include "api/session/AuthNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/company/readonly/ReadonlyOperator.h"
#include "areas/company/widgets/CompanyScreen.h"
#include "areas/company/widgets/CompanySectionNav.h"
#include "areas/company/widgets/readonly/GrantObjectAccessDialog.h"
#include "areas/company/widgets/readonly/ReadonlyAccessPage.h"
#include "areas/company/widgets/readonly/RevokeAccessQuestion.h"
#include "areas/monitoring/MonitoringPermissions.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "areas/monitoring/widgets/MonitoringScreen.h"
#include "areas/monitoring/widgets/QueueIncidentPanel.h"
#include "console/live/WholeConsole.h"
#include "console/widgets/NavigationShell.h"
#include "devserver/DemoIncidents.h"
#include "devserver/DemoReadonlyAccess.h"
#include "devserver/DemoService.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QJsonObject>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;

namespace readonly_access_road_test {

const QString kOperatorId = QStringLiteral("u-1008");
// Contains the id held in kOperatorId, so the two have to change together.
const QString kObjects = QStringLiteral("readonly-access/users/u-1008/objects");
const QString kProcessable = QStringLiteral("readonly-access/me/processable-objects");

// The whole console on the double, in English; the owner and the demo read-only operator take
// turns on it, each signing in anew.
struct ReadonlyConsole : WholeConsole
{
    // The incident is added to the double before any page is opened, so the first load of the
    // queue already includes it.
    ReadonlyConsole() : WholeConsole({.login = kDispatcher})
    {
        // A third incident of the first company, on the store room partition (2002-1).
        service.service().incidents().addStoreRoomIncident();
    }

    void signInAs(const QString& login)
    {
        // The old session has to be gone before the next sign-in. Otherwise the last check, which
        // only asks for some session, could be met by the previous user's.
        QVERIFY(await(scope->notifier(authProvider).forceSignOut()));
        QTRY_VERIFY(!scope->read(authProvider).session);
        service.signIn(*scope, login);
        QTRY_VERIFY(scope->read(authProvider).session);
    }

    // The read-only access section of the company page, loaded.
    ReadonlyAccessPage* openPage()
    {
        // Works in two waits: first for the section's entry in the company navigation, then, once
        // that is pressed, for the page to finish loading. Null when the entry does not appear in
        // time, so callers check the result.
        scope->read(routerProvider).go(QStringLiteral("/company"));
        CompanyScreen* screen = nullptr;
        if (!awaitUntil([&] {
                auto* shell = dynamic_cast<NavigationShell*>(app->currentPage());
                screen = shell ? dynamic_cast<CompanyScreen*>(shell->page()) : nullptr;
                return screen && screen->navigation()->entry(CompanySection::readonly);
            }))
            return nullptr;
        screen->navigation()->entry(CompanySection::readonly)->press();
        ReadonlyAccessPage* page = nullptr;
        awaitUntil([&] {
            // Looked up on every pass because the page appears only some time after the press.
            page = shownPage();
            return page && !page->state().loading;
        });
        return page;
    }

    // Picks the visible page, since a hidden one may still be among the window's children.
    ReadonlyAccessPage* shownPage() const
    {
        for (ReadonlyAccessPage* page : childrenOf<ReadonlyAccessPage>(&window)) {
            if (page->isVisible())
                return page;
        }
        return nullptr;
    }

    // Collects the page's widgets with that object name which are of type T and not hidden inside
    // the page. They come in the order of findChildren, which onLine relies on to pair them with
    // objects.
    template <class T> QList<T*> shown(const char* name) const
    {
        QList<T*> found;
        ReadonlyAccessPage* page = shownPage();
        if (!page)
            return found;
        for (QWidget* child : page->findChildren<QWidget*>(QLatin1String(name))) {
            auto* typed = dynamic_cast<T*>(child);
            if (typed && typed->isVisibleTo(page))
                found << typed;
        }
        return found;
    }

    // The demo read-only operator's row, once the list is laid out.
    Surface* operatorRow() const
    {
        // The row is recognised by its operatorId property, not by any text it shows.
        for (Surface* row : shown<Surface>("readonlyOperatorRow")) {
            if (row->property("operatorId").toString() == kOperatorId)
                return row;
        }
        return nullptr;
    }

    // The switch or the bin of the object's line, once the lines of the objects loaded last
    // are laid out.
    template <class T> T* onLine(const char* name, const QString& number) const
    {
        // Needs a shown page. The i-th widget belongs to the i-th object: with 2002-1, 2001-1 and
        // 1001 loaded, asking for 2001-1 gives widget 1.
        const QList<GrantedObject>& objects = shownPage()->state().objects;
        const QList<T*> widgets = shown<T>(name);
        // While the lines lag behind the loaded objects, say two switches for three objects,
        // pairing by index could pick the wrong line. Null makes the caller try again.
        if (widgets.size() != objects.size())
            return nullptr;
        for (qsizetype i = 0; i < objects.size(); ++i) {
            if (objects.at(i).objectNumber == number)
                return widgets.at(i);
        }
        return nullptr;
    }

    // The texts of the toasts on the window now. The test looks for one among them, so earlier
    // toasts still on show do no harm.
    QStringList toasts()
    {
        QStringList out;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            out << toast->card()->text();
        return out;
    }

    // Narrows the requests of a path to one method, so that other kinds of request to the same
    // path don't disturb the counts.
    QList<dev::ReceivedRequest> sent(const QByteArray& method, const QString& path) const
    {
        QList<dev::ReceivedRequest> out;
        for (const dev::ReceivedRequest& request : service.requestsTo(path)) {
            if (request.method == method)
                out << request;
        }
        return out;
    }

    // The queue of new incidents, with every incident of the company listed.
    IncidentQueueView* openQueue()
    {
        // Returns once inc-4 has a row, as the test asks about that incident too.
        scope->read(routerProvider).go(QStringLiteral("/monitoring?tab=incidents"));
        IncidentQueueView* queue = nullptr;
        awaitUntil([&] {
            auto* shell = dynamic_cast<NavigationShell*>(app->currentPage());
            auto* screen = shell ? dynamic_cast<MonitoringScreen*>(shell->page()) : nullptr;
            queue = screen ? dynamic_cast<IncidentQueueView*>(screen->page()) : nullptr;
            return queue && queue->model().rowOf(QStringLiteral("inc-4")) >= 0;
        });
        return queue;
    }

    // Whether the incident's panel offers to take it, once the processable objects are known.
    std::optional<bool> offersToTake(IncidentQueueView* queue, const QString& id)
    {
        // Until loading ends the console does not know what the operator may process, so an answer
        // read earlier would mean nothing.
        if (!awaitUntil([&] { return !scope->read(processableObjectsProvider).loading; }))
            return std::nullopt;
        auto& model = queue->model();
        const QModelIndex cell = model.index(model.rowOf(id), IncidentQueueModel::objectColumn);
        IncidentQueueTable* table = queue->table();
        // Scrolls first, because the click uses the cell's place in the viewport and a row out of
        // view could not be hit.
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        // Waits for this incident's own panel; otherwise the panel of the one clicked before could
        // answer for it. Nothing is returned on a timeout, which matches neither an expected true
        // nor an expected false.
        if (!awaitUntil([&] {
                return queue->incidentPanel() && queue->incidentPanel()->incident().id == id;
            }))
            return std::nullopt;
        return queue->incidentPanel()->showsTakeArea();
    }

    // Reads the provider as it stands, without waiting. The test calls it after offersToTake,
    // which has already waited for the loading to end.
    bool mayProcess(const QString& number) { return scope->read(canProcessObjectProvider(number)); }
};

} // namespace readonly_access_road_test

using namespace readonly_access_road_test;

// The owner grants the demo read-only operator objects on the read-only access page, switches
// their incident handling and revokes them, over real sockets; the operator, signed in again,
// may take the incidents of exactly the objects whose handling is on.
class ReadonlyAccessRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The granted objects go from {2002-1 on, 2001-1 off} to {2002-1 off, 1001 on}, and finally to
    // {2002-1 off}. The operator signs in after the second and the third of these, so the steps
    // build on each other and cannot be reordered.
    void theOperatorTakesTheIncidentsOfTheObjectsWithHandlingOn()
    {
        ReadonlyConsole c;
        ReadonlyAccessPage* page = c.openPage();
        QVERIFY(page);
        QCOMPARE(page->state().operators.size(), 3);
        QTRY_VERIFY(c.operatorRow());
        c.operatorRow()->press();
        QTRY_COMPARE(page->state().objects,
                     (QList<GrantedObject>{{"2002-1", true}, {"2001-1", false}}));

        // The hub of the panic button (1001), with handling, through the dialog.
        c.shown<Surface>("readonlyGrantButton").first()->press();
        GrantObjectAccessDialog* dialog = page->grantDialog();
        QVERIFY(dialog);
        // Opening the dialog must put the cursor in the number field, which may take a moment.
        QTRY_VERIFY(dialog->numberField()->field()->hasFocus());
        // The blanks around the number are deliberate: the request below must carry plain "1001".
        dialog->numberField()->field()->setText(QStringLiteral(" 1001 "));
        // The switch starts off, so one toggle asks for handling, seen as canProcessIncidents true
        // in the request.
        dialog->handlingSwitch()->toggle();
        dialog->grantButton()->press();
        QTRY_VERIFY(c.toasts().contains("Access to object 1001 granted."));
        QCOMPARE(c.sent("POST", kObjects).size(), 1);
        QCOMPARE(c.sent("POST", kObjects).last().json().toObject(),
                 (QJsonObject{{"objectNumber", "1001"}, {"canProcessIncidents", true}}));
        QTRY_COMPARE(page->state().objects.size(), 3);
        // A newly granted object joins at the end of the list.
        QCOMPARE(page->state().objects.last(), (GrantedObject{"1001", true}));

        // The store room's handling off: shown only after the reload.
        QTRY_VERIFY(c.onLine<ToggleSwitch>("readonlyHandlingSwitch", "2002-1"));
        QVERIFY(c.onLine<ToggleSwitch>("readonlyHandlingSwitch", "2002-1")->isChecked());
        c.onLine<ToggleSwitch>("readonlyHandlingSwitch", "2002-1")->toggle();
        QTRY_VERIFY(c.toasts().contains("Incident handling for object no. 2002-1 updated"));
        // Switching goes through the same POST as granting, with the object's number and the new
        // value, so it updates the existing entry instead of adding one.
        QCOMPARE(c.sent("POST", kObjects).last().json().toObject(),
                 (QJsonObject{{"objectNumber", "2002-1"}, {"canProcessIncidents", false}}));
        QTRY_COMPARE(page->state().objects.first(), (GrantedObject{"2002-1", false}));

        // 2001-1 revoked after the question.
        QTRY_VERIFY(c.onLine<Surface>("readonlyRevokeButton", "2001-1"));
        c.onLine<Surface>("readonlyRevokeButton", "2001-1")->press();
        // The bin only opens the question; the test sends the DELETE by pressing the question's
        // own button.
        QVERIFY(page->revokeQuestion());
        page->revokeQuestion()->revokeButton()->press();
        QTRY_VERIFY(c.toasts().contains("Access revoked."));
        // Revoking names the object in the path, where granting names it in the body.
        QCOMPARE(c.sent("DELETE", kObjects + "/2001-1").size(), 1);
        QTRY_COMPARE(page->state().objects,
                     (QList<GrantedObject>{{"2002-1", false}, {"1001", true}}));

        // The operator, signed in again: the panic button's hub alone.
        c.signInAs(kReadonlyOperator);
        IncidentQueueView* queue = c.openQueue();
        QVERIFY(queue);
        // Only 1001 has handling on now, and a single one of the three incidents may be taken. The
        // other two are still listed in the queue, but without the take area.
        QCOMPARE(c.offersToTake(queue, "inc-1"), std::optional<bool>(true));
        QCOMPARE(c.offersToTake(queue, "inc-2"), std::optional<bool>(false));
        QCOMPARE(c.offersToTake(queue, "inc-4"), std::optional<bool>(false));
        QVERIFY(c.mayProcess("1001"));
        // Two ways to be refused: 2002-1 is still granted but its handling is off, and 2001-1 is
        // no longer granted at all.
        QVERIFY(!c.mayProcess("2002-1"));
        QVERIFY(!c.mayProcess("2001-1"));
        // One request served all the questions above, and the owner's session before it sent none.
        // A changed grant therefore reaches the operator with the next sign-in.
        QCOMPARE(c.service.requestsTo(kProcessable).size(), 1);

        // The owner revokes the hub too; signed in again, the operator may take nothing.
        c.signInAs(kDispatcher);
        // The page is opened and its pointer taken anew, since the earlier one belonged to the
        // owner's previous session.
        page = c.openPage();
        QVERIFY(page);
        QTRY_VERIFY(c.operatorRow());
        c.operatorRow()->press();
        QTRY_COMPARE(page->state().objects.size(), 2);
        QTRY_VERIFY(c.onLine<Surface>("readonlyRevokeButton", "1001"));
        c.onLine<Surface>("readonlyRevokeButton", "1001")->press();
        QVERIFY(page->revokeQuestion());
        page->revokeQuestion()->revokeButton()->press();
        QTRY_COMPARE(c.sent("DELETE", kObjects + "/1001").size(), 1);
        // 2002-1 stays granted with its handling off, so the operator below still has an object
        // but none to process.
        QTRY_COMPARE(page->state().objects, (QList<GrantedObject>{{"2002-1", false}}));

        c.signInAs(kReadonlyOperator);
        queue = c.openQueue();
        QVERIFY(queue);
        QCOMPARE(c.offersToTake(queue, "inc-1"), std::optional<bool>(false));
        QCOMPARE(c.offersToTake(queue, "inc-4"), std::optional<bool>(false));
        QVERIFY(!c.mayProcess("1001"));
        // The count runs over the console's whole life: one request for each of the operator's two
        // sign-ins.
        QCOMPARE(c.service.requestsTo(kProcessable).size(), 2);
    }
};

ZT_WIDGET_TEST_MAIN(ReadonlyAccessRoadTest)
#include "ReadonlyAccessRoadTest.moc"
