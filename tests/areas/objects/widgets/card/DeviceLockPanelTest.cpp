/*
 * Checks the device lock card against the service double: what it shows for a lock, how it reads
 * odd or failed answers, how a change is asked for, sent and reported, and when another object
 * makes it read again. A test sets the double's lock and queues scripted replies before the card
 * is built, because the card starts its first read by itself. It then presses the card's own
 * buttons and compares the lines shown, the toasts and the requests the double's server received.
 * The confirmation dialog is also tested alone, without a session.
 */
#include "areas/objects/widgets/card/DeviceLockPanel.h"
#include "app/LocaleNotifier.h"
#include "areas/objects/widgets/card/DeviceLockConfirmDialog.h"
#include "areas/objects/widgets/card/LockDialogButton.h"
#include "base/Palette.h"
#include "devserver/DemoDeviceLocks.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "kit/components/TooltipIconButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using Lock = dev::DemoDeviceLocks::Lock;

// QFETCH and addColumn carry these types through the meta-type system, so both are declared before
// the data tables use them.
Q_DECLARE_METATYPE(Lock)
Q_DECLARE_METATYPE(zt::MonitoredObject)

namespace lockpanel {

const QString kDevice = QStringLiteral("t-lock");
const QString kLockPath = QStringLiteral("/api/v1/noda/t-lock/service-lock");

// An operator of the demo company signed in, in English, with a window to show the card in.
struct PanelFrame : SignedIn
{
    // The language is set before a card exists, since the tests compare English texts. The window
    // gets its layout here because show() adds the card to it.
    PanelFrame()
    {
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        window.resize(900, 700);
        new QVBoxLayout(&window);
    }
    // Deletes the card and whatever else lies directly on the window while the session is still
    // alive, then runs the deletions already posted. The Russian texts come back last, because the
    // current texts are shared by the whole process and would otherwise stay English for the next
    // test.
    ~PanelFrame()
    {
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    // The double's own store of locks, which answers a read or a change when no scripted reply is
    // queued for it.
    dev::DemoDeviceLocks& locks() { return service.service().area<dev::DemoDeviceLocks>(); }

    // Shows the card for the object and waits for its first read.
    DeviceLockPanel* show(const MonitoredObject& object)
    {
        panel = new DeviceLockPanel(*scope, object, &window);
        window.layout()->addWidget(panel);
        window.show();
        // A failed read ends the loading as well, so a card that shows an error is still returned;
        // null means that the wait ran out.
        if (!awaitUntil([this] { return !panel->isLoading(); }))
            return nullptr;
        return panel;
    }

    // The open question on the window, or null. The cast stands in for findChild, which needs a
    // meta-object the dialog lacks, and the visibility check passes over a dialog that is hidden
    // but not yet deleted.
    DeviceLockConfirmDialog* dialog() const
    {
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<DeviceLockConfirmDialog*>(child);
                found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    QStringList toasts() const
    {
        QStringList texts;
        // toastsOn takes a window it may change, hence the cast in this const method; nothing is
        // changed here.
        for (ToastEntry* toast : ToastEntry::toastsOn(const_cast<QWidget*>(&window)))
            texts << toast->card()->text();
        return texts;
    }

    // Counts from the start of the session and takes only the path of t-lock, so requests for
    // another device do not show up here.
    QList<dev::ReceivedRequest> lockRequests(const QByteArray& method)
    {
        QList<dev::ReceivedRequest> found;
        for (const dev::ReceivedRequest& request : service.server().received()) {
            if (request.path == kLockPath && request.method == method)
                found << request;
        }
        return found;
    }

    QWidget window;
    // Owned by the window as its parent; null until show() or a test sets it.
    DeviceLockPanel* panel = nullptr;
};

// The defaults give the object whose device is t-lock, the one that kLockPath and lockRequests()
// refer to.
MonitoredObject deviceObject(const QString& id = QStringLiteral("o-1"),
                             const QString& techId = kDevice)
{
    MonitoredObject object;
    object.id = id;
    object.type = MonitoredObjectType::noda;
    object.techId = techId;
    object.online = true;
    return object;
}

// A virtual object on the same device t-lock. The partition is a raw JSON value so that a row can
// give the number 2, the text "2" or null, as a server might send them.
MonitoredObject partitionObject(const QJsonValue& partition)
{
    MonitoredObject object = deviceObject(QStringLiteral("v-1"));
    object.type = MonitoredObjectType::virtual_;
    object.raw.insert(QStringLiteral("partitionNum"), partition);
    return object;
}

} // namespace lockpanel

using namespace lockpanel;

class DeviceLockPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whatTheCardShows_data()
    {
        QTest::addColumn<Lock>("lock");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("amber");
        QTest::newRow("no lock") << Lock{} << QStringList{"No lock"} << "Lock" << false;
        // The partitions are given as 3, 1 and expected as "1, 3": the card lists them in
        // ascending order.
        QTest::newRow("two partitions")
            << Lock{false, {3, 1}, true} << QStringList{"Lock is active", "Locked partitions: 1, 3"}
            << "Unlock" << true;
        QTest::newRow("the whole device")
            << Lock{true, {}, true} << QStringList{"Lock is active", "The whole device is locked"}
            << "Unlock" << true;
        // An unconfirmed state adds a second line but changes neither the button nor the border:
        // the card still offers to lock.
        QTest::newRow("the server's copy")
            << Lock{false, {}, false}
            << QStringList{"No lock",
                           "The device did not confirm the state — showing the server copy"}
            << "Lock" << false;
    }
    void whatTheCardShows()
    {
        QFETCH(Lock, lock);
        QFETCH(QStringList, lines);
        QFETCH(QString, button);
        QFETCH(bool, amber);
        PanelFrame f;
        f.locks().setLock(kDevice, lock);
        DeviceLockPanel* panel = f.show(deviceObject());
        QVERIFY(panel);
        QCOMPARE(panel->stateLines(), lines);
        QVERIFY(panel->toggleButton());
        QCOMPARE(panel->toggleButton()->labelText(), button);
        QVERIFY(panel->toggleButton()->isEnabled());
        QCOMPARE(panel->borderColour(),
                 colourAt(amber ? palette::warningAmber : palette::panelBorder));
        // Showing the card costs exactly one read.
        QCOMPARE(f.lockRequests("GET").size(), 1);
    }

    // The card as it reads answers the double's demo data never gives.
    void whatTheCardMakesOfOddAnswers_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("lines");
        const QString notConfirmed =
            "The device did not confirm the state — showing the server copy";
        // The text "3" counts as 3 and 1.7 is cut to 1, null and "x" are dropped, and the repeated
        // 3 is listed once, which leaves "1, 3".
        QTest::newRow("texts, fractions, nulls and duplicates")
            << QByteArray(
                   R"({"lockedPartitions": ["3", 1.7, null, 3, "x", 3], "fromDevice": true})")
            << QStringList{"Lock is active", "Locked partitions: 1, 3"};
        // With no map there is no fromDevice either, and the card takes its absence as an
        // unconfirmed state.
        QTest::newRow("no lock map at all")
            << QByteArray("null") << QStringList{"No lock", notConfirmed};
        // A mask other than zero with no list of partitions still means a lock; the card names no
        // partitions from it and reports the whole device.
        QTest::newRow("a mask without partitions")
            << QByteArray(R"({"mask": 6, "fromDevice": true})")
            << QStringList{"Lock is active", "The whole device is locked"};
    }
    void whatTheCardMakesOfOddAnswers()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, lines);
        PanelFrame f;
        f.locks().setLock(kDevice, Lock{});
        f.service.server().enqueue(
            "GET", kLockPath,
            CannedReply::envelope(QJsonDocument::fromJson("[" + data + "]").array().first()));
        DeviceLockPanel* panel = f.show(deviceObject());
        QVERIFY(panel);
        QCOMPARE(panel->stateLines(), lines);
    }

    // A read that fails shows why and Retry, and no change can start until a read succeeds.
    void aFailedReadOffersRetry_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::newRow("server error") << QVariant::fromValue(CannedReply::json(500, QJsonObject{}));
        QTest::newRow("refused") << QVariant::fromValue(CannedReply::json(403, QJsonObject{}));
        QTest::newRow("a gateway's page")
            << QVariant::fromValue(CannedReply::text(502, "<html>Bad gateway</html>", "text/html"));
    }
    void aFailedReadOffersRetry()
    {
        QFETCH(QVariant, reply);
        PanelFrame f;
        // The scripted reply covers the first read alone. Retry then reaches the double's own lock
        // on partition 2, which proves that the second answer is really shown.
        f.locks().setLock(kDevice, Lock{false, {2}, true});
        f.service.server().enqueue("GET", kLockPath, reply.value<CannedReply>());
        DeviceLockPanel* panel = f.show(deviceObject());
        QVERIFY(panel);
        QVERIFY(panel->hasLoadFailed());
        QCOMPARE(
            panel->stateLines(),
            QStringList{
                "Could not read the lock state. The device did not respond — try again later."});
        QVERIFY(panel->toggleButton());
        QVERIFY(!panel->toggleButton()->isEnabled());
        // Called directly, past the disabled button, to show that the card itself refuses to open
        // the question after a failed read.
        panel->toggle();
        QVERIFY(!f.dialog());
        QVERIFY(panel->retryButton());
        panel->retryButton()->press();
        QVERIFY(awaitUntil([panel] { return !panel->isLoading(); }));
        QVERIFY(!panel->hasLoadFailed());
        QCOMPARE(panel->stateLines(), (QStringList{"Lock is active", "Locked partitions: 2"}));
        QVERIFY(panel->toggleButton()->isEnabled());
        QCOMPARE(f.lockRequests("GET").size(), 2);
    }

    // answer: "confirm" ticks the box when there is one and confirms, "untick" presses "Lock"
    // without the tick and then cancels, "cancel" and "close" decline.
    void changingTheLock_data()
    {
        // An empty body means that no POST may be sent, an empty toast that none may appear, and
        // an invalid refusal that the double answers the change itself.
        QTest::addColumn<MonitoredObject>("object");
        QTest::addColumn<Lock>("before");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QVariant>("refusal");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("lines");
        const QStringList noLock{"No lock"};
        QTest::newRow("locking the whole device")
            << deviceObject() << Lock{} << "confirm" << QVariant() << R"({"lock":true})"
            << "The device is locked."
            << QStringList{"Lock is active", "The whole device is locked"};
        QTest::newRow("unlocking the whole device")
            << deviceObject() << Lock{true, {}, true} << "confirm" << QVariant()
            << R"({"lock":false})"
            << "The lock is removed." << noLock;
        QTest::newRow("a virtual partition locked")
            << partitionObject(2) << Lock{} << "confirm" << QVariant()
            << R"({"group":2,"lock":true})"
            << "The device is locked." << QStringList{"Lock is active", "Locked partitions: 2"};
        // The partition arrives as the text "2" but goes out as the number 2 in group.
        QTest::newRow("a virtual partition unlocked")
            << partitionObject("2") << Lock{false, {2}, true} << "confirm" << QVariant()
            << R"({"group":2,"lock":false})"
            << "The lock is removed." << noLock;
        QTest::newRow("declined") << deviceObject() << Lock{} << "cancel" << QVariant() << ""
                                  << "" << noLock;
        QTest::newRow("closed") << deviceObject() << Lock{true, {}, true} << "close" << QVariant()
                                << ""
                                << ""
                                << QStringList{"Lock is active", "The whole device is locked"};
        QTest::newRow("locking without the acknowledgement")
            << deviceObject() << Lock{} << "untick" << QVariant() << ""
            << "" << noLock;
        // None of these partitions can be sent. The question still opens and is confirmed, and
        // only then does the card report the failure, without a POST. Falling back to a request
        // without a group would lock the whole device instead of one partition.
        for (const auto& [name, partition] : {std::pair{"partition 30", QJsonValue(30)},
                                              {"partition 0", QJsonValue(0)},
                                              {"partition 25", QJsonValue(25)},
                                              {"partition -1", QJsonValue(-1)},
                                              {"no partition", QJsonValue()}}) {
            QTest::newRow(name) << partitionObject(partition) << Lock{} << "confirm" << QVariant()
                                << ""
                                << "Could not change the device lock. Try again later." << noLock;
        }
        // A refusal inside a well-formed envelope must end like the bare 500 of the next row: the
        // same toast, and the lines as they were.
        QTest::newRow("the service refuses")
            << deviceObject() << Lock{} << "confirm"
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 409, "busy", 409))
            << R"({"lock":true})"
            << "Could not change the device lock. Try again later." << noLock;
        QTest::newRow("the service fails")
            << deviceObject() << Lock{} << "confirm"
            << QVariant::fromValue(CannedReply::json(500, QJsonObject{})) << R"({"lock":true})"
            << "Could not change the device lock. Try again later." << noLock;
    }
    void changingTheLock()
    {
        QFETCH(MonitoredObject, object);
        QFETCH(Lock, before);
        QFETCH(QString, answer);
        QFETCH(QVariant, refusal);
        QFETCH(QString, body);
        QFETCH(QString, toast);
        QFETCH(QStringList, lines);
        PanelFrame f;
        f.locks().setLock(kDevice, before);
        // Queued for POST only, so the card's first read still gets the lock set above.
        if (refusal.isValid())
            f.service.server().enqueue("POST", kLockPath, refusal.value<CannedReply>());
        DeviceLockPanel* panel = f.show(object);
        QVERIFY(panel);
        const qsizetype readsBefore = f.lockRequests("GET").size();
        panel->toggleButton()->press();
        DeviceLockConfirmDialog* dialog = f.dialog();
        QVERIFY(dialog);
        // The box to tick belongs to the locking question: it is there only when neither the whole
        // device nor a partition is locked.
        QCOMPARE(bool(dialog->acknowledgement()),
                 !before.wholeDevice && before.partitions.isEmpty());
        if (answer == "confirm") {
            if (dialog->acknowledgement())
                dialog->acknowledgement()->setChecked(true);
            dialog->confirmButton()->press();
        } else if (answer == "untick") {
            dialog->confirmButton()->press();
            // Without the tick the confirm button must leave the question open, so it still has to
            // be cancelled.
            QVERIFY(f.dialog());
            dialog->cancelButton()->press();
        } else if (answer == "close") {
            dialog->closeButton()->press();
        } else {
            dialog->cancelButton()->press();
        }
        // The first wait covers the change and a read already begun. The pause lets a late read or
        // a stray request show itself, and the last wait lets such a read finish before anything
        // is counted.
        QVERIFY(awaitUntil([panel] { return !panel->isBusy() && !panel->isLoading(); }));
        QTest::qWait(50);
        QVERIFY(awaitUntil([panel] { return !panel->isLoading(); }));
        const QList<dev::ReceivedRequest> posts = f.lockRequests("POST");
        if (body.isEmpty()) {
            QVERIFY(posts.isEmpty());
        } else {
            // The lock and its group go in the body, never in the address.
            QCOMPARE(posts.size(), 1);
            QVERIFY(posts.first().query.isEmpty());
            // QJsonObject keeps its keys sorted, so the compact text has group before lock
            // whatever order the card wrote them in, and can be compared as a string.
            QCOMPARE(
                QString::fromUtf8(
                    QJsonDocument(posts.first().json().toObject()).toJson(QJsonDocument::Compact)),
                body);
        }
        QCOMPARE(f.toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
        // Only a change that went through is followed by a fresh read.
        const bool changed = !body.isEmpty() && !refusal.isValid();
        // A declined, impossible or refused change leaves the count as it was; a change that went
        // through adds one read.
        QCOMPARE(f.lockRequests("GET").size(), readsBefore + (changed ? 1 : 0));
        QCOMPARE(panel->stateLines(), lines);
    }

    // While a change is on its way the button spins and takes no second change.
    void aSlowChangeKeepsTheCardBusy()
    {
        PanelFrame f;
        f.locks().setLock(kDevice, Lock{true, {}, true});
        // The 400 ms delay keeps the change on its way while the checks below look at the busy
        // card.
        f.service.server().enqueue("POST", kLockPath,
                                   CannedReply::envelope(QJsonValue::Null).delayed(400));
        DeviceLockPanel* panel = f.show(deviceObject());
        QVERIFY(panel);
        panel->toggleButton()->press();
        QVERIFY(f.dialog());
        f.dialog()->confirmButton()->press();
        QVERIFY(panel->isBusy());
        QVERIFY(panel->toggleButton()->isBusy());
        QVERIFY(!panel->toggleButton()->isEnabled());
        // Bypasses the disabled button: the card itself must turn down a second change while the
        // first is out.
        panel->toggle();
        QVERIFY(!f.dialog());
        QVERIFY(awaitUntil([panel] { return !panel->isBusy() && !panel->isLoading(); }));
        QCOMPARE(f.lockRequests("POST").size(), 1);
        // The scripted answer left the double's lock as it was: the fresh read shows that.
        QCOMPARE(f.lockRequests("GET").size(), 2);
        QCOMPARE(panel->stateLines(),
                 (QStringList{"Lock is active", "The whole device is locked"}));
        // The toast follows the service's answer to the change, not the state read afterwards,
        // which here still shows the lock.
        QCOMPARE(f.toasts(), QStringList{"The lock is removed."});
    }

    // steps: "enter", "escape", "text" (a click on the acknowledgement's text), "confirm".
    void theLockQuestion_data()
    {
        QTest::addColumn<bool>("lock");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("answer");
        // Enter goes to whatever holds the focus when the question opens, so this row fails if the
        // focus starts on the confirm button.
        QTest::newRow("Enter at once declines") << true << QStringList{"enter"} << false;
        QTest::newRow("locking once the text is clicked")
            << true << QStringList{"text", "confirm"} << true;
        QTest::newRow("no lock without the tick, then Escape")
            << true << QStringList{"confirm", "escape"} << false;
        // Two clicks tick and untick the box, so confirm does nothing and Escape gives the answer
        // false.
        QTest::newRow("a second click on the text unticks")
            << true << QStringList{"text", "text", "confirm", "escape"} << false;
        QTest::newRow("unlocking asks nothing more") << false << QStringList{"confirm"} << true;
    }
    void theLockQuestion()
    {
        QFETCH(bool, lock);
        QFETCH(QStringList, steps);
        QFETCH(bool, answer);
        QWidget window;
        window.resize(900, 700);
        window.show();
        // The dialog is on the window as soon as ask() returns; the future finishes once the
        // question is answered.
        QFuture<bool> asked = DeviceLockConfirmDialog::ask(&window, lock);
        DeviceLockConfirmDialog* dialog = nullptr;
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<DeviceLockConfirmDialog*>(child))
                dialog = found;
        }
        QVERIFY(dialog);
        QCOMPARE(bool(dialog->acknowledgement()), lock);
        for (const QString& step : steps) {
            // Checked before a step, this proves that the earlier ones left the question open: in
            // "confirm, escape" the confirm without a tick must not have answered it.
            QVERIFY(!asked.isFinished());
            if (step == "enter")
                QTest::keyClick(window.focusWidget(), Qt::Key_Return);
            else if (step == "escape")
                QTest::keyClick(dialog, Qt::Key_Escape);
            else if (step == "text")
                QTest::mouseClick(dialog->acknowledgementText(), Qt::LeftButton);
            else
                dialog->confirmButton()->press();
        }
        QVERIFY(await(asked));
        QCOMPARE(asked.result(), answer);
        // Runs the deletions already posted while the window still exists.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The card reads again only for an object with another id or another device id.
    void anotherObjectIsReadAgain_data()
    {
        QTest::addColumn<MonitoredObject>("next");
        QTest::addColumn<int>("reads");
        QTest::addColumn<QString>("device");
        // Same id and same device but another name: the card must take the object over without a
        // new read.
        MonitoredObject renamed = deviceObject();
        renamed.name = QStringLiteral("Renamed");
        QTest::newRow("the same two ids") << renamed << 0 << kDevice;
        QTest::newRow("another id") << deviceObject(QStringLiteral("o-2")) << 1 << kDevice;
        QTest::newRow("another device")
            << deviceObject(QStringLiteral("o-1"), "t-other") << 1 << QStringLiteral("t-other");
    }
    void anotherObjectIsReadAgain()
    {
        QFETCH(MonitoredObject, next);
        QFETCH(int, reads);
        QFETCH(QString, device);
        PanelFrame f;
        f.locks().setLock(kDevice, Lock{});
        f.locks().setLock(QStringLiteral("t-other"), Lock{true, {}, true});
        DeviceLockPanel* panel = f.show(deviceObject());
        QVERIFY(panel);
        // Marks where the requests begin that follow the change of object. Here they are counted
        // whatever their path, so any other request would fail the test too.
        const qsizetype before = f.service.server().received().size();
        panel->setObject(next);
        QVERIFY(awaitUntil([panel] { return !panel->isLoading(); }));
        // Gives a read that should not happen the time to reach the server.
        QTest::qWait(50);
        QList<QString> paths;
        for (const dev::ReceivedRequest& request : f.service.server().received().mid(before))
            paths << request.path;
        QCOMPARE(paths.size(), reads);
        if (reads)
            QCOMPARE(paths.first(), "/api/v1/noda/" + device + "/service-lock");
        // "Another id" keeps the device t-lock and so its unlocked state; only t-other is locked
        // as a whole.
        const QStringList expected =
            device == kDevice ? QStringList{"No lock"}
                              : QStringList{"Lock is active", "The whole device is locked"};
        QCOMPARE(panel->stateLines(), expected);
    }

    // An answer for the object shown before the last change of object is dropped.
    void aLateAnswerForTheOldDeviceIsDropped()
    {
        PanelFrame f;
        f.locks().setLock(kDevice, Lock{true, {}, true});
        f.locks().setLock(QStringLiteral("t-other"), Lock{});
        f.service.server().enqueue(
            "GET", kLockPath, CannedReply::envelope(QJsonObject{{"locked", true}}).delayed(300));
        // Built by hand, because show() would wait for the first read, and the object has to
        // change while that read is still out.
        f.panel = new DeviceLockPanel(*f.scope, deviceObject(), &f.window);
        f.window.layout()->addWidget(f.panel);
        f.window.show();
        QVERIFY(f.panel->isLoading());
        f.panel->setObject(deviceObject(QStringLiteral("o-1"), QStringLiteral("t-other")));
        QVERIFY(awaitUntil([&f] { return !f.panel->isLoading(); }));
        // Longer than the 300 ms the old answer is held back, so it has arrived by now and would
        // have replaced the new device's lines if the card had taken it.
        QTest::qWait(400);
        QCOMPARE(f.panel->stateLines(), QStringList{"No lock"});
    }
};

ZT_WIDGET_TEST_MAIN(DeviceLockPanelTest)
#include "DeviceLockPanelTest.moc"
