/*
 * Opens the device user dialog over a signed-in session and checks what it shows, what it refuses
 * and what it sends. The tests go through open(), which points the device card at one device and
 * one back end and keeps the dialog's answer as a future. Saves travel from the dialog through the
 * device card's state to the service double; the results are read back from the request, from the
 * stored user list and from that answer. True means saved and false means closed without saving,
 * while an unfinished future means that the dialog is still open.
 */
#include "areas/devices/widgets/config/DeviceUserDialog.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/widgets/CommandErrorBanner.h"
#include "areas/devices/widgets/config/DeviceUserGroupSelector.h"
#include "areas/devices/widgets/config/DialogTextField.h"
#include "base/Palette.h"
#include "devserver/CannedReply.h"
#include "devserver/DemoDeviceLists.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DemoDeviceLists;

using GroupNames = QMap<int, QString>;

namespace device_user_dialog_test {

const QString mainBase = QStringLiteral("/api/v1/");

// The two back ends differ in the prefix alone: user 7 of "n-20" on noda is
// "/api/v1/noda/n-20/users/7", while a hub device goes under the command base and
// "api/v1/devices/".
QString usersPath(const QString& id, bool noda, int user)
{
    return (noda ? mainBase + "noda/" : DemoDeviceLists::commandBase + "api/v1/devices/") + id +
           "/users/" + QString::number(user);
}

// Returns an empty object when the number is not listed, so the comparisons on its fields fail
// instead of crashing. A record without a numeric userNum reads as 0, so 0 is no number to search
// for.
QJsonObject listedUser(const QJsonArray& users, int number)
{
    for (const QJsonValue& user : users) {
        if (user.toObject().value("userNum").toInt() == number)
            return user.toObject();
    }
    return {};
}

OverlayDialog* dialogOf(QWidget& window)
{
    return window.findChild<OverlayDialog*>("deviceUserDialog");
}

// Finds a part by object name at any depth and returns null when it is absent, which some tests
// use to check that a field is not there.
template <class T> T* userPart(QWidget& window, const char* name)
{
    return window.findChild<T*>(QLatin1StringView(name));
}

// A missing banner and a hidden one both read as no error. isVisibleTo() asks whether the banner
// would show within the window, whether or not the window itself is on screen.
QString errorOf(QWidget& window)
{
    auto* banner = userPart<CommandErrorBanner>(window, "deviceUserError");
    return banner && banner->isVisibleTo(&window) ? banner->messageText() : QString();
}

} // namespace device_user_dialog_test

using namespace device_user_dialog_test;

// The device user dialog as the operator sees it, and its saves against the service double over
// real sockets on both back ends.
class DeviceUserDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row, as cleanup() runs after each, so a row starts without a session
    // and with English texts.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup()
    {
        setCurrentTexts(AppTextsRu);
        // The window goes before the session, because the dialog inside it refers to the session's
        // scope.
        m_window.reset();
        m_session.reset();
    }

    // An empty record means adding; a record with any field means editing, even when it has no
    // number, as the last row shows.
    void theDialogShowsTheRecord_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("numberShown");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("adding") << QByteArray("{}") << "Adding a user" << true << ""
                                << "" << true;
        // The card is taken from "tmCardId", and "enabled" given as the word "no" reads as false.
        QTest::newRow("editing, the card under tmCardId")
            << QByteArray(R"({"userNum":2,"name":"Guard","tmCardId":"A1B2C","enabled":"no"})")
            << "Editing a user" << false << "Guard"
            << "A1B2C" << false;
        // The name comes from "userName", the card from "tmKey", and a missing "enabled" counts as
        // true. The tags in the name have to appear as typed.
        QTest::newRow("editing without a number")
            << QByteArray(R"({"userName":"<b>X</b>","tmKey":"K"})") << "Editing a user" << false
            << "<b>X</b>"
            << "K" << true;
    }
    void theDialogShowsTheRecord()
    {
        QFETCH(QByteArray, user);
        QFETCH(QString, title);
        QFETCH(bool, numberShown);
        QFETCH(QString, name);
        QFETCH(QString, card);
        QFETCH(bool, enabled);
        QWidget& window = open(jsonObject(user), {{1, "Hall"}});
        QCOMPARE(userPart<QLabel>(window, "deviceUserTitle")->text(), title);
        QCOMPARE(userPart<QLabel>(window, "deviceUserTitle")->textFormat(), Qt::PlainText);
        // The number can be entered when adding only; for an existing user the field is not
        // created at all.
        QCOMPARE(bool(userPart<DialogTextField>(window, "deviceUserNumber")), numberShown);
        QCOMPARE(userPart<DialogTextField>(window, "deviceUserName")->text(), name);
        auto* tmCard = userPart<DialogTextField>(window, "deviceUserTmCard");
        QCOMPARE(tmCard->text(), card);
        // The card number is masked on screen, while text() still returns it in full.
        QCOMPARE(tmCard->field()->echoMode(), QLineEdit::Password);
        QCOMPARE(userPart<QCheckBox>(window, "deviceUserEnabled")->isChecked(), enabled);
    }

    void theGroupMenuListsTheDevicesGroups_data()
    {
        QTest::addColumn<GroupNames>("names");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<bool>>("ticked");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("lit");
        // Entered as 2 then 1, but the map sorts by key, so group 1 comes first. Of the chosen 2,
        // 7, "3" and "x" the summary names just group 2: the device has no 7 or 3, and "x" is no
        // number.
        QTest::newRow("named and unnamed, unnamed numbers chosen")
            << GroupNames{{2, ""}, {1, "Hall"}} << QByteArray(R"({"partitions":[2,7,"3","x"]})")
            << QStringList{"1. Hall", "2. Группа 2"} << QList<bool>{false, true} << "Group 2"
            << true;
        QTest::newRow("a name of blanks reads as the number, beside a named group")
            << GroupNames{{1, "Hall"}, {2, "  "}} << QByteArray(R"({"partitions":[1,2]})")
            << QStringList{"1. Hall", "2. Группа 2"} << QList<bool>{true, true} << "Hall, Group 2"
            << true;
        // The colour follows the numbers chosen and the text follows the groups known: 5 is
        // chosen, hence lit, but it has no group to be named by.
        QTest::newRow("a number the device lacks: not selected, yet lit")
            << GroupNames{{1, "Hall"}} << QByteArray(R"({"partitions":[5]})")
            << QStringList{"1. Hall"} << QList<bool>{false} << "Not selected" << true;
        // A single & in a check box text marks a shortcut key, so the name is doubled to "R&&D"
        // and shows as "R&D".
        QTest::newRow("nothing chosen")
            << GroupNames{{1, "R&D"}} << QByteArray("{}") << QStringList{"1. R&&D"}
            << QList<bool>{false} << "Not selected" << false;
        // With no groups known there is nothing to compare against, so the chosen numbers are
        // listed as they are instead of being left out.
        QTest::newRow("no groups") << GroupNames{} << QByteArray(R"({"partitions":[3,30]})")
                                   << QStringList{} << QList<bool>{} << "Group 3, Group 30" << true;
    }
    void theGroupMenuListsTheDevicesGroups()
    {
        QFETCH(GroupNames, names);
        QFETCH(QByteArray, user);
        QFETCH(QStringList, rows);
        QFETCH(QList<bool>, ticked);
        QFETCH(QString, summary);
        QFETCH(bool, lit);
        QWidget& window = open(jsonObject(user), names);
        auto* groups = userPart<DeviceUserGroupSelector>(window, "deviceUserGroups");
        QCOMPARE(groups->summary()->fullText(), summary);
        QCOMPARE(groups->summary()->palette().color(QPalette::WindowText),
                 colourAt(lit ? palette::white : palette::secondaryText));
        QVERIFY(!groups->isOpen());
        QCOMPARE(groups->arrow()->icon()->name, QStringLiteral("altArrowDown"));
        // The anchor opens from the keyboard as from the pointer.
        groups->anchor()->setFocus();
        QTest::keyClick(groups->anchor(), Qt::Key_Space);
        QVERIFY(groups->isOpen());
        QCOMPARE(groups->arrow()->icon()->name, QStringLiteral("altArrowUp"));
        QStringList shown;
        QList<bool> ticks;
        for (QCheckBox* row : groups->rows()) {
            shown << row->text();
            ticks << row->isChecked();
        }
        QCOMPARE(shown, rows);
        QCOMPARE(ticks, ticked);
        auto* none = userPart<QLabel>(window, "deviceUserNoGroups");
        // The note about missing groups has to be shown exactly when the device has none, so a
        // label that does not exist counts as hidden.
        QCOMPARE(bool(none) && none->isVisibleTo(&window), names.isEmpty());
        groups->anchor()->press();
        QVERIFY(!groups->isOpen());
    }

    void tickingARowRefreshesTheSummary()
    {
        QWidget& window =
            open(jsonObject(R"({"userNum":1,"partitions":[2]})"), {{1, "Hall"}, {2, "Store"}});
        auto* groups = userPart<DeviceUserGroupSelector>(window, "deviceUserGroups");
        groups->setOpen(true);
        QCOMPARE(groups->summary()->fullText(), "Store");
        // A QCheckBox takes a press only inside its style's click area, which the centre of a wide
        // row could miss, so the click goes to the left edge where the box is.
        QTest::mouseClick(groups->rows().at(0), Qt::LeftButton, {}, QPoint(8, 18));
        // Group 1 was ticked after 2, yet the chosen numbers come back in ascending order.
        QCOMPARE(groups->chosen(), (QList<int>{1, 2}));
        QCOMPARE(groups->summary()->fullText(), "Hall, Store");
        groups->rows().at(1)->setChecked(false);
        groups->rows().at(0)->setChecked(false);
        QCOMPARE(groups->chosen(), QList<int>{});
        QCOMPARE(groups->summary()->fullText(), "Not selected");
        QCOMPARE(groups->summary()->palette().color(QPalette::WindowText),
                 colourAt(palette::secondaryText));
    }

    // A number that is not an integer that fits is refused here: nothing goes out.
    void aBadNumberSendsNothing_data()
    {
        // "1e3" would pass as a floating-point number but not as an integer, and 1000000000000 is
        // beyond the 2147483647 that a 32-bit int can hold.
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "12a";
        QTest::newRow("exponent") << "1e3";
        QTest::newRow("ten to the twelfth") << "1000000000000";
    }
    void aBadNumberSendsNothing()
    {
        QFETCH(QString, typed);
        QWidget& window = open({}, {{1, "Hall"}});
        // Requests from before the save may already have been received, so the test compares with
        // this count and not with zero.
        const qsizetype before = m_session->service.server().received().size();
        QTest::keyClicks(userPart<DialogTextField>(window, "deviceUserNumber")->field(), typed);
        userPart<DialogActionButton>(window, "deviceUserSave")->press();
        QCOMPARE(errorOf(window), "The user number is required.");
        QVERIFY(dialogOf(window));
        // Leaves time for a request sent by mistake to arrive before the counts are compared.
        QTest::qWait(50);
        QCOMPARE(m_session->service.server().received().size(), before);
        QVERIFY(!m_answer.isFinished());
        // The box's close clears the error.
        userPart<CommandErrorBanner>(window, "deviceUserError")->closeButton()->press();
        QCOMPARE(errorOf(window), QString());
    }

    void anEditedRecordWithoutANumberCannotBeSaved()
    {
        // The record is not empty, so the dialog is in editing mode and has no number field to
        // fill in; the save can only be refused.
        QWidget& window = open(jsonObject(R"({"name":"Anna"})"), {});
        userPart<DialogActionButton>(window, "deviceUserSave")->press();
        QCOMPARE(errorOf(window), "The user number is required.");
    }

    void cancelAnswersNo()
    {
        QWidget& window = open({}, {});
        userPart<DialogActionButton>(window, "deviceUserCancel")->press();
        QVERIFY(await(m_answer));
        QCOMPARE(m_answer.result(), false);
        // The answer may come a little before the dialog is removed from the window, hence the
        // retrying check.
        QTRY_VERIFY(!dialogOf(window));
    }

    // A user added with a number typed as the operator might, on both back ends: the next list
    // holds the body, and the dialog answers yes.
    void aUserIsAdded_data()
    {
        QTest::addColumn<bool>("noda");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("number");
        QTest::newRow("noda") << true << "7" << 7;
        // Blanks are trimmed and leading zeros dropped: " 0012 " is the decimal 12, in the path
        // and in the stored list alike.
        QTest::newRow("hub device, leading zeros and blanks") << false << " 0012 " << 12;
    }
    void aUserIsAdded()
    {
        QFETCH(bool, noda);
        QFETCH(QString, typed);
        QFETCH(int, number);
        const QString id = noda ? "n-20" : "d-12";
        QWidget& window = open({}, {{1, "Торговый зал"}, {2, "Склад"}}, id, noda);
        QTest::keyClicks(userPart<DialogTextField>(window, "deviceUserNumber")->field(), typed);
        QTest::keyClicks(userPart<DialogTextField>(window, "deviceUserName")->field(), "  Ivan ");
        QTest::keyClicks(userPart<DialogTextField>(window, "deviceUserTmCard")->field(), "00FF");
        auto* groups = userPart<DeviceUserGroupSelector>(window, "deviceUserGroups");
        // Toggled as 2 and then 1, but expected as [1,2] in the body.
        groups->toggle(2);
        groups->toggle(1);
        auto* save = userPart<DialogActionButton>(window, "deviceUserSave");
        save->press();
        // Read straight after press(), before the reply can be handled, so this is the dialog
        // while its save is running. Cancel is locked for that time too.
        QCOMPARE(save->text(), "Saving...");
        QVERIFY(!save->isEnabled());
        QVERIFY(!userPart<DialogActionButton>(window, "deviceUserCancel")->isEnabled());
        // The busy command carries the user's number, for example "user-7", and so ties the
        // running save to one user.
        QCOMPARE(m_session->scope->read(deviceCardProvider).busyCommand,
                 "user-" + QString::number(number));
        QVERIFY(await(m_answer));
        QCOMPARE(m_answer.result(), true);
        const auto& sent = m_session->service.server().received().last();
        QCOMPARE(sent.method, QByteArray("PUT"));
        QCOMPARE(sent.path, usersPath(id, noda, number));
        // The whole body is compared: the number stands in the path alone, the name is trimmed,
        // the card goes out as "tmCard", and a new user gets a permission mask of 0.
        QCOMPARE(sent.json().toObject(),
                 jsonObject(R"({"name":"Ivan","enabled":true,"tmCard":"00FF",)"
                            R"("permissionMask":0,"partitions":[1,2]})"));
        // Read from the data behind the service double, which shows that the request was accepted
        // and stored, not merely sent.
        const QJsonObject listed =
            listedUser(m_session->service.service().area<DemoDeviceLists>().users(id), number);
        QCOMPARE(listed.value("name").toString(), "Ivan");
        QCOMPARE(listed.value("partitions").toArray(), (QJsonArray{1, 2}));
    }

    // The guard whose card the device lists under "tmCardId" keeps it when renamed.
    void aUserWithTheCardUnderTmCardIdIsRenamed_data()
    {
        QTest::addColumn<bool>("noda");
        QTest::newRow("noda") << true;
        QTest::newRow("hub device") << false;
    }
    void aUserWithTheCardUnderTmCardIdIsRenamed()
    {
        QFETCH(bool, noda);
        const QString id = noda ? "n-20" : "d-12";
        // Created here and not in open(), because the record to edit comes from this session's
        // service. open() keeps a session that already exists.
        m_session = std::make_unique<SignedIn>(SignedInOptions{.login = kInstaller});
        const QJsonObject guard =
            listedUser(m_session->service.service().area<DemoDeviceLists>().users(id), 2);
        // Guards the premise of the test: the demo record really has its card under "tmCardId".
        QCOMPARE(guard.value("tmCardId").toString(), "A1B2C");
        QWidget& window = open(guard, {{1, "Торговый зал"}, {2, "Склад"}}, id, noda);
        QLineEdit* name = userPart<DialogTextField>(window, "deviceUserName")->field();
        // Selects the old name so that typing replaces it and is not added to it.
        name->selectAll();
        QTest::keyClicks(name, "Senior guard");
        // Return in the name field saves, just like the Save button.
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(await(m_answer));
        QCOMPARE(m_answer.result(), true);
        const QJsonObject listed =
            listedUser(m_session->service.service().area<DemoDeviceLists>().users(id), 2);
        QCOMPARE(listed.value("name").toString(), "Senior guard");
        // The save writes the card as "tmCard", and the older "tmCardId" remains beside it with
        // the same value.
        QCOMPARE(listed.value("tmCard").toString(), "A1B2C");
        QCOMPARE(listed.value("tmCardId").toString(), "A1B2C");
        // Compared with an explicit false, because a field that had been lost would be undefined
        // and toBool() would hide that.
        QCOMPARE(listed.value("master"), QJsonValue(false));
        // "1" names a group; "x" does not.
        QCOMPARE(listed.value("partitions").toArray(), QJsonArray{1});
    }

    // A refusal is no saved user: the runner's text shows in the dialog, which keeps its inputs.
    void aRefusedSaveKeepsTheDialogOpen_data()
    {
        // An empty "error" means that the wording is not fixed here; the dialog's text is then
        // compared only with the message in the device card's state.
        QTest::addColumn<bool>("noda");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("403, noda")
            << true << 403 << "Insufficient rights to perform the operation.";
        QTest::newRow("409, hub device") << false << 409 << "";
        QTest::newRow("302, noda") << true << 302 << "";
        QTest::newRow("500, hub device") << false << 500 << "";
    }
    void aRefusedSaveKeepsTheDialogOpen()
    {
        QFETCH(bool, noda);
        QFETCH(int, status);
        QFETCH(QString, error);
        const QString id = noda ? "n-20" : "d-12";
        m_session = std::make_unique<SignedIn>(SignedInOptions{.login = kInstaller});
        // The queued reply answers the save in place of the demo service, so the stored record
        // stays as it was, which the check on the old name confirms.
        m_session->service.server().enqueue(
            "PUT", usersPath(id, noda, 2),
            CannedReply::json(status, QJsonObject{{"message", "refused"}}));
        const QJsonObject guard =
            listedUser(m_session->service.service().area<DemoDeviceLists>().users(id), 2);
        QWidget& window = open(guard, {{1, "Торговый зал"}}, id, noda);
        QLineEdit* name = userPart<DialogTextField>(window, "deviceUserName")->field();
        name->selectAll();
        QTest::keyClicks(name, "Renamed");
        auto* save = userPart<DialogActionButton>(window, "deviceUserSave");
        save->press();
        // A refusal leaves the answer unfinished, so the end of the save is recognised by its
        // button being enabled again.
        QVERIFY(awaitUntil([&] { return save->isEnabled(); }));
        const DeviceCardState state = m_session->scope->read(deviceCardProvider);
        QVERIFY(state.message);
        QCOMPARE(errorOf(window), *state.message);
        if (!error.isEmpty())
            QCOMPARE(errorOf(window), error);
        QCOMPARE(save->text(), "Save");
        QVERIFY(dialogOf(window));
        QVERIFY(!m_answer.isFinished());
        QCOMPARE(name->text(), "Renamed");
        QCOMPARE(listedUser(m_session->service.service().area<DemoDeviceLists>().users(id), 2)
                     .value("name")
                     .toString(),
                 "Охранник");
        // Refused, the dialog is idle again: Escape closes it without a save.
        QTest::keyClick(dialogOf(window), Qt::Key_Escape);
        QVERIFY(await(m_answer));
        QCOMPARE(m_answer.result(), false);
    }

private:
    // Shows the dialog for a user and returns its host window. The device id and "noda" have to
    // match, since the flag selects the back end that the save goes to.
    QWidget& open(const QJsonObject& user, const GroupNames& names,
                  const QString& deviceId = QStringLiteral("n-20"), bool noda = true)
    {
        // A test that needs the service before the dialog makes the session itself; replacing it
        // here would lose its queued replies.
        if (!m_session)
            m_session = std::make_unique<SignedIn>(SignedInOptions{.login = kInstaller});
        // The device has to be on the card before the dialog opens, because the save runs through
        // the card's notifier and the API mode set here.
        m_session->scope->notifier(deviceCardProvider)
            .showDevices({{deviceId, "Device", "1", true, {}}},
                         noda ? EngineerDeviceApiMode::noda : EngineerDeviceApiMode::hub, deviceId);
        m_window = std::make_unique<QWidget>();
        m_window->resize(956, 538);
        m_window->show();
        m_window->activateWindow();
        // The outcome is deliberately ignored: the call is there to give the window time to
        // appear, and a platform that reports no exposure should not fail the test.
        [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(m_window.get());
        m_answer = showDeviceUserDialog(m_window.get(), *m_session->scope, deviceId, user, names);
        return *m_window;
    }

    // Destroyed in reverse order, so here too the window would go before the session that its
    // dialog uses.
    std::unique_ptr<SignedIn> m_session;
    std::unique_ptr<QWidget> m_window;
    QFuture<bool> m_answer;
};

ZT_WIDGET_TEST_MAIN(DeviceUserDialogTest)
#include "DeviceUserDialogTest.moc"
