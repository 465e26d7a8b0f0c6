/*
 * Runs the desktop notifier against a fake notification service on a private D-Bus session bus, so
 * real messages are exchanged without touching the user's desktop. BusFixture starts the bus, puts
 * the service and the notifier on separate connections, and Reports collects the click and close
 * callbacks. Tests look at both ends: what the service received, and what the notifier reported or
 * still remembers. Signals arrive through the event loop, so a test has to wait for a later answer
 * or for a condition before it checks their effect.
 */
#include "app/platform/DBusDesktopNotifier.h"
#include "app/platform/DesktopNotificationFailure.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeNotificationService.h"
#include "support/PrivateSessionBus.h"
#include "support/TestMain.h"

#include <QtCore/QElapsedTimer>

#include <memory>

using namespace zt;
using namespace zt::testing;

namespace dbus_desktop_notifier_test {

const QString kIcon = QStringLiteral("file:///usr/share/zorvel/tray_icon.png");

// The default body has Cyrillic letters and a line break, so a plain show also checks that both
// cross the bus unchanged.
DesktopNotification notification(const QString& id,
                                 const QString& body = QStringLiteral("17 / Магазин\nул. Абая, 1"))
{
    return {.id = id, .title = QStringLiteral("Тревога"), .body = body, .silent = false};
}

// What the notifier reported of the notifications it showed.
struct Reports
{
    QStringList clicked;
    QStringList closed;

    // The callbacks hold a pointer to this object and a copy of the id, so a Reports must stay at
    // its address while the notifier can still call them.
    DesktopNotificationEvents of(const QString& id)
    {
        return {.clicked = [this, id] { clicked << id; }, .closed = [this, id] { closed << id; }};
    }
};

// A private bus, with or without a notification service on it, and the notifier on its own
// connection to that bus.
struct BusFixture
{
    // The defaults describe a desktop where all goes well: a service that takes actions but no
    // markup, and a registration that succeeded. A test names just the option it changes.
    struct Options
    {
        bool withService = true;
        QStringList capabilities = {QStringLiteral("body"), QStringLiteral("actions")};
        bool setupSucceeded = true;
    };

    // Delegates instead of giving the other constructor a default argument: GCC and Clang reject
    // Options{} there, because its member initialisers are not usable until the enclosing class is
    // complete.
    BusFixture() : BusFixture(Options{}) {}
    explicit BusFixture(Options options)
    {
        // Without a bus the notifier stays null, which makes ready() false, and REQUIRE_BUS then
        // fails the test with the bus's own error.
        if (bus.address().isEmpty())
            return;
        // The service joins before the notifier exists, so the notifier's first call already finds
        // it on the bus.
        if (options.withService)
            service =
                std::make_unique<FakeNotificationService>(bus.connect(), options.capabilities);
        notifier = std::make_unique<DBusDesktopNotifier>(
            NotificationRegistration{QStringLiteral("Zorvel Travik"), options.setupSucceeded},
            QStringLiteral("zorvel-travik"), kIcon, bus.connect());
    }

    // A fixture built without a service counts as ready. One that has a service must also have
    // registered it, or calls would fail for the wrong reason.
    bool ready() const { return notifier && (!service || service->registered()); }

    QFuture<void> show(const DesktopNotification& shown)
    {
        return notifier->show(shown, reports.of(shown.id));
    }

    // Declared before the service and the notifier, so it is destroyed after them and outlives the
    // users of its connections.
    PrivateSessionBus bus;
    std::unique_ptr<FakeNotificationService> service;
    std::unique_ptr<DBusDesktopNotifier> notifier;
    Reports reports;
};

// A macro and not a function, because QVERIFY2 returns from the function it stands in: inside a
// helper it would end the helper and let the test go on with a null notifier.
#define REQUIRE_BUS(f) QVERIFY2((f).ready(), qPrintable("no private bus: " + (f).bus.error()))

} // namespace dbus_desktop_notifier_test

using namespace dbus_desktop_notifier_test;

class DBusDesktopNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test, also after one that failed halfway, so the language set by one test
    // cannot leak into the Russian texts the others expect.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void showAsksTheServiceToNotify_data()
    {
        QTest::addColumn<bool>("setupSucceeded");
        QTest::addColumn<bool>("silent");
        QTest::newRow("desktop entry installed") << true << false;
        QTest::newRow("no desktop entry") << false << false;
        QTest::newRow("silent") << true << true;
    }

    void showAsksTheServiceToNotify()
    {
        QFETCH(bool, setupSucceeded);
        QFETCH(bool, silent);
        BusFixture f({.setupSucceeded = setupSucceeded});
        REQUIRE_BUS(f);
        DesktopNotification shown = notification("n-1");
        shown.silent = silent;

        const QFuture<void> done = f.show(shown);
        QVERIFY(await(done));
        // await() is true for a future that ended in failure too, as the refusal test below relies
        // on, so success needs its own check.
        QVERIFY(!failureOf<std::exception>(done));
        QCOMPARE(f.service->notified.size(), 1);
        const FakeNotificationService::Received received = f.service->notified.first();
        QCOMPARE(received.appName, QString("Zorvel Travik"));
        // In the freedesktop notification protocol a replaced id of 0 asks for a new notification,
        // a timeout of 0 for one that does not expire, and urgency 2 is critical.
        QCOMPARE(received.replacesId, 0u);
        QCOMPARE(received.icon, kIcon);
        QCOMPARE(received.summary, QString("Тревога"));
        QCOMPARE(received.body, QString("17 / Магазин\nул. Абая, 1"));
        // Actions travel as a flat list of key and label pairs; "default" is the key for a click
        // on the notification itself.
        QCOMPARE(received.actions, (QStringList{"default", "Открыть"}));
        QCOMPARE(received.timeout, 0);
        QCOMPARE(received.hints.value("urgency").toInt(), 2);
        // Without an installed desktop entry the hint must be absent or empty, since it would name
        // an entry the desktop cannot find.
        QCOMPARE(received.hints.value("desktop-entry").toString(),
                 setupSucceeded ? QString("zorvel-travik") : QString());
        QCOMPARE(received.hints.value("suppress-sound").toBool(), silent);
        QCOMPARE(f.notifier->serviceIdOf("n-1"), std::optional<uint>(received.id));
    }

    // The label follows the language while the key stays "default", as the key is what comes back
    // with a click.
    void theActionIsNamedInTheCurrentLanguage()
    {
        setCurrentTexts(AppTextsKk);
        BusFixture f;
        REQUIRE_BUS(f);
        QVERIFY(await(f.show(notification("n-1"))));
        QCOMPARE(f.service->notified.first().actions, (QStringList{"default", "Ашу"}));
    }

    // Escaping depends on the service listing "body-markup": one that reads plain text would show
    // the escapes to the user. An ampersand is escaped even where it already begins an entity, so
    // the reader sees the text exactly as it was written.
    void theBodyIsEscapedWhereTheServiceReadsMarkup_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("received");
        const QStringList markup{"body", "body-markup", "actions"};
        const QStringList plain{"body", "actions"};
        QTest::newRow("markup: tags and ampersands")
            << markup << "ТОО <b>Ромашка</b> & Ко\nул. Абая, 1"
            << "ТОО &lt;b&gt;Ромашка&lt;/b&gt; &amp; Ко\nул. Абая, 1";
        QTest::newRow("markup: an entity stays as written") << markup << "a &amp; b"
                                                            << "a &amp;amp; b";
        QTest::newRow("markup: quotes are left") << markup << "\"Ромашка\" 'Ко'"
                                                 << "\"Ромашка\" 'Ко'";
        QTest::newRow("plain text: as written") << plain << "ТОО <b>Ромашка</b> & Ко"
                                                << "ТОО <b>Ромашка</b> & Ко";
    }

    void theBodyIsEscapedWhereTheServiceReadsMarkup()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, body);
        QFETCH(QString, received);
        BusFixture f({.capabilities = capabilities});
        REQUIRE_BUS(f);
        QVERIFY(await(f.show(notification("n-1", body))));
        QCOMPARE(f.service->notified.size(), 1);
        QCOMPARE(f.service->notified.first().body, received);
        // The title is ours and plain.
        QCOMPARE(f.service->notified.first().summary, QString("Тревога"));
    }

    // The answer to the first show is kept, so the second goes out without another query.
    void theCapabilitiesAreAskedOnce()
    {
        BusFixture f;
        REQUIRE_BUS(f);
        QVERIFY(await(f.show(notification("n-1"))));
        QVERIFY(await(f.show(notification("n-2"))));
        QCOMPARE(f.service->capabilityQueries, 1);
        QCOMPARE(f.service->notified.size(), 2);
    }

    void aClickOnTheBodyIsTheDefaultAction_data()
    {
        QTest::addColumn<QString>("actionKey");
        QTest::addColumn<bool>("ofOurs");
        QTest::addColumn<QStringList>("clicked");
        QTest::newRow("default action of ours") << "default" << true << QStringList{"n-2"};
        QTest::newRow("another action") << "snooze" << true << QStringList{};
        QTest::newRow("a notification not ours") << "default" << false << QStringList{};
    }

    void aClickOnTheBodyIsTheDefaultAction()
    {
        QFETCH(QString, actionKey);
        QFETCH(bool, ofOurs);
        QFETCH(QStringList, clicked);
        BusFixture f;
        REQUIRE_BUS(f);
        QVERIFY(await(f.show(notification("n-1"))));
        QVERIFY(await(f.show(notification("n-2"))));
        // The service's id is not the notifier's own, so it is looked up after the show was
        // answered. The other row uses an id that belongs to none of the notifications shown here.
        const uint id = ofOurs ? *f.notifier->serviceIdOf("n-2") : 77;

        f.service->invokeAction(id, actionKey);
        // Signals and answers reach the notifier in the order the service sent them: once a
        // later show is answered, the action has been heard.
        QVERIFY(await(f.show(notification("n-3"))));
        QCOMPARE(f.reports.clicked, clicked);
        QCOMPARE(f.reports.closed, QStringList());
        // The service closes it after the action and says so; until then it is still open.
        QVERIFY(f.notifier->serviceIdOf("n-2"));
    }

    void aNotificationClosedOnTheDesktopIsForgotten()
    {
        BusFixture f;
        REQUIRE_BUS(f);
        QVERIFY(await(f.show(notification("n-1"))));
        QVERIFY(await(f.show(notification("n-2"))));
        // Taken before the close, because the notifier drops the pairing of ids when it hears of
        // it.
        const uint id = *f.notifier->serviceIdOf("n-1");

        f.service->closeByUser(id);
        QVERIFY(awaitUntil([&f] { return !f.reports.closed.isEmpty(); }));
        QCOMPARE(f.reports.closed, QStringList{"n-1"});
        QVERIFY(!f.notifier->serviceIdOf("n-1"));
        QVERIFY(f.notifier->serviceIdOf("n-2"));

        // Later reports of it change nothing.
        f.service->invokeAction(id, "default");
        f.service->closeByUser(id);
        // The answer to this show comes after both late signals, so when it is here they have been
        // heard and the unchanged lists mean something.
        QVERIFY(await(f.show(notification("n-3"))));
        QCOMPARE(f.reports.clicked, QStringList());
        QCOMPARE(f.reports.closed, QStringList{"n-1"});
    }

    void closeAsksTheServiceToClose()
    {
        BusFixture f;
        REQUIRE_BUS(f);
        QVERIFY(await(f.show(notification("n-1"))));
        const uint id = *f.notifier->serviceIdOf("n-1");

        const QFuture<void> closed = f.notifier->close("n-1");
        QVERIFY(await(closed));
        QVERIFY(!failureOf<std::exception>(closed));
        QCOMPARE(f.service->closeRequests, QList<uint>{id});
        QVERIFY(!f.notifier->serviceIdOf("n-1"));
        // The service's NotificationClosed for it is not told: the console closed it.
        QVERIFY(await(f.show(notification("n-2"))));
        QCOMPARE(f.reports.closed, QStringList());
        // An id it does not know is done at once.
        QVERIFY(f.notifier->close("n-1").isFinished());
        QVERIFY(f.notifier->close("n-9").isFinished());
        // Still the one request from the first close: closing an unknown id sends nothing to the
        // service.
        QCOMPARE(f.service->closeRequests, QList<uint>{id});
    }

    // Closes while the show is still under way, when there is no service id to close by yet. The
    // call returns finished, the wish is remembered, and the request goes out once the answer
    // brings the id. No closed callback follows, as the console asked for it.
    void aCloseBeforeTheServiceAnsweredClosesOnceItDoes()
    {
        BusFixture f;
        REQUIRE_BUS(f);
        const QFuture<void> shown = f.show(notification("n-1"));
        QVERIFY(f.notifier->close("n-1").isFinished());
        QVERIFY(await(shown));

        QVERIFY(awaitUntil([&f] { return !f.service->closeRequests.isEmpty(); }));
        QCOMPARE(f.service->closeRequests, QList<uint>{f.service->notified.first().id});
        QVERIFY(!f.notifier->serviceIdOf("n-1"));
        QVERIFY(await(f.show(notification("n-2"))));
        QCOMPARE(f.reports.closed, QStringList());
    }

    void aShowTheDesktopRefusesFails_data()
    {
        QTest::addColumn<bool>("withService");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no notification service on the bus")
            << false << ""
            << "org.freedesktop.DBus.Error.ServiceUnknown";
        QTest::newRow("the service refuses") << true << "org.freedesktop.Notifications.Refused"
                                             << "org.freedesktop.Notifications.Refused";
    }

    void aShowTheDesktopRefusesFails()
    {
        QFETCH(bool, withService);
        QFETCH(QString, refusal);
        QFETCH(QString, reason);
        BusFixture f({.withService = withService});
        REQUIRE_BUS(f);
        // The row without a service leaves this pointer null; its failure comes from the bus
        // itself.
        if (f.service)
            f.service->refusal = refusal;
        QElapsedTimer took;
        took.start();

        const QFuture<void> shown = f.show(notification("n-1"));
        QVERIFY(await(shown));
        // The bus answers at once; nothing waits for the call's time-out.
        QVERIFY(took.elapsed() < DBusDesktopNotifier::callTimeoutMs / 2);
        // The reason is the D-Bus error name as it came, from the bus in one row and from the
        // service in the other, while the message is the text meant for the user.
        const auto failure = failureOf<DesktopNotificationFailure>(shown);
        QVERIFY(failure);
        QCOMPARE(failure->reason(), reason);
        QCOMPARE(failure->message(), QString("Уведомления рабочего стола недоступны"));
        // A refused show leaves no entry behind, so closing it afterwards has nothing to wait for.
        QVERIFY(!f.notifier->serviceIdOf("n-1"));
        QVERIFY(f.notifier->close("n-1").isFinished());
    }
};

ZT_TEST_MAIN(DBusDesktopNotifierTest)
#include "DBusDesktopNotifierTest.moc"
