/*
 * Tests the hub's security and daily automation cards at two depths. The panels are first built
 * alone, from a hand-made hub with lambdas as callbacks, to check what they show and which presses
 * they pass on. Then HubCard signs in over the service double, lists and selects one hub and opens
 * its about tab; a press there goes through the card's action to the double, the list is reloaded
 * and a toast appears in the window. Those tests wait for the toast or for actionInProgress to
 * clear, and call openTab, or setObject on a whole card, before they read the reloaded hub.
 */
#include "app/LocaleNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "areas/objects/HubArming.h"
#include "areas/objects/HubSchedule.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/widgets/card/HubSchedulePanel.h"
#include "areas/objects/widgets/card/HubSecurityPanel.h"
#include "areas/objects/widgets/card/ObjectAboutTab.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/card/SecurityActionButton.h"
#include "areas/objects/widgets/card/TimePickButton.h"
#include "base/Palette.h"
#include "devserver/DemoCompanyHubs.h"
#include "devserver/DemoObjects.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/ScriptedPickers.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace hubcontrols {

// Fills in only what the panel tests need and leaves the other fields at their defaults. The
// schedule keys are read from raw, so the default of {} stands for a hub that has no schedule
// stored.
MonitoredObject securedHub(const QString& statusName, const QByteArray& raw = "{}")
{
    MonitoredObject hub;
    hub.id = QStringLiteral("obj-1");
    hub.techId = QStringLiteral("HUB-1");
    hub.statusName = statusName;
    hub.raw = jsonObject(raw);
    return hub;
}

QStringList zoneChoiceLabels(const QComboBox& box)
{
    QStringList labels;
    for (int i = 0; i < box.count(); ++i)
        labels << box.itemText(i);
    return labels;
}

// The object's id and the hub's id differ on purpose of the checks: hub-1 gets the object id
// obj-hub-1, so a request body with "hubId": "hub-1" shows that the right one was sent.
dev::DemoObjectRow listedHubRow(const QString& hubId, const QString& statusName)
{
    return {QJsonObject{{"rowType", "HUB"},
                        {"object", QJsonObject{{"id", QStringLiteral("obj-") + hubId},
                                               {"hubId", hubId},
                                               {"hubNumber", "9001"},
                                               {"facilityName", "Bank"},
                                               {"connected", true},
                                               {"statusName", statusName}}}},
            {QStringLiteral("ALL")}};
}

// A base of its own, listed ahead of SignedIn in HubCard, so that the pickers exist when the
// scope's overrides are put together.
struct WithHubPickers
{
    // Shared with the scope, so a time a test sets here is the one the tab's picker answers with.
    std::shared_ptr<ScriptedPickers> pickers = std::make_shared<ScriptedPickers>();
};

// An operator signed in on the double in English with one hub listed, and its card's about
// tab in a window: what the panels' presses send and which toast they end with.
struct HubCard : WithHubPickers, SignedIn
{
    // The status is captured by value, so the prepare function does not depend on how long the
    // argument lives.
    explicit HubCard(const QString& statusName, const QString& login = kOperator)
        : SignedIn(
              SignedInOptions{.login = login,
                              .overrides = {dateTimePickersProvider.overrideWithValue(pickers)},
                              .prepare = [statusName](ServiceDouble& service) {
                                  // Replaces the double's rows with this one hub, which makes the
                                  // first item of the loaded list the hub under test.
                                  service.service().area<dev::DemoObjects>().setRows(
                                      {listedHubRow(QStringLiteral("hub-1"), statusName)});
                              }})
    {
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        QVERIFY(await(list().loadObjectsList()));
        // openTab dereferences the selected object, so the load and the selection have to come
        // before it.
        list().selectObject(list().state().items.first());
        window.resize(1280, 800);
        // A layer between window and tab: deleting it takes the tab along, while the window stays
        // and can still be searched for toasts.
        holder = new QWidget(&window);
        holder->resize(window.size());
        window.show();
        openTab();
    }
    ~HubCard()
    {
        // Only direct children are deleted, as each takes its own descendants with it; a list that
        // also held those would delete them twice. This runs in the destructor's body, while the
        // scope is still alive.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        // Objects waiting on deleteLater are removed now, since no event loop is sure to run again
        // before the scope goes.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    // Gives the live notifier, so state() read through it after a reload has the new rows.
    ObjectsListNotifier& list() { return scope->notifier(objectsListProvider); }

    // The tab of the selected object, as the card lays it anew when the object comes back.
    void openTab()
    {
        // Null on the first call, where delete does nothing. Later calls destroy the panels and
        // buttons of the old tab, so a test has to fetch them again through tab afterwards.
        delete tab;
        // The tab is built from the object selected at this moment. Called before a reload has
        // ended, it would be built from the old row.
        tab = new ObjectAboutTab(*scope, *list().state().selected, holder);
        tab->resize(holder->size());
        tab->show();
        QApplication::processEvents();
    }

    // Collects the toasts from the window, not from the holder. Tests compare the whole list, so a
    // second toast fails them as much as a wrong one.
    QStringList toasts()
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            texts << toast->card()->text();
        return texts;
    }

    QWidget window;
    // What the card is to the tab: the toasts' context, which outlives a tab laid anew.
    QPointer<QWidget> holder;
    // Does not own the tab, which belongs to the holder; it turns null by itself when either the
    // tab or the holder is deleted.
    QPointer<ObjectAboutTab> tab;
};

} // namespace hubcontrols

using namespace hubcontrols;

// The hub's security and daily automation cards: what they show for each status and schedule,
// when they take a press, and what a press sends and says over the service double.
class HubControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Panels built without a session have no locale set for them, so the English texts are put in
    // place before each test and the Russian ones back after it.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theSecurityCardFollowsTheStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<quint32>("tone");
        QTest::addColumn<QString>("arming");
        QTest::addColumn<QString>("armingIcon");
        QTest::addColumn<QString>("partial");
        const quint32 red = palette::accentRed;
        const quint32 blue = palette::accentBlue;
        // The arming button names the action and not the state, so an armed hub offers Disarm with
        // the open lock.
        QTest::newRow("armed") << "SECURITY_ACTIVE"
                               << "Armed"
                               << "shield" << blue << "Disarm"
                               << "lockUnlocked"
                               << "Partial arming";
        QTest::newRow("disarmed") << "SECURITY_DISABLED"
                                  << "Disarmed"
                                  << "shield" << red << "Arm"
                                  << "shield"
                                  << "Partial arming";
        QTest::newRow("asleep") << "SLEEP_MODE"
                                << "Sleep mode"
                                << "shield" << red << "Arm"
                                << "shield"
                                << "Partial arming";
        // Partial arming has the blue tone of an armed hub, yet the first button still offers Arm;
        // it is the second button that changes and offers to cancel.
        QTest::newRow("partial") << "STAY_HOME"
                                 << "Partial arming"
                                 << "home" << blue << "Arm"
                                 << "shield"
                                 << "Cancel partial";
        QTest::newRow("empty") << ""
                               << "No description"
                               << "shield" << red << "Arm"
                               << "shield"
                               << "Partial arming";
        // The trailing space keeps this from being any status the card knows. It is neither
        // trimmed nor replaced, and the card falls back to the red shield and Arm.
        QTest::newRow("unknown, shown as it stands") << "armed "
                                                     << "armed "
                                                     << "shield" << red << "Arm"
                                                     << "shield"
                                                     << "Partial arming";
        // statusText has to give the tags back as characters.
        QTest::newRow("markup stays text") << "<b>X</b>"
                                           << "<b>X</b>"
                                           << "shield" << red << "Arm"
                                           << "shield"
                                           << "Partial arming";
    }
    void theSecurityCardFollowsTheStatus()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(QString, icon);
        QFETCH(quint32, tone);
        QFETCH(QString, arming);
        QFETCH(QString, armingIcon);
        QFETCH(QString, partial);
        HubSecurityPanel panel(
            securedHub(status), false, [] {}, [] {});
        QCOMPARE(panel.titleText(), "Object security");
        QCOMPARE(panel.statusText(), label);
        // The table holds bare icon names, so "shield" is compared as assets/icons/shield.svg.
        QCOMPARE(panel.statusIcon()->file(), "assets/icons/" + icon + ".svg");
        QCOMPARE(panel.statusIcon()->resolvedColor(), colourAt(tone));
        QCOMPARE(panel.armingButton()->labelText(), arming);
        QCOMPARE(panel.armingButton()->iconName(), armingIcon);
        QCOMPARE(panel.stayHomeButton()->labelText(), partial);
        QCOMPARE(panel.stayHomeButton()->iconName(), "home");
        QVERIFY(panel.armingButton()->isEnabled());
        QVERIFY(panel.stayHomeButton()->isEnabled());
    }

    void aLongStatusIsCutWithTheWholeInTheTooltip()
    {
        // A status the card does not know is shown as it came, so its length has no limit of its
        // own. Of these 5000 letters fewer than 200 may reach the label, and the arming button
        // still offers Arm as for other unknown statuses.
        const QString status(5000, u'S');
        HubSecurityPanel panel(
            securedHub(status), false, [] {}, [] {});
        QVERIFY(panel.statusText().size() < 200);
        QVERIFY(panel.findChild<QLabel*>("hubStatusLabel")->toolTip().contains("SSSS"));
        QCOMPARE(panel.armingButton()->labelText(), "Arm");
    }

    void theSecurityButtonsPressOnlyWhenIdle_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("idle") << false;
        QTest::newRow("busy") << true;
    }
    void theSecurityButtonsPressOnlyWhenIdle()
    {
        QFETCH(bool, busy);
        QStringList pressed;
        HubSecurityPanel panel(
            securedHub("SECURITY_ACTIVE"), busy, [&] { pressed << "arming"; },
            [&] { pressed << "partial"; });
        panel.show();
        QCOMPARE(panel.armingButton()->isEnabled(), !busy);
        QCOMPARE(panel.stayHomeButton()->isEnabled(), !busy);
        // Qt gives no mouse press to a disabled button, so in the busy case both callbacks stay
        // silent. When idle, the list also shows that each button calls its own callback, once and
        // in the order pressed.
        QTest::mouseClick(panel.armingButton(), Qt::LeftButton);
        QTest::mouseClick(panel.stayHomeButton(), Qt::LeftButton);
        QCOMPARE(pressed, busy ? QStringList{} : (QStringList{"arming", "partial"}));
    }

    void theButtonsWrapWhenNarrow()
    {
        QWidget window;
        auto* panel = new HubSecurityPanel(
            securedHub("SECURITY_ACTIVE"), false, [] {}, [] {}, &window);
        // The window has no layout, so the panel keeps the size given to it and can be widened to
        // 600 without the window following. The events after each resize let the buttons be placed
        // before their y is read.
        window.resize(220, 300);
        panel->resize(220, 300);
        window.show();
        QApplication::processEvents();
        QVERIFY(panel->stayHomeButton()->y() > panel->armingButton()->y());
        panel->resize(600, 300);
        QApplication::processEvents();
        QCOMPARE(panel->stayHomeButton()->y(), panel->armingButton()->y());
    }

    void theScheduleCardShowsTheRow_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("zones");
        QTest::addColumn<bool>("editable");
        // With no keys stored the card shows its defaults: off, arming at 20:00, clearing at
        // 08:00, offset +5. The times and the zone cannot be edited because the automation is off.
        QTest::newRow("no schedule keys")
            << QByteArray("{}") << false << false << QStringList{"Arm: 20:00", "Clear: 08:00"}
            << "+5 (Almaty/Astana)" << 4 << false;
        // The stored "20:00:00" loses its seconds, and the text "6" is taken as the number 6,
        // which is one of the four offsets in the list.
        QTest::newRow("on, seconds cut, the offset as a text")
            << QByteArray(R"({"isScheduleEnabled": true, "armTime": "20:00:00",
                              "disarmTime": "07:30:00", "timezoneOffset": "6"})")
            << false << true << QStringList{"Arm: 20:00", "Clear: 07:30"} << "+6 (Bishkek)" << 4
            << true;
        // Editing needs the automation on and the card idle; here it is on, but the running action
        // still locks the times and the zone.
        QTest::newRow("on while busy")
            << QByteArray(R"({"isScheduleEnabled": true})") << true << true
            << QStringList{"Arm: 20:00", "Clear: 08:00"} << "+5 (Almaty/Astana)" << 4 << false;
        // The list has four offsets of its own, and 7 is not among them, so it is added as a fifth
        // with no city beside it.
        QTest::newRow("an offset outside the list is one more entry")
            << QByteArray(R"({"isScheduleEnabled": true, "timezoneOffset": 7})") << false << true
            << QStringList{"Arm: 20:00", "Clear: 08:00"} << "+7" << 5 << true;
        // The text "true" does not count as on, and the number 8 is shown as it is. An empty time
        // stays empty instead of turning into 08:00, as only a missing key gets the default. The
        // offset -3.7 is cut towards zero to -3, written with a true minus sign, and makes a fifth
        // entry.
        QTest::newRow("odd values")
            << QByteArray(R"({"isScheduleEnabled": "true", "armTime": 8, "disarmTime": "",
                              "timezoneOffset": -3.7})")
            << false << false << QStringList{"Arm: 8", "Clear: "} << "\u22123" << 5 << false;
    }
    void theScheduleCardShowsTheRow()
    {
        QFETCH(QByteArray, raw);
        QFETCH(bool, busy);
        QFETCH(bool, on);
        QFETCH(QStringList, times);
        QFETCH(QString, zone);
        QFETCH(int, zones);
        QFETCH(bool, editable);
        // Declared ahead of the panel, which is handed it by reference, so that it is destroyed
        // after the panel.
        ScriptedPickers pickers;
        HubSchedulePanel panel(pickers, securedHub("SECURITY_ACTIVE", raw), busy,
                               [](const HubScheduleChange&) {});
        QCOMPARE(panel.titleText(), "Daily automation");
        QCOMPARE(panel.enabledSwitch()->isChecked(), on);
        // The switch depends on busy alone: were it locked along with the times, an automation
        // that is off could not be turned on.
        QCOMPARE(panel.enabledSwitch()->isEnabled(), !busy);
        QStringList shown;
        for (TimePickButton* button : panel.timeButtons()) {
            shown << button->labelText();
            QCOMPARE(button->isEnabled(), editable);
        }
        QCOMPARE(shown, times);
        QCOMPARE(panel.timezoneBox()->currentText(), zone);
        QCOMPARE(panel.timezoneBox()->count(), zones);
        QCOMPARE(panel.timezoneBox()->isEnabled(), editable);
    }

    void eachChangeOfTheCardIsHandedOn()
    {
        ScriptedPickers pickers;
        QList<HubScheduleChange> changes;
        // The arming time is unreadable as it stands, to see where the picker opens. No offset is
        // stored, so the zone box starts at the default 5.
        HubSchedulePanel panel(pickers, securedHub("SECURITY_ACTIVE", R"({"isScheduleEnabled": true,
                                                            "armTime": "25:99x"})"),
                               false, [&](const HubScheduleChange& change) { changes << change; });
        panel.show();
        // A cancelled picker hands nothing on; it opened at what of the time reads.
        QTest::mouseClick(panel.timeButtons().at(0), Qt::LeftButton);
        // Hour 25 and minute 99 are expected to come down to the largest valid values, 23 and 59,
        // and the x to be dropped. No next time was scripted, so this picker ends without a
        // choice.
        QTRY_COMPARE(pickers.openedTimes, QList<QTime>{QTime(23, 59)});
        QVERIFY(changes.isEmpty());
        pickers.nextTime = QTime(7, 5);
        QTest::mouseClick(panel.timeButtons().at(1), Qt::LeftButton);
        QTRY_COMPARE(changes.size(), 1);
        // The hour and the minute are padded to two digits, so 7:05 is handed on as "07:05".
        QCOMPARE(changes.last().disarmTime, std::optional<QString>("07:05"));
        // A change has a value only in the field that was touched; the others stay empty.
        QVERIFY(!changes.last().armTime && !changes.last().enabled);
        // The switch reports at once, without a picker in between, so its change is compared
        // directly and not waited for.
        panel.enabledSwitch()->toggle();
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.last().enabled, std::optional(false));
        // Choosing the offset shown changes nothing; another one is a change.
        Q_EMIT panel.timezoneBox()->activated(panel.timezoneBox()->findData(5));
        QCOMPARE(changes.size(), 2);
        // The signal is emitted by hand because QComboBox sends activated only for a choice made
        // by the user, not when code sets the index. findData turns the offset 3 into its position
        // in the list.
        Q_EMIT panel.timezoneBox()->activated(panel.timezoneBox()->findData(3));
        QCOMPARE(changes.size(), 3);
        QCOMPARE(changes.last().timezoneOffset, std::optional(3));
    }

    void aClosedZoneListTakesNoArrowAsAChoice()
    {
        ScriptedPickers pickers;
        int changes = 0;
        HubSchedulePanel panel(pickers, securedHub("", R"({"isScheduleEnabled": true})"), false,
                               [&](const HubScheduleChange&) { ++changes; });
        panel.show();
        // A plain QComboBox moves to the next entry on this key even while closed, and that would
        // count as a choice and send a new offset. Escape then closes the list in case the arrow
        // opened it.
        QTest::keyClick(panel.timezoneBox(), Qt::Key_Down);
        QTest::keyClick(panel.timezoneBox(), Qt::Key_Escape);
        // Still the default, as the raw hub has no offset stored.
        QCOMPARE(panel.timezoneBox()->currentData().toInt(), 5);
        QCOMPARE(changes, 0);
    }

    // Over the double: a press sends, the card shows the reloaded row and says so.
    void aPressEndsWithItsToast_data()
    {
        // The button column holds the object name by which the test finds the button in the tab,
        // and after is the status the selected hub must have once the list is reloaded.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("after");
        QTest::newRow("disarmed armed") << "SECURITY_DISABLED"
                                        << "hubArmingButton"
                                        << "Arming status updated."
                                        << "SECURITY_ACTIVE";
        QTest::newRow("armed disarmed") << "SECURITY_ACTIVE"
                                        << "hubArmingButton"
                                        << "Arming status updated."
                                        << "SECURITY_DISABLED";
        QTest::newRow("partial on") << "SECURITY_ACTIVE"
                                    << "hubStayHomeButton"
                                    << "Partial arming updated."
                                    << "STAY_HOME";
        // Cancelling partial arming ends in a disarmed hub, even though the status before partial
        // arming may have been an armed one.
        QTest::newRow("partial off") << "STAY_HOME"
                                     << "hubStayHomeButton"
                                     << "Partial arming updated."
                                     << "SECURITY_DISABLED";
    }
    void aPressEndsWithItsToast()
    {
        QFETCH(QString, status);
        QFETCH(QString, button);
        QFETCH(QString, toast);
        QFETCH(QString, after);
        HubCard card(status);
        auto* pressed = card.tab->findChild<SecurityActionButton*>(button);
        QVERIFY(pressed);
        pressed->press();
        // Both buttons are disabled while the action and the reload run.
        QVERIFY(card.scope->read(objectCardProvider).actionInProgress);
        // The buttons follow the flag once events have run.
        QApplication::processEvents();
        QVERIFY(!card.tab->securityPanel()->armingButton()->isEnabled());
        QVERIFY(!card.tab->securityPanel()->stayHomeButton()->isEnabled());
        // Waits for the reply and the reload. The selected hub is then compared without another
        // wait, so the toast may come only after the reloaded hub has been put in place.
        QTRY_COMPARE(card.toasts(), QStringList{toast});
        QCOMPARE(card.list().state().selected->statusName, after);
        // The button found earlier is deleted with the old tab, so from here on the panel is
        // reached through card.tab.
        card.openTab();
        QCOMPARE(card.tab->securityPanel()->statusText(), hubStatusLabel(after));
        QVERIFY(card.tab->securityPanel()->armingButton()->isEnabled());
    }

    void aRefusedPressSaysItFailed_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QVariant>("statuses");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("toast");
        // An invalid QVariant leaves the double's own status list in place, so what fails this row
        // is the login.
        QTest::newRow("arming without the right") << kWithoutArm << QVariant() << "hubArmingButton"
                                                  << "Could not update the arming status.";
        // Arming a disarmed hub needs SECURITY_ACTIVE, and this list names only SECURITY_DISABLED,
        // so the target cannot be found in it.
        QTest::newRow("a status list without the target")
            << kOperator
            << QVariant::fromValue(CannedReply::envelope(
                   QJsonArray{QJsonObject{{"id", 2}, {"name", "SECURITY_DISABLED"}}}))
            << "hubArmingButton"
            << "Could not update the arming status.";
        QTest::newRow("partial arming of a read-only operator")
            << kReadonlyOperator << QVariant() << "hubStayHomeButton"
            << "Could not update partial arming.";
    }
    void aRefusedPressSaysItFailed()
    {
        QFETCH(QString, login);
        QFETCH(QVariant, statuses);
        QFETCH(QString, button);
        QFETCH(QString, toast);
        HubCard card(QStringLiteral("SECURITY_DISABLED"), login);
        // The reply is swapped once the card is open and before the press, so signing in and
        // loading the list are not affected by it.
        if (statuses.isValid())
            card.service.service().area<dev::DemoCompanyHubs>().setStatusesReply(
                statuses.value<CannedReply>());
        card.tab->findChild<SecurityActionButton*>(button)->press();
        QTRY_COMPARE(card.toasts(), QStringList{toast});
        QCOMPARE(card.list().state().selected->statusName, "SECURITY_DISABLED");
        // The flag has to clear after a failure too, or both buttons would stay disabled.
        QVERIFY(!card.scope->read(objectCardProvider).actionInProgress);
    }

    void theAutomationIsSetOverTheService()
    {
        HubCard card(QStringLiteral("SECURITY_DISABLED"));
        card.tab->schedulePanel()->enabledSwitch()->toggle();
        QTRY_COMPARE(card.toasts(), QStringList{"Schedule updated."});
        // Only the switch was touched, yet the request carries the whole schedule, with the
        // defaults the card showed for the times and the offset. The offset goes as a number, and
        // the order of the keys does not matter to the comparison.
        QCOMPARE(card.service.requestsTo("hub/update-schedule").last().json(),
                 QJsonValue(jsonObject(R"({"hubId": "hub-1", "isScheduleEnabled": true,
                     "armTime": "20:00", "disarmTime": "08:00", "timezoneOffset": 5})")));
        // The next change builds on the hub the reload brought, so the tab is laid anew first;
        // with the old one the automation would still be off and the time buttons locked.
        card.openTab();
        card.pickers->nextTime = QTime(7, 5);
        QTest::mouseClick(card.tab->schedulePanel()->timeButtons().at(1), Qt::LeftButton);
        // A request that has arrived is not yet a finished action, as the reload follows it.
        // Waiting for the flag as well keeps openTab from building the tab out of the old row.
        QTRY_COMPARE(card.service.requestsTo("hub/update-schedule").size(), 2);
        QTRY_VERIFY(!card.scope->read(objectCardProvider).actionInProgress);
        card.openTab();
        QCOMPARE(card.tab->schedulePanel()->timeButtons().at(1)->labelText(), "Clear: 07:05");
        QComboBox* zone = card.tab->schedulePanel()->timezoneBox();
        Q_EMIT zone->activated(zone->findData(3));
        QTRY_COMPARE(card.service.requestsTo("hub/update-schedule").size(), 3);
        QTRY_VERIFY(!card.scope->read(objectCardProvider).actionInProgress);
        card.openTab();
        QCOMPARE(card.tab->schedulePanel()->timezoneBox()->currentText(), "+3 (Moscow)");
        // The last request still has the 07:05 chosen in the step before, which shows that each
        // change is laid over the stored schedule and does not reset the other fields.
        QCOMPARE(card.service.requestsTo("hub/update-schedule").last().json(),
                 QJsonValue(jsonObject(R"({"hubId": "hub-1", "isScheduleEnabled": true,
                     "armTime": "20:00", "disarmTime": "07:05", "timezoneOffset": 3})")));
    }

    void aRefusedAutomationSaysItFailed()
    {
        HubCard card(QStringLiteral("SECURITY_DISABLED"), kReadonlyOperator);
        card.tab->schedulePanel()->enabledSwitch()->toggle();
        QTRY_COMPARE(card.toasts(), QStringList{"Could not update the schedule."});
        // The stored hub has to stay off as well, so a refused switch leaves nothing changed in
        // the list.
        QVERIFY(!hubScheduleEnabled(*card.list().state().selected));
    }

    // In the card, the keyboard stays on the control that was pressed, through the busy card
    // and the reloaded hub, which the tab takes in place.
    void theKeyboardStaysOnThePressedControl()
    {
        HubCard card(QStringLiteral("SECURITY_DISABLED"));
        // The tab that HubCard opened is removed, so that only the tab inside the ObjectCardView
        // is left to act on the hub.
        delete card.tab;
        // A copy, as the reload puts a new object in the place of the selected one while the view
        // is still in use.
        const MonitoredObject hub = *card.list().state().selected;
        const QList<ObjectCardTab> tabs = visibleTabs(hub.type, false);
        // The about tab is found by its position among the visible tabs and chosen before the view
        // is made, so that content() is that tab.
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::about)
                chooseObjectCardTab(card.scope->notifier(uiChoicesProvider), hub.id, i);
        }
        auto* view = new ObjectCardView(
            *card.scope, hub, [] {}, card.holder);
        view->resize(card.holder->size());
        view->show();
        // A widget has the keyboard focus only in an active window, so hasFocus at the end depends
        // on this wait.
        card.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&card.window));
        auto* tab = dynamic_cast<ObjectAboutTab*>(view->content());
        QVERIFY(tab);
        tab->securityPanel()->stayHomeButton()->setFocus(Qt::TabFocusReason);
        // Pressed through the keyboard, since the case in question is an operator who works
        // without a mouse.
        QTest::keyClick(tab->securityPanel()->stayHomeButton(), Qt::Key_Space);
        QTRY_COMPARE(card.toasts(), QStringList{"Partial arming updated."});
        QTRY_VERIFY(!card.scope->read(objectCardProvider).actionInProgress);
        // What the card page does when the reloaded hub is selected again.
        view->setObject(*card.list().state().selected);
        QApplication::processEvents();
        // The same tab has to take the new hub; a tab made anew would have new buttons, and the
        // focus would be lost with the old ones.
        QCOMPARE(view->content(), tab);
        QCOMPARE(tab->securityPanel()->statusText(), "Partial arming");
        // Qt takes the focus from a widget that becomes disabled, and the button was disabled
        // while the action ran. The focus therefore has to be given back once the button is
        // enabled, and that may take a moment.
        QTRY_VERIFY(tab->securityPanel()->stayHomeButton()->hasFocus());
    }

    void noToastOnceTheCardIsGone()
    {
        HubCard card(QStringLiteral("SECURITY_DISABLED"));
        card.tab->securityPanel()->stayHomeButton()->press();
        // Deleted right after the press, while the action is still running, and the tab goes with
        // it. The action must still come to its end without them.
        delete card.holder;
        QTRY_VERIFY(!card.scope->read(objectCardProvider).actionInProgress);
        // The flag may clear a little before a toast would be shown, so a late one gets time to
        // appear before the window is found empty.
        QTest::qWait(50);
        QVERIFY(card.toasts().isEmpty());
    }
};

ZT_WIDGET_TEST_MAIN(HubControlsTest)

#include "HubControlsTest.moc"
