/*
 * Drives the engineers tab and the client users tab of an object card, with their dialogs, against
 * the demo service that `SignedIn` brings up. A typical case signs in, shows a tab for a device,
 * waits for its list to load, presses a widget and then compares both the screen and the double's
 * own list. Loads and changes are asynchronous, so results are awaited before they are read. Some
 * cases replace the dialogs through `setDialogs` to get a ready answer, others open the real ones,
 * and messages are collected through `setTell`.
 */
#include "app/LocaleNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/access/ClientUsersController.h"
#include "areas/devices/access/DeviceEngineersController.h"
#include "areas/devices/texts/DeviceAccessTexts.h"
#include "areas/devices/widgets/CommandErrorBanner.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/widgets/access/AssignEngineerDialog.h"
#include "areas/objects/widgets/access/AssignedEngineersTable.h"
#include "areas/objects/widgets/access/ClientUsersTable.h"
#include "areas/objects/widgets/access/InviteDeviceUserDialog.h"
#include "areas/objects/widgets/access/ObjectClientUsersTab.h"
#include "areas/objects/widgets/access/ObjectEngineersTab.h"
#include "areas/objects/widgets/card/ObjectCardTabContent.h"
#include "areas/relay/widgets/editor/FormDropdownField.h"
#include "devserver/DemoDeviceAccess.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/LineClampedText.h"
#include "l10n/AppTexts.h"
#include "l10n/texts/CommonTexts.h"
#include "l10n/texts/MessageTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoDeviceAccess;

namespace access_tabs_test {

// Looks through the descendants of the window, not the window itself, and returns the first
// visible one that casts to T, or null. `isVisible()` also needs the ancestors to be shown, so
// show the window before calling this. The null result lets it be polled inside `awaitUntil`.
template <class T> T* shown(QWidget& window)
{
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<T*>(child); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Keeps one entry per array item, in the array's order, because callers use an index in this list
// as a table row. An item without the key, or one that is not an object, gives an empty string
// instead of being skipped.
QStringList emailsOf(const QJsonArray& list, const char* key)
{
    QStringList out;
    for (const QJsonValue& item : list)
        out.append(item.toObject().value(QLatin1StringView(key)).toString());
    return out;
}

// The future is already finished when the tab receives it, so a stubbed confirmation needs no
// dialog and no waiting.
QFuture<bool> answer(bool yes)
{
    return QtFuture::makeReadyFuture(yes);
}

} // namespace access_tabs_test

using namespace access_tabs_test;

class DeviceAccessTabsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each data row but after the `_data` function. Literals such as
    // "Yes" or "Access removed." in the test bodies rely on it, while the `_data` functions name
    // the locale with `.in(AppLocale::en)`.
    void init() { setCurrentTexts(AppTextsEn); }
    // Runs after a failed row too, so a failure does not leave English texts to what follows.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The object has two ids, and the controllers must take `techId` ("n-20"), not the card's own
    // `id` ("o-1").
    void theCardBuildsBothTabsForTheDevice()
    {
        SignedIn f;
        MonitoredObject object;
        object.id = "o-1";
        object.type = MonitoredObjectType::noda;
        object.techId = "n-20";
        // The tabs have no parent, so the pointers own them. They are declared after `f` and are
        // therefore destroyed before the scope they were built on.
        std::unique_ptr<QWidget> engineers(
            buildObjectCardTab(*f.scope, ObjectTabKind::engineers, object, nullptr));
        std::unique_ptr<QWidget> clients(
            buildObjectCardTab(*f.scope, ObjectTabKind::clientUsers, object, nullptr));
        // The builder returns a plain QWidget, so the cast proves that the tab kind led to the
        // right class. Both casts are verified before the controllers are reached through them.
        auto* engineersTab = dynamic_cast<ObjectEngineersTab*>(engineers.get());
        auto* clientsTab = dynamic_cast<ObjectClientUsersTab*>(clients.get());
        QVERIFY(engineersTab);
        QVERIFY(clientsTab);
        QCOMPARE(engineersTab->controller().deviceId(), QString("n-20"));
        QCOMPARE(clientsTab->controller().deviceId(), QString("n-20"));
    }

    // The list as the double keeps it: dates of every form, or the text as received.
    void theEngineersListShowsTheAssignments()
    {
        SignedIn f({.login = kDispatcher});
        ObjectEngineersTab tab(*f.scope, DemoDeviceAccess::bareListDevice);
        tab.show();
        QVERIFY(awaitUntil([&] { return tab.table(); }));
        AssignedEngineersTable* table = tab.table();
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->emailCell(0)->fullText(), QString("aidar.montazh@zorvel.test"));
        // Plain text format makes the label show an address literally, even if it contains tags.
        QCOMPARE(table->emailCell(0)->textFormat(), Qt::PlainText);
        QCOMPARE(table->assignedCell(2)->fullText(), QString("03.05.2024, 09:30:00"));
        QCOMPARE(table->assignedCell(3)->fullText(), QString("на прошлой неделе"));
        // An empty cell is expected here, while row 4 of the client users table expects a dash.
        // Don't carry one table's expectation over to the other.
        QCOMPARE(table->assignedCell(4)->fullText(), QString());
        QVERIFY(!tab.errorBanner());
    }

    // A refused list is a failed load in the error box; its Close loads again.
    void aRefusedListIsAFailedLoad_data()
    {
        // The reply travels inside a QVariant and is taken out with `value<CannedReply>()`. Rows
        // must wrap exactly that type, since a QVariant holding something it can't convert yields
        // a default-constructed value.
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QString>("shown");
        // The expected message is the application's own wording for a forbidden action, not the
        // "denied" carried in the reply.
        QTest::newRow("403") << QVariant::fromValue(
                                    CannedReply::envelope(QJsonArray{}, 403, "denied", 403))
                             << MessageTexts::saveForbidden.in(AppLocale::en);
        QTest::newRow("500") << QVariant::fromValue(CannedReply::json(500, QJsonObject{}))
                             << MessageTexts::saveServerError.in(AppLocale::en);
    }
    void aRefusedListIsAFailedLoad()
    {
        QFETCH(QVariant, reply);
        QFETCH(QString, shown);
        SignedIn f({.login = kDispatcher});
        // Queued before either tab exists, so the first load of each one meets the refusal. One
        // reply per path is enough, because the load after Close has to reach the double's
        // ordinary answer.
        for (const char* path : {"/api/v1/noda/engineer", "/api/v1/noda/user/access"})
            f.service.server().enqueue("GET", path, reply.value<CannedReply>());
        ObjectEngineersTab engineers(*f.scope, "n-20");
        ObjectClientUsersTab clients(*f.scope, "n-20");
        engineers.show();
        clients.show();
        // The two loads run independently, so both banners are awaited together before either is
        // read.
        QVERIFY(awaitUntil([&] { return engineers.errorBanner() && clients.errorBanner(); }));
        QCOMPARE(engineers.errorBanner()->messageText(), shown);
        QCOMPARE(clients.errorBanner()->messageText(), shown);
        // A failed load must not look like a device with nobody assigned, so the empty label has
        // to be absent beside the banner.
        QVERIFY(!engineers.emptyLabel());
        QVERIFY(!clients.emptyLabel());
        engineers.errorBanner()->closeButton()->press();
        clients.errorBanner()->closeButton()->press();
        // The queued refusals are used up by now, so the second request gets the demo list and the
        // tables appear in place of the banners.
        QVERIFY(awaitUntil([&] { return engineers.table() && clients.table(); }));
        QVERIFY(!engineers.errorBanner());
        QVERIFY(!clients.errorBanner());
    }

    // Unassigning after the confirmation, by an owner, a refused engineer and an operator.
    void unassigning_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("removed");
        QTest::newRow("an owner") << kDispatcher << "olga.ivanova@zorvel.test" << true
                                  << "The engineer was unassigned." << true;
        // An empty toast marks the row in which nothing may be told. The test body branches on it.
        QTest::newRow("cancelled")
            << kDispatcher << "olga.ivanova@zorvel.test" << false << "" << false;
        // The HTTP status reports success but the code in the body does not, and that has to count
        // as a failure: the assignment stays.
        QTest::newRow("200 with code 7")
            << kDispatcher << DemoDeviceAccess::refusingEngineer << true
            << MessageTexts::saveFailed.in(AppLocale::en) << false;
        QTest::newRow("403 for an operator")
            << kOperator << "olga.ivanova@zorvel.test" << true
            << MessageTexts::saveForbidden.in(AppLocale::en) << false;
    }
    void unassigning()
    {
        QFETCH(QString, login);
        QFETCH(QString, email);
        QFETCH(bool, confirmed);
        QFETCH(QString, toast);
        QFETCH(bool, removed);
        SignedIn f({.login = login});
        const QString device = DemoDeviceAccess::dataListDevice();
        auto& access = f.service.service().area<DemoDeviceAccess>();
        ObjectEngineersTab tab(*f.scope, device);
        QStringList asked;
        // `assign` is left empty because this case does not press the assign button. The
        // confirmation stub records the address it was asked about and then gives the answer from
        // the data row.
        tab.setDialogs({.confirmUnassign =
                            [&](QWidget*, const QString& e) {
                                asked.append(e);
                                return answer(confirmed);
                            },
                        .assign = {}});
        QStringList told;
        tab.controller().setTell([&](const QString& message) { told.append(message); });
        tab.show();
        QVERIFY(awaitUntil([&] { return tab.table(); }));
        // The row number comes from the double's list, so the table has to show the assignments in
        // the service's order. The check for a negative index catches an address missing from the
        // demo data before it is used as a row.
        const qsizetype row = emailsOf(access.assignments(device), "engineerEmail").indexOf(email);
        QVERIFY(row >= 0);
        tab.table()->detachButton(row)->press();
        // The confirmation has to be asked once, about the engineer of the pressed row. It is
        // compared right after the press, so the request for it must come synchronously.
        QCOMPARE(asked, QStringList{email});
        if (toast.isEmpty()) {
            // After a cancel there is no event to wait for. The pause gives a mistaken request
            // time to produce a message before its absence is checked.
            QTest::qWait(50);
            QVERIFY(told.isEmpty());
        } else {
            QVERIFY(awaitUntil([&] { return !told.isEmpty(); }));
            QCOMPARE(told, QStringList{toast});
        }
        // Reads the double rather than the table, so a row that merely vanished from the screen
        // would not pass. For the owner the address is gone and true equals true; after a refusal
        // it is still there and false equals false.
        QCOMPARE(!emailsOf(access.assignments(device), "engineerEmail").contains(email), removed);
        if (removed) {
            // The device starts with five assignments, so four remain after a removal. The null
            // check covers a moment without a table while the list reloads.
            QVERIFY(awaitUntil([&] { return tab.table() && tab.table()->rowCount() == 4; }));
        }
    }

    // The real dialog: the company's engineers by name, the choice required, the answer.
    void assigningThroughTheDialog_data()
    {
        QTest::addColumn<QString>("login");
        // The index of the dropdown entry to choose; -1 leaves the dialog untouched.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("assigned");
        QTest::newRow("an owner") << kDispatcher << 1 << "" << true;
        QTest::newRow("nothing chosen") << kDispatcher << -1 << "Select an engineer." << false;
        // Entry 4 is the last of the five, and assigning it has to end in the general save error
        // in spite of the 200 status.
        QTest::newRow("200 with code 7")
            << kDispatcher << 4 << MessageTexts::saveFailed.in(AppLocale::en) << false;
        QTest::newRow("403 for an operator")
            << kOperator << 1 << MessageTexts::saveForbidden.in(AppLocale::en) << false;
    }
    void assigningThroughTheDialog()
    {
        QFETCH(QString, login);
        QFETCH(int, choice);
        QFETCH(QString, error);
        QFETCH(bool, assigned);
        SignedIn f({.login = login});
        // The id holds characters with a meaning of their own in a URL. Unless they are escaped on
        // the way, the double would file the assignment under another id and the comparison with
        // its list would fail. The device also starts without engineers, which is why the empty
        // label is awaited first.
        const QString device = "fresh/device?x=1&y#2";
        auto& access = f.service.service().area<DemoDeviceAccess>();
        QWidget window;
        window.resize(1280, 800);
        // The tab is a child of the window, which deletes it. The dialog is looked up in that same
        // window, so the tab can't stand alone here as it does in the other cases.
        auto* tab = new ObjectEngineersTab(*f.scope, device, &window);
        window.show();
        QVERIFY(awaitUntil([&] { return tab->emptyLabel(); }));
        tab->assignButton()->press();
        FormDropdownField* field = nullptr;
        // The predicate stores what it finds, so `field` holds the dropdown as soon as the wait
        // succeeds.
        QVERIFY(awaitUntil([&] { return (field = shown<FormDropdownField>(window)) != nullptr; }));
        QComboBox* box = field->box();
        QCOMPARE(box->count(), 5);
        // No engineer may be preselected, otherwise the "nothing chosen" row would send an
        // assignment instead of an error.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->itemText(1), QString("Ольга · olga.ivanova@zorvel.test"));
        // An engineer with blank names shows the address in the name's place, so the entry reads
        // the address twice.
        QCOMPARE(box->itemText(2), QString("blank.names@zorvel.test · blank.names@zorvel.test"));
        if (choice >= 0) {
            box->setCurrentIndex(choice);
            // `setCurrentIndex` does not emit `activated`, which Qt sends for a user's choice. It
            // is emitted by hand so that the field reacts as it would to a click.
            Q_EMIT box->activated(choice);
        }
        DialogActionButton* confirm = nullptr;
        // The search covers the whole window, so the button is picked by its object name.
        for (auto* button : window.findChildren<DialogActionButton*>()) {
            if (button->objectName() == "assignConfirm")
                confirm = button;
        }
        QVERIFY(confirm);
        confirm->press();
        // The entry's data holds the bare address, unlike its text. It is read before the waits
        // below, because they run the event loop and a successful assignment may close the dialog
        // that owns the box.
        const QString email = choice >= 0 ? box->itemData(choice).toString() : QString();
        if (assigned) {
            QVERIFY(awaitUntil([&] { return tab->table() && tab->table()->rowCount() == 1; }));
            QCOMPARE(tab->table()->emailCell(0)->fullText(), email);
            QCOMPARE(emailsOf(access.assignments(device), "engineerEmail"), QStringList{email});
            // Success ends here. What follows applies to the rows that expect an error.
            return;
        }
        QVERIFY(awaitUntil([&] { return shown<CommandErrorBanner>(window) != nullptr; }));
        QCOMPARE(shown<CommandErrorBanner>(window)->messageText(), error);
        // After an error the dialog stays open with its button reading "Assign", and the double
        // has stored nothing.
        QCOMPARE(confirm->text(), QString("Assign"));
        QVERIFY(access.assignments(device).isEmpty());
    }

    // Opens the dialog directly, without a tab. An empty company shows a label, and pressing the
    // confirm button still gives the "Select an engineer." error rather than an answer.
    void aCompanyWithoutEngineers()
    {
        SignedIn f({.login = kDispatcher});
        // Emptied before the dialog is opened, since the dialog asks for the company's engineers
        // itself.
        f.service.service().area<DemoDeviceAccess>().setCompanyEngineers({});
        QWidget window;
        window.resize(1280, 800);
        window.show();
        DeviceEngineersApi api(f.scope->read(deviceApiClientsProvider).main);
        // This local hides the `answer()` helper for the rest of the function.
        auto answer =
            showAssignEngineerDialog(&window, api, "n-20", f.scope->read(timeSourceProvider));
        QVERIFY(awaitUntil([&] {
            for (QLabel* label : window.findChildren<QLabel*>()) {
                // Visibility is checked as well as the name, so a label that exists but is still
                // hidden does not end the wait.
                if (label->objectName() == "noCompanyEngineers" && label->isVisible())
                    return true;
            }
            return false;
        }));
        for (auto* button : window.findChildren<DialogActionButton*>()) {
            if (button->objectName() == "assignConfirm")
                button->press();
        }
        QVERIFY(awaitUntil([&] { return shown<CommandErrorBanner>(window) != nullptr; }));
        QCOMPARE(shown<CommandErrorBanner>(window)->messageText(), QString("Select an engineer."));
        // A rejected press must leave the future pending, or the caller would take it for a
        // finished dialog.
        QVERIFY(!answer.isFinished());
    }

    // Bare and under "data": the same table; the admin chip, the times and the markup.
    void theClientUsersList_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("rows");
        QTest::newRow("a bare list") << DemoDeviceAccess::bareListDevice << 5;
        QTest::newRow("under data") << DemoDeviceAccess::dataListDevice() << 1;
    }
    void theClientUsersList()
    {
        QFETCH(QString, device);
        QFETCH(int, rows);
        SignedIn f({.login = kDispatcher});
        ObjectClientUsersTab tab(*f.scope, device);
        tab.show();
        QVERIFY(awaitUntil([&] { return tab.table(); }));
        ClientUsersTable* table = tab.table();
        QCOMPARE(table->rowCount(), rows);
        // The device with the list under "data" has one row and serves to prove that this form is
        // read at all. The cell checks below index rows up to 4, so they need the five-row list.
        if (rows != 5)
            return;
        QCOMPARE(table->invitedCell(0)->fullText(), QString("01.05.2024, 10:15"));
        QCOMPARE(table->adminText(0)->text(), QString("Yes"));
        // The tooltip names what a press would do, which is the opposite of the state shown: an
        // admin's chip offers to revoke, an ordinary user's chip offers to grant.
        QVERIFY(table->adminChip(0)->toolTip().contains("Revoke client admin"));
        // The text "true" is not an admin.
        QCOMPARE(table->adminText(1)->text(), QString("No"));
        QVERIFY(table->adminChip(1)->toolTip().contains("Make client admin"));
        // The tags must appear as typed; rendered as rich text they would vanish and the address
        // would read wrongly.
        QCOMPARE(table->emailCell(2)->fullText(), QString("<b>markup</b>@zorvel.test"));
        QCOMPARE(table->emailCell(2)->textFormat(), Qt::PlainText);
        QCOMPARE(table->emailCell(3)->fullText(), QString());
        // A time that is not a date is shown as received.
        QCOMPARE(table->invitedCell(3)->fullText(), QString("вчера"));
        QCOMPARE(table->invitedCell(4)->fullText(), QString("—"));
    }

    // Invite, admin change and removal, each checked as a change of the service.
    void clientChanges_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("toast");
        // The addresses the double must hold afterwards, in order.
        QTest::addColumn<QStringList>("after");
        // The device's starting list. Refused rows expect it unchanged, and so does "made admin",
        // because that change touches a flag and not the addresses.
        const QStringList before{"family@zorvel.test"};
        QTest::newRow("invited") << kDispatcher << "invite"
                                 << "The user was invited."
                                 << QStringList{"family@zorvel.test", "new+one@zorvel.test"};
        QTest::newRow("made admin") << kDispatcher << "admin"
                                    << "family@zorvel.test is now a client admin" << before;
        QTest::newRow("removed") << kDispatcher << "remove"
                                 << "Access removed." << QStringList{};
        QTest::newRow("an operator's invite")
            << kOperator << "invite" << MessageTexts::saveForbidden.in(AppLocale::en) << before;
        QTest::newRow("an operator's admin change")
            << kOperator << "admin" << MessageTexts::saveForbidden.in(AppLocale::en) << before;
        QTest::newRow("an operator's removal")
            << kOperator << "remove" << MessageTexts::saveForbidden.in(AppLocale::en) << before;
    }
    void clientChanges()
    {
        QFETCH(QString, login);
        QFETCH(QString, action);
        QFETCH(QString, toast);
        QFETCH(QStringList, after);
        SignedIn f({.login = login});
        const QString device = DemoDeviceAccess::dataListDevice();
        auto& access = f.service.service().area<DemoDeviceAccess>();
        ObjectClientUsersTab tab(*f.scope, device);
        // Both dialogs are replaced with ready answers, so pressing a button leads straight to the
        // request.
        tab.setDialogs(
            {.invite =
                 [](QWidget*) {
                     return QtFuture::makeReadyFuture(std::optional<ClientInvite>(
                         ClientInvite{.clientAdmin = true, .email = "new+one@zorvel.test"}));
                 },
             .confirmRemoval = [](QWidget*, const QString&) { return answer(true); }});
        QStringList told;
        tab.controller().setTell([&](const QString& message) { told.append(message); });
        tab.show();
        QVERIFY(awaitUntil([&] { return tab.table(); }));
        // Taken after the first load has finished, so the difference computed later covers just
        // the action and what follows it.
        const int loadsBefore = int(f.service.requestsTo("noda/user/access").size());
        if (action == "invite")
            tab.inviteButton()->press();
        else if (action == "admin")
            tab.table()->adminChip(0)->press();
        else
            tab.table()->removeButton(0)->press();
        QVERIFY(awaitUntil([&] { return !told.isEmpty(); }));
        // Compares the whole list, so a second message would fail the case as well.
        QCOMPARE(told, QStringList{toast});
        QCOMPARE(emailsOf(access.clientUsers(device), "userEmail"), after);
        // The outcome is derived from the account: the dispatcher's rows succeed and the
        // operator's are refused. A refused row for the dispatcher would need its own column.
        const bool succeeded = login == kDispatcher;
        if (succeeded) {
            // Removing the one user empties the list, and the tab then shows the empty label
            // instead of a table, so either of them ends the wait.
            QVERIFY(awaitUntil([&] { return tab.table() || tab.emptyLabel(); }));
            QVERIFY(awaitUntil([&] { return !tab.controller().state().loading; }));
            QCOMPARE(tab.controller().state().users.size(), after.size());
        } else {
            // A refused change must not reload the list; the pause lets a stray reload show up in
            // the count.
            QTest::qWait(50);
        }
        // Invites and admin changes go to other paths, so they add nothing here but the reload. A
        // successful removal counts 2, itself and the reload; a refused removal counts 1; a
        // refused invite counts 0.
        const int loads = int(f.service.requestsTo("noda/user/access").size()) - loadsBefore;
        // Removal itself is a request on that path.
        QCOMPARE(loads, (succeeded ? 1 : 0) + (action == "remove" ? 1 : 0));
        if (action == "admin" && succeeded)
            QVERIFY(access.clientUsers(device).at(0).toObject().value("clientAdmin").toBool());
    }

    // One client all the way on the double: invited, made admin, made ordinary again and
    // removed, each told and each read back from the service by the reload that follows it.
    void aClientAllTheWay()
    {
        SignedIn f({.login = kDispatcher});
        const QString device = DemoDeviceAccess::dataListDevice();
        auto& access = f.service.service().area<DemoDeviceAccess>();
        // A plus sign turns into a space where form decoding meets it unescaped, so exact
        // comparisons of this address show that it survived each step.
        const QString email = QStringLiteral("new+one@zorvel.test");
        ObjectClientUsersTab tab(*f.scope, device);
        tab.setDialogs({.invite =
                            [email](QWidget*) {
                                return QtFuture::makeReadyFuture(std::optional<ClientInvite>(
                                    ClientInvite{.clientAdmin = false, .email = email}));
                            },
                        .confirmRemoval = [](QWidget*, const QString&) { return answer(true); }});
        QStringList told;
        tab.controller().setTell([&](const QString& message) { told.append(message); });
        tab.show();
        QVERIFY(awaitUntil([&] { return tab.table(); }));
        // Takes the total number of messages so far, not those of the last step. Without that
        // count the wait could end at once on the old table, before the pressed change had
        // started.
        const auto settledWith = [&](int toasts) {
            return awaitUntil([&] {
                return told.size() == toasts && !tab.controller().state().loading && tab.table();
            });
        };
        // Asks the service for the row each time, because a change can move it. The result doubles
        // as the table's row and is -1 once the client is gone.
        const auto rowOf = [&] {
            const QStringList shown = emailsOf(access.clientUsers(device), "userEmail");
            return shown.indexOf(email);
        };
        // For a missing client the array yields an undefined value and this returns false, the
        // same as for an ordinary user. That is why the row is verified first after the invite.
        const auto adminOnService = [&] {
            return access.clientUsers(device).at(rowOf()).toObject().value("clientAdmin").toBool();
        };
        tab.inviteButton()->press();
        QVERIFY(settledWith(1));
        QVERIFY(rowOf() >= 0);
        QVERIFY(!adminOnService());
        QCOMPARE(tab.table()->rowCount(), access.clientUsers(device).size());
        tab.table()->adminChip(rowOf())->press();
        QVERIFY(settledWith(2));
        QVERIFY(adminOnService());
        tab.table()->adminChip(rowOf())->press();
        QVERIFY(settledWith(3));
        QVERIFY(!adminOnService());
        tab.table()->removeButton(rowOf())->press();
        // Waiting for a table is still right after the removal: the device began with one other
        // user, so the list goes from two rows back to one and does not become empty.
        QVERIFY(settledWith(4));
        QCOMPARE(rowOf(), -1);
        QCOMPARE(told, (QStringList{"The user was invited.", email + " is now a client admin",
                                    email + " is no longer a client admin", "Access removed."}));
        const auto admin = f.service.requestsTo("noda/user/access/client-admin");
        QCOMPARE(admin.size(), 2);
        // The requests carry the wanted state, true and then false, rather than a bare toggle.
        QCOMPARE(admin.first().json()["clientAdmin"].toBool(), true);
        QCOMPARE(admin.last().json()["clientAdmin"].toBool(), false);
        QCOMPARE(admin.last().json()["email"].toString(), email);
    }

    // Row 3 of the bare list has no address, so there is nobody to remove or to make admin. The
    // case presses the controls and then calls the controller directly, and neither way may ask,
    // tell or send anything.
    void aRowWithoutAnEmail()
    {
        SignedIn f({.login = kDispatcher});
        ObjectClientUsersTab tab(*f.scope, DemoDeviceAccess::bareListDevice);
        bool asked = false;
        tab.setDialogs({.invite = {}, .confirmRemoval = [&](QWidget*, const QString&) {
                            asked = true;
                            return answer(true);
                        }});
        tab.show();
        QVERIFY(awaitUntil([&] { return tab.table(); }));
        tab.table()->removeButton(3)->press();
        QTest::qWait(50);
        QVERIFY(!asked);
        // The single request is the first load.
        QCOMPARE(f.service.requestsTo("noda/user/access").size(), 1);
        QVERIFY(!tab.table()->removeButton(3)->isPressable());
        QVERIFY(!tab.table()->adminChip(3)->isPressable());
        QVERIFY(tab.table()->adminChip(0)->isPressable());
        // Nor does its admin chip: a right granted to nobody is no right at all.
        QStringList told;
        tab.controller().setTell([&](const QString& message) { told.append(message); });
        // Nothing is checked right after this press. The pause and the checks at the end of the
        // case cover it together with the direct calls.
        tab.table()->adminChip(3)->press();
        // The tab's own actions hold to it too, whoever calls them.
        const ClientUser nobody = tab.controller().state().users.at(3);
        QVERIFY(nobody.email.isEmpty());
        // Calling the controller bypasses the disabled buttons. Both actions must finish with true
        // although they send nothing, so a caller does not see an error.
        QVERIFY(await(tab.controller().toggleAdmin(nobody)));
        QVERIFY(await(tab.controller().remove(nobody)));
        QTest::qWait(50);
        QVERIFY(told.isEmpty());
        QVERIFY(f.service.requestsTo("noda/user/access/client-admin").isEmpty());
        QCOMPARE(f.service.requestsTo("noda/user/access").size(), 1);
    }

    void theInviteDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("admin");
        // Whether Enter finishes the dialog.
        QTest::addColumn<bool>("answers");
        QTest::newRow("trimmed, with Enter") << "  a@b.kz  " << false << true;
        QTest::newRow("admin") << "a@b.kz" << true << true;
        QTest::newRow("blanks keep it open") << "   " << false << false;
    }
    // Opens the real dialog, with no service behind it, and submits it from the keyboard.
    void theInviteDialog()
    {
        QFETCH(QString, typed);
        QFETCH(bool, admin);
        QFETCH(bool, answers);
        QWidget window;
        window.resize(956, 538);
        window.show();
        auto answer = showInviteDeviceUserDialog(&window);
        // Looked up without waiting, so the dialog has to be visible by the time the call returns.
        auto* field = shown<LabeledTextField>(window);
        QVERIFY(field);
        QCheckBox* box = shown<QCheckBox>(window);
        QVERIFY(box);
        // Granting admin rights has to be a deliberate choice, so the box starts unchecked.
        QVERIFY(!box->isChecked());
        box->setChecked(admin);
        field->field()->setText(typed);
        QTest::keyClick(field->field(), Qt::Key_Return);
        QTest::qWait(20);
        // Blank input trims to nothing and must keep the dialog open, leaving the future
        // unfinished.
        QCOMPARE(answer.isFinished(), answers);
        if (answers) {
            // The braces fill `clientAdmin` first and `email` second. The address is expected
            // without the spaces typed around it.
            QCOMPARE(answer.result(), std::optional<ClientInvite>(ClientInvite{admin, "a@b.kz"}));
        } else {
            // Escape closes the dialog that blank input kept open. The future then finishes with
            // an empty optional, which is how a cancel differs from an invite.
            QTest::keyClick(field->field(), Qt::Key_Escape);
            QVERIFY(awaitUntil([&] { return answer.isFinished(); }));
            QCOMPARE(answer.result(), std::optional<ClientInvite>());
        }
    }
};

ZT_WIDGET_TEST_MAIN(DeviceAccessTabsTest)
#include "DeviceAccessTabsTest.moc"
