/*
 * Drives the control tab of an object card against a service double and checks both sides of each
 * command: the request that leaves and the toast the operator reads. A fixture signs the operator
 * in, hosts the tab in its own window and holds the clock, while a helper builds the object under
 * test. A test that needs a particular reply queues it first, opens the tab, runs a command,
 * checks the state before the reply arrives, then waits on the event loop for the toast. The later
 * tests send no command and look at the tab itself: the offline notice, scaling, the wrapping of
 * tiles and the turning status icon.
 */
#include "areas/objects/widgets/card/ObjectControlTab.h"
#include "api/access/Privileges.h"
#include "app/LocaleNotifier.h"
#include "areas/objects/MonitoredObjectTypeColumn.h"
#include "areas/objects/widgets/SleepDurationOption.h"
#include "areas/objects/widgets/SleepModeDialog.h"
#include "areas/objects/widgets/card/CommandTileButton.h"
#include "areas/objects/widgets/card/SecurityStatusPanel.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/SendAlarmConfirmDialog.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/AnimatedStatusIcon.h"
#include "l10n/AppTexts.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace controltab {

// The state goes into the raw fields, where the tab has to read it from. The object's id and its
// techId differ on purpose: "n-1" gives id "o-n-1" and techId "n-1", so a request built from the
// wrong one would miss the expected path.
MonitoredObject objectOf(MonitoredObjectType type, const QString& deviceId, const QString& status,
                         bool sleeping = false)
{
    MonitoredObject object;
    object.type = type;
    object.id = QStringLiteral("o-") + deviceId;
    object.techId = deviceId;
    object.name = QStringLiteral("Central bank");
    object.raw.insert(QStringLiteral("status"), status);
    // An awake object has no sleepUntil key at all, rather than an empty or zero one.
    if (sleeping)
        object.raw.insert(QStringLiteral("sleepUntil"), QStringLiteral("4102444800"));
    return object;
}

// The operator of the demo company signed in, in English, with a window for the tab's toasts;
// the console's time stands still until a test moves it.
struct TabFrame : SignedIn
{
    TabFrame() : SignedIn(SignedInOptions{.stillTime = true})
    {
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        window.resize(1000, 760);
        window.show();
    }
    ~TabFrame()
    {
        // The tab was given a reference to the scope, so the widgets go here, while the base's
        // scope is still alive. Widgets already handed to deleteLater need the flush on the next
        // line, since no event loop will run for them before the frame is gone.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The constructor switched the texts to English, and they outlive the frame, so the
        // Russian set is put back for whatever runs next.
        setCurrentTexts(AppTextsRu);
    }

    // The window owns the tab, so tests keep a plain pointer and never delete it. The default size
    // is the one at which the scale is exactly 1.0.
    ObjectControlTab* open(const MonitoredObject& object, QSize size = {848, 604})
    {
        auto* tab = new ObjectControlTab(*scope, object, nullptr, &window);
        tab->resize(size);
        tab->show();
        tab->ensureStarted();
        return tab;
    }

    // The cast only satisfies the parameter type of toastsOn, and the window is not changed here.
    QStringList toasts() const
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(const_cast<QWidget*>(&window)))
            texts << toast->card()->text();
        return texts;
    }

    // Matching by the tail finds a command whichever back end it went to. A test can then count
    // the requests first and compare the full path afterwards, which shows a wrong back end as a
    // path mismatch.
    QList<dev::ReceivedRequest> requestsEndingIn(const QString& tail)
    {
        QList<dev::ReceivedRequest> found;
        for (const dev::ReceivedRequest& request : service.server().received()) {
            if (request.path.endsWith(tail))
                found << request;
        }
        return found;
    }

    QWidget window;
};

} // namespace controltab

using namespace controltab;

// The control tab over the service double: what each tile sends, and what the operator is told.
class ObjectControlTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the command, the full path it must reach and the queued reply. The device id
    // is not a column of its own: the test cuts it out of the path. A reply left as an invalid
    // QVariant queues nothing, so the double answers by itself.
    void armingCommandsReachTheDeviceAndTellTheOutcome_data()
    {
        QTest::addColumn<MonitoredObjectType>("type");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("privilegesReloaded");
        const auto ok = QVariant::fromValue(CannedReply::json(200, QJsonObject{}));
        QTest::newRow("arm a noda device")
            << MonitoredObjectType::noda << "arm"
            << "/api/v1/noda/n-1/arm" << ok << QByteArray() << "Command sent." << false;
        // Arming through this back end carries an empty JSON object as its body, while the noda
        // path and the hub's "stay" row below expect no body at all.
        QTest::newRow("arm a hub's device on the command back end")
            << MonitoredObjectType::hub << "arm"
            << "/embrix-backend/api/v1/devices/n-1/arm" << ok << QByteArray("{}") << "Command sent."
            << false;
        // A virtual object shares the noda path, not the hub's.
        QTest::newRow("disarm a virtual object")
            << MonitoredObjectType::virtual_ << "disarm"
            << "/api/v1/noda/n-1/disarm" << ok << QByteArray() << "Command sent." << false;
        // The reply lists the zones as 7, 2 and the toast names them as 2, 7, so the row also pins
        // the sorting.
        QTest::newRow("night mode refused with zones")
            << MonitoredObjectType::noda << "stay"
            << "/api/v1/noda/n-1/stay"
            << QVariant::fromValue(CannedReply::json(
                   409, QJsonObject{{"data", QJsonObject{{"zones", QJsonArray{7, 2}}}}}))
            << QByteArray() << "Not armed: zones 2, 7 are not ready." << false;
        // With no zones to name, a 409 falls back to the general rejection text.
        QTest::newRow("a 409 without data")
            << MonitoredObjectType::noda << "arm"
            << "/api/v1/noda/n-1/arm" << QVariant::fromValue(CannedReply::json(409, QJsonObject{}))
            << QByteArray() << "The device rejected the command." << false;
        QTest::newRow("a 403 reloads the privileges")
            << MonitoredObjectType::noda << "disarm"
            << "/api/v1/noda/n-1/disarm"
            << QVariant::fromValue(CannedReply::json(403, QJsonObject{})) << QByteArray()
            << "Insufficient rights to perform the operation." << true;
        // A 400 whose message says there is no access to the object is handled like the 403 above:
        // the same toast, and the privileges are loaded again.
        QTest::newRow("the service says there is no access")
            << MonitoredObjectType::noda << "arm"
            << "/api/v1/noda/n-1/arm"
            << QVariant::fromValue(
                   CannedReply::envelope(QJsonValue::Undefined, 400, "Нет доступа к объекту", 400))
            << QByteArray() << "Insufficient rights to perform the operation." << true;
        // The double's own devices answer these, as they do in the demo.
        const QVariant ownAnswer;
        QTest::newRow("disarm the pharmacy's noda")
            << MonitoredObjectType::noda << "disarm"
            << "/api/v1/noda/n-20/disarm" << ownAnswer << QByteArray() << "Command sent." << false;
        QTest::newRow("night mode on a hub's device")
            << MonitoredObjectType::hub << "stay"
            << "/embrix-backend/api/v1/devices/d-12/stay" << ownAnswer << QByteArray()
            << "Command sent." << false;
        // A zone with a name shows it in quotes after its number, and one without shows the number
        // alone. The quotes keep the comma in «Window, hall» from looking like a break between two
        // zones.
        QTest::newRow("the bank's hub names the zones that are not ready")
            << MonitoredObjectType::hub << "arm"
            << "/embrix-backend/api/v1/devices/h-10/arm" << ownAnswer << QByteArray("{}")
            << "Not armed: zones 3, 5 «Входная дверь», 7 «Window, hall», 9 are not ready." << false;
        QTest::newRow("a failure of the service")
            << MonitoredObjectType::noda << "arm"
            << "/api/v1/noda/n-1/arm" << QVariant::fromValue(CannedReply::json(500, QJsonObject{}))
            << QByteArray() << "Could not execute the command." << false;
    }
    void armingCommandsReachTheDeviceAndTellTheOutcome()
    {
        QFETCH(MonitoredObjectType, type);
        QFETCH(QString, command);
        QFETCH(QString, path);
        QFETCH(QVariant, reply);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        QFETCH(bool, privilegesReloaded);
        TabFrame frame;
        // The reply has to be queued before the command runs.
        if (reply.isValid())
            frame.service.server().enqueue("POST", path, reply.value<CannedReply>());
        // The section before the last is the device: "/api/v1/noda/n-1/arm" gives "n-1".
        ObjectControlTab* tab = frame.open(objectOf(type, path.section('/', -2, -2), "DISARMED"));
        // Privileges may have been loaded already by now, so only growth beyond this count shows a
        // reload.
        const int privilegeLoads = frame.requestsEndingIn("privileges/me").size();

        tab->runArmingCommand(command);
        // Nothing has spun the event loop since the command, so these checks see the tab while the
        // reply is still outstanding: the running tile is busy and the sleep tile is blocked.
        QCOMPARE(tab->busyCommand(), command);
        QVERIFY(tab->tileButton(command)->isBusy());
        QVERIFY(!tab->tileButton("sleep")->isPressable());
        // A second command during the first must be dropped. The checks below expect a single
        // toast and, in the disarm rows, a single request.
        tab->runArmingCommand("disarm");

        QTRY_COMPARE(frame.toasts(), QStringList{toast});
        QCOMPARE(tab->busyCommand(), QString());
        QVERIFY(tab->tileButton("sleep")->isPressable());
        // From the same example path this takes "n-1/arm", a tail that both back ends share.
        const QList<dev::ReceivedRequest> sent = frame.requestsEndingIn(path.section('/', -2));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().path, path);
        QCOMPARE(sent.first().body, body);
        // The reload is a request of its own and may come after the toast, hence another wait.
        if (privilegesReloaded)
            QTRY_VERIFY(frame.requestsEndingIn("privileges/me").size() > privilegeLoads);
    }

    void theAlarmIsSentOnlyOnceConfirmed()
    {
        TabFrame frame;
        frame.service.server().enqueue("POST", "/api/v1/noda/n-1/alarm",
                                       CannedReply::json(200, QJsonObject{}));
        ObjectControlTab* tab = frame.open(objectOf(MonitoredObjectType::noda, "n-1", "ARMED"));
        // This call has to return with the dialog still open, otherwise the test could not go on
        // to press its button.
        tab->runAlarmCommand();
        SendAlarmConfirmDialog* dialog = nullptr;
        // The search covers the window's descendants, so the dialog must be opened inside the
        // window. The cast then picks it out by its C++ type.
        for (QWidget* child : frame.window.findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<SendAlarmConfirmDialog*>(child))
                dialog = found;
        }
        QVERIFY(dialog);
        // An open question is not a running command: the tab is not busy and nothing has been sent
        // yet.
        QCOMPARE(tab->busyCommand(), QString());
        QVERIFY(frame.requestsEndingIn("/alarm").isEmpty());
        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        QTRY_COMPARE(frame.toasts(), QStringList{"Alarm signal sent."});
        const QList<dev::ReceivedRequest> sent = frame.requestsEndingIn("/alarm");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().query.queryItemValue("source"), QStringLiteral("TRAVIK"));
        QCOMPARE(tab->busyCommand(), QString());
    }

    void aSleepingObjectWakesAtOnce()
    {
        TabFrame frame;
        frame.service.server().enqueue("DELETE", "/api/v1/noda/n-1/sleep",
                                       CannedReply::json(200, QJsonObject{}));
        ObjectControlTab* tab =
            frame.open(objectOf(MonitoredObjectType::noda, "n-1", "ARMED", true));
        // The raw status is "ARMED", yet the panel shows sleep: a set sleepUntil takes precedence
        // over the status.
        QCOMPARE(tab->statusPanel()->icon()->status(), SecurityStatusView::sleep);
        QCOMPARE(tab->tiles().last().label, QStringLiteral("Disable\nsleep"));
        tab->runSleepCommand();
        // Busy straight after the call, with no dialog in between, unlike falling asleep in the
        // next test.
        QCOMPARE(tab->busyCommand(), QStringLiteral("sleep"));
        QTRY_COMPARE(frame.toasts(), QStringList{"Sleep mode disabled."});
        QCOMPARE(frame.requestsEndingIn("/sleep").size(), 1);
    }

    // The tile spins only once the minutes are chosen: a dialog left open runs nothing.
    void anAwakeObjectSleepsForTheChosenMinutes()
    {
        TabFrame frame;
        frame.service.server().enqueue("PUT", "/api/v1/noda/n-1/sleep",
                                       CannedReply::json(200, QJsonObject{}));
        ObjectControlTab* tab = frame.open(objectOf(MonitoredObjectType::noda, "n-1", "ARMED"));
        QCOMPARE(tab->tiles().last().label, QStringLiteral("Sleep\nmode"));
        tab->runSleepCommand();
        SleepModeDialog* dialog = nullptr;
        for (QWidget* child : frame.window.findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<SleepModeDialog*>(child))
                dialog = found;
        }
        QVERIFY(dialog);
        QCOMPARE(tab->busyCommand(), QString());
        // The third preset is the 15 minutes that both the toast and the request body must repeat.
        dialog->presets().at(2)->press();
        dialog->confirmButton()->press();
        QTRY_COMPARE(frame.toasts(), QStringList{"Sleep mode enabled for 15 min."});
        const QList<dev::ReceivedRequest> sent = frame.requestsEndingIn("/sleep");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PUT"));
        QCOMPARE(sent.first().body, QByteArray(R"({"durationMinutes":15})"));
        QCOMPARE(tab->busyCommand(), QString());
    }

    // Ten thousand zones with long names and markup: one toast of plain text, cut short.
    void aHugeRefusalIsOneShortToast()
    {
        TabFrame frame;
        QJsonArray zones;
        // Zone 1 alone has a name of 5003 characters, far beyond the limit checked below, so the
        // text has to be cut even before the other 9999 zones count.
        for (int zone = 1; zone <= 10000; ++zone)
            zones.append(QJsonObject{
                {"zoneNum", zone},
                {"name", zone == 1 ? "<b>" + QString(5000, u'x') : QStringLiteral("<i>Hall</i>")}});
        frame.service.server().enqueue(
            "POST", "/api/v1/noda/n-1/arm",
            CannedReply::json(409, QJsonObject{{"data", QJsonObject{{"zoneDetails", zones}}}}));
        ObjectControlTab* tab = frame.open(objectOf(MonitoredObjectType::noda, "n-1", "DISARMED"));
        tab->runArmingCommand("arm");
        QTRY_COMPARE(frame.toasts().size(), 1);
        const QString shown = frame.toasts().first();
        // The tag must appear as typed, which shows that the name was neither stripped nor
        // rendered as markup.
        QVERIFY2(shown.startsWith(QStringLiteral("Not armed: zones 1 «<b>xxx")),
                 qPrintable(shown.left(80)));
        // The closing ellipsis counts towards the 601 characters.
        QVERIFY(shown.size() <= 601);
        QVERIFY(shown.endsWith(QStringLiteral("…")));
    }

    void anOfflineDeviceShowsTheNotice()
    {
        TabFrame frame;
        ObjectControlTab* tab = frame.open(objectOf(MonitoredObjectType::noda, "n-1", "OFFLINE"));
        QVERIFY(tab->offlineNotice()->isVisible());
        QCOMPARE(tab->offlineNotice()->text(),
                 QStringLiteral("The device is offline — arming commands are unavailable"));
        // Being offline blocks arming but not the alarm tile.
        QVERIFY(!tab->tileButton("arm")->isPressable());
        QVERIFY(tab->tileButton("alarm")->isPressable());
        // A new state for the same device must refresh the open tab in place, hiding the notice
        // and freeing the tile.
        tab->setObject(objectOf(MonitoredObjectType::noda, "n-1", "DISARMED"));
        QVERIFY(!tab->offlineNotice()->isVisible());
        QVERIFY(tab->tileButton("arm")->isPressable());
    }

    // The width of 400 is about 0.47 of the designed 848, but the scale stops at 0.55. The height
    // does not push it lower either: at 200 px the status panel no longer fills the space.
    void theTabScalesToItsSpace_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("fills");
        QTest::addColumn<int>("noticeSize");
        QTest::newRow("designed") << QSize(848, 604) << 1.0 << true << 13;
        // 13 × 0.55 would be 7 px: why the tiles are off must still read.
        QTest::newRow("narrow clamps") << QSize(400, 604) << 0.55 << true << 11;
        QTest::newRow("too low scrolls") << QSize(400, 200) << 0.55 << false << 11;
    }
    void theTabScalesToItsSpace()
    {
        QFETCH(QSize, size);
        QFETCH(double, scale);
        QFETCH(bool, fills);
        QFETCH(int, noticeSize);
        TabFrame frame;
        // The object is offline so that the notice is on show and its font can be measured.
        ObjectControlTab* tab =
            frame.open(objectOf(MonitoredObjectType::noda, "n-1", "OFFLINE"), size);
        QCOMPARE(tab->scale(), scale);
        QCOMPARE(tab->statusPanelFills(), fills);
        QCOMPARE(tab->tileButton("arm")->size(), CommandTileButton::tileSize(scale));
        QCOMPARE(tab->offlineNotice()->font().pixelSize(), noticeSize);
    }

    // Too narrow for five tiles, the row breaks in two; the short second line stands under the
    // middle of the first, not at its left.
    void aWrappedTileRowStaysCentred()
    {
        TabFrame frame;
        ObjectControlTab* tab =
            frame.open(objectOf(MonitoredObjectType::noda, "n-1", "DISARMED"), {420, 520});
        // Lets pending layout work finish, since the geometry read below would otherwise be stale.
        QApplication::processEvents();
        const CommandTileButton* first = tab->tileButton("alarm");
        const CommandTileButton* last = tab->tileButton("sleep");
        QVERIFY(last->y() > first->y());
        const QWidget* row = last->parentWidget();
        // Both sides are in the row's own coordinates. One pixel of tolerance absorbs the integer
        // rounding of the centres.
        QVERIFY(std::abs(last->geometry().center().x() - row->rect().center().x()) <= 1);
        // The first line runs from "alarm" to "stay", so uniting those two tiles gives its full
        // extent.
        const QRect firstLine = first->geometry().united(tab->tileButton("stay")->geometry());
        QVERIFY(std::abs(firstLine.center().x() - row->rect().center().x()) <= 1);
    }

    void theIconTurnsThroughDelaysWithoutStartingOver()
    {
        TabFrame frame;
        ObjectControlTab* tab =
            frame.open(objectOf(MonitoredObjectType::noda, "n-1", "EXIT_DELAY"));
        AnimatedStatusIcon* icon = tab->statusPanel()->icon();
        QVERIFY(icon->isTurning());
        // 350 ms make a quarter turn, so a full one takes 1400 ms. The clock moves only here,
        // which is why the angles can be compared exactly.
        frame.time->advanceMs(350);
        QCOMPARE(icon->angle(), 90.0);
        // Going from one delay to the other must keep the same icon and its angle. The next 350 ms
        // then lead to 180 degrees, not back to 90.
        tab->setObject(objectOf(MonitoredObjectType::noda, "n-1", "ENTRY_DELAY"));
        QCOMPARE(tab->statusPanel()->icon(), icon);
        QCOMPARE(icon->angle(), 90.0);
        frame.time->advanceMs(350);
        QCOMPARE(icon->angle(), 180.0);
        // Leaving the delays stops the icon and sets it upright, instead of freezing it at 180
        // degrees.
        tab->setObject(objectOf(MonitoredObjectType::noda, "n-1", "ARMED"));
        QVERIFY(!icon->isTurning());
        QCOMPARE(icon->angle(), 0.0);
    }

    // A tab laid out anew at another size draws a new icon, which goes on turning from where
    // the old one stood.
    void theIconGoesOnTurningWhenTheTabIsResized()
    {
        TabFrame frame;
        ObjectControlTab* tab =
            frame.open(objectOf(MonitoredObjectType::noda, "n-1", "EXIT_DELAY"));
        frame.time->advanceMs(350);
        // Kept only to compare addresses. After the resize the old icon may be deleted, so it must
        // not be dereferenced.
        AnimatedStatusIcon* before = tab->statusPanel()->icon();
        tab->resize(400, 604);
        QCOMPARE(tab->scale(), 0.55);
        AnimatedStatusIcon* after = tab->statusPanel()->icon();
        QVERIFY(after != before);
        QVERIFY(after->isTurning());
        // No time has passed since the resize, so the 90 degrees can only have been carried over
        // from the old icon.
        QCOMPARE(after->angle(), 90.0);
    }
};

// The test class is declared in a .cpp, so its moc output has to be included after it, as the last
// line does. Without that the Q_OBJECT parts would have no definitions at link time.
ZT_WIDGET_TEST_MAIN(ObjectControlTabTest)
#include "ObjectControlTabTest.moc"
