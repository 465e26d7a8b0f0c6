/*
 * Runs toggleObjectSleep against the demo service and compares what it leaves behind: the future's
 * result, the reload count, the toasts, the recorded requests and the service's own sleep entry. A
 * row that sleeps is woken by a DELETE without a question, while an awake one first opens a dialog
 * whose chosen preset goes out in a PUT. ToggleFrame holds the session, the window and the counter
 * that the checks read, and hubRow makes the object handed to the toggle.
 */
#include "areas/objects/widgets/ObjectSleepToggle.h"
#include "app/LocaleNotifier.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/widgets/SleepDurationOption.h"
#include "areas/objects/widgets/SleepModeDialog.h"
#include "devserver/DemoObjects.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace sleeptoggle {

// The operator of the demo company signed in, in English, with a window whose page starts the
// toggle; the double's sleeps on the test's clock.
struct ToggleFrame : SignedIn
{
    ToggleFrame()
    {
        // The locale goes through its notifier, not through setCurrentTexts alone, so the scope's
        // own state is English as well.
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        window.resize(900, 700);
        page = new QWidget(&window);
        // The window has no layout, so page would keep its default size unless it is given the
        // window's.
        page->resize(window.size());
        window.show();
    }
    ~ToggleFrame()
    {
        // This body runs before the members and the SignedIn base are destroyed, so the page and
        // other children of the window go while the scope still exists. The next line also carries
        // out deletions that were put off with deleteLater, which would otherwise wait for an
        // event loop.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    dev::DemoObjectSleep& sleep() { return service.service().area<dev::DemoObjects>().sleep(); }

    SleepModeDialog* dialog() const
    {
        // The search is recursive, so the dialog is found at whatever depth it sits under the
        // window; null means there is none.
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<SleepModeDialog*>(child))
                return found;
        }
        return nullptr;
    }

    QStringList toasts() const
    {
        QStringList texts;
        // toastsOn takes a non-const pointer, hence the cast in this const method. The toasts are
        // looked up on the window, not on page.
        for (ToastEntry* toast : ToastEntry::toastsOn(const_cast<QWidget*>(&window)))
            texts << toast->card()->text();
        return texts;
    }

    QList<dev::ReceivedRequest> sleepRequests()
    {
        QList<dev::ReceivedRequest> found;
        // The session sends other requests too, so the log is narrowed to paths ending in
        // "/sleep", in the order received.
        for (const dev::ReceivedRequest& request : service.server().received()) {
            if (request.path.endsWith("/sleep"))
                found << request;
        }
        return found;
    }

    QWidget window;
    QWidget* page = nullptr;
    // Raised by the callback the tests pass to toggleObjectSleep.
    int reloads = 0;
};

// A row of the unified list; a sleeping one carries its end.
MonitoredObject hubRow(const QString& id, bool sleeping)
{
    QJsonObject row = jsonObject(R"({"hubNumber": "1001", "facilityName": "Central bank"})");
    row.insert("id", id);
    row.insert("hubId", id);
    // An awake row lacks the key altogether instead of carrying an empty or zero end.
    if (sleeping)
        row.insert("sleepUntil", "4102444800");
    return parseHubObjectRow(row);
}

} // namespace sleeptoggle

using namespace sleeptoggle;

class ObjectSleepToggleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // preset: the dialog's preset to choose for an awake object, -1 to close it unanswered.
    void theToggleOverTheDouble_data()
    {
        // An invalid reply leaves the answer to the double itself; an empty request or toast means
        // that none is expected.
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("sleeping");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("changed");
        QTest::newRow("a sleeping object wakes") << "h-30" << true << -1 << QVariant() << "DELETE"
                                                 << "Sleep mode disabled." << true;
        QTest::newRow("an awake object sleeps for the chosen minutes")
            << "h-10" << false << 2 << QVariant() << "PUT {\"durationMinutes\":15}"
            << "Sleep mode enabled for 15 min." << true;
        QTest::newRow("waking an unknown device") << "x-99" << true << -1 << QVariant() << "DELETE"
                                                  << "Could not disable sleep mode." << false;
        QTest::newRow("putting an unknown device to sleep")
            << "x-99" << false << 0 << QVariant() << "PUT {\"durationMinutes\":1}"
            << "Could not enable sleep mode." << false;
        // The request is valid and is sent as usual; the queued 400 answer makes it fail, so the
        // PUT is expected along with the error toast.
        QTest::newRow("minutes the service refuses")
            << "h-10" << false << 3
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 400,
                                                         "durationMinutes must be 1..300", 400))
            << "PUT {\"durationMinutes\":30}"
            << "Could not enable sleep mode." << false;
        QTest::newRow("the dialog closed unanswered") << "h-10" << false << -1 << QVariant() << ""
                                                      << "" << false;
    }
    void theToggleOverTheDouble()
    {
        QFETCH(QString, device);
        QFETCH(bool, sleeping);
        QFETCH(int, preset);
        QFETCH(QVariant, reply);
        QFETCH(QString, request);
        QFETCH(QString, toast);
        QFETCH(bool, changed);
        ToggleFrame f;
        if (reply.isValid())
            f.service.server().enqueue("PUT", "/api/v1/noda/" + device + "/sleep",
                                       reply.value<CannedReply>());
        // Read before the toggle because the row's sleeping flag is only what the test claims. The
        // row for x-99 can say it sleeps although the service does not know the device, so
        // unchanged cases are compared with this value.
        const bool sleptBefore = bool(f.sleep().entry("c-100", device));
        const QFuture<bool> done =
            toggleObjectSleep(*f.scope, f.page, hubRow(device, sleeping), [&f] { ++f.reloads; });
        if (!sleeping) {
            // Looked up without waiting: the dialog must be there as soon as toggleObjectSleep
            // returns. The future stays open until the dialog is answered or closed.
            SleepModeDialog* dialog = f.dialog();
            QVERIFY(dialog);
            if (preset < 0) {
                dialog->closeButton()->press();
            } else {
                // The preset is an index, not minutes: 0 gives 1 minute, 2 gives 15 and 3 gives
                // 30, as the expected request bodies show.
                dialog->presets().at(preset)->press();
                dialog->confirmButton()->press();
            }
        }
        QVERIFY(await(done));
        QCOMPARE(done.result(), changed);
        // The list is reloaded once after a success and not at all after a failure or a closed
        // dialog.
        QCOMPARE(f.reloads, changed ? 1 : 0);
        QCOMPARE(f.toasts(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        QStringList sent;
        for (const dev::ReceivedRequest& received : f.sleepRequests()) {
            QCOMPARE(received.path, "/api/v1/noda/" + device + "/sleep");
            // A DELETE has no body, so the joined text would be "DELETE " with a trailing space;
            // trimming makes it equal to the expected "DELETE".
            sent << QString(received.method + ' ' + received.body).trimmed();
        }
        QCOMPARE(sent, request.isEmpty() ? QStringList{} : QStringList{request});
        const bool sleepsNow = bool(f.sleep().entry("c-100", device));
        // A success turns the state round: h-30 starts asleep, so false is expected afterwards.
        // Otherwise the entry must be as it was before.
        QCOMPARE(sleepsNow, changed ? !sleeping : sleptBefore);
    }

    // Without a device id there is nothing to send to: no dialog and no request with an empty
    // segment, and the operator is told it could not be done.
    void anObjectWithoutADeviceChangesNothing_data()
    {
        QTest::addColumn<bool>("sleeping");
        QTest::addColumn<QString>("toast");
        QTest::newRow("asleep") << true << "Could not disable sleep mode.";
        QTest::newRow("awake") << false << "Could not enable sleep mode.";
    }
    void anObjectWithoutADeviceChangesNothing()
    {
        QFETCH(bool, sleeping);
        QFETCH(QString, toast);
        ToggleFrame f;
        MonitoredObject object = hubRow("h-10", sleeping);
        // Only techId is emptied; the row keeps its id h-10, so the toggle must not fall back on
        // that to build the path.
        object.techId.clear();
        const QFuture<bool> done =
            toggleObjectSleep(*f.scope, f.page, object, [&f] { ++f.reloads; });
        QVERIFY(await(done));
        QVERIFY(!done.result());
        QVERIFY(!f.dialog());
        QCOMPARE(f.toasts(), QStringList{toast});
        // Gives a request sent late the time to reach the log before the log is checked to be
        // empty.
        QTest::qWait(50);
        QVERIFY(f.sleepRequests().isEmpty());
        QCOMPARE(f.reloads, 0);
    }
};

ZT_WIDGET_TEST_MAIN(ObjectSleepToggleTest)

#include "ObjectSleepToggleTest.moc"
