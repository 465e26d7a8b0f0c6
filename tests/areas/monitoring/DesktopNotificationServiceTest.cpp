/*
 * Checks when an incident raises a desktop notification, what that notification says, and how the
 * service keeps its record of open ones in step with the desktop. Most tests build a fresh
 * fixture, show one or more incidents, wait for the returned future, and then compare two views:
 * what the fake desktop recorded and the service's own map from incident id to notification. The
 * fakes also play the desktop's part, reporting clicks and dismissals, holding closes back or
 * refusing to show. The one state shared between tests is the current language, which is put back
 * after each of them.
 */
#include "areas/monitoring/DesktopNotificationService.h"
#include "app/platform/PlatformProviders.h"
#include "areas/monitoring/Incident.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeDesktopNotifier.h"
#include "support/FakeWindowManager.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtCore/QUuid>

#include <stdexcept>

using namespace zt;
using namespace zt::testing;

namespace desktop_notification_service_test {

// A window that cannot tell whether it is visible, or whether it has the focus.
class FailingWindowManager : public FakeWindowManager
{
public:
    // Throws before the base class is asked, so the failure wins over whatever visibility the fake
    // has been given. With the flag down it answers like the plain fake.
    bool isVisible() const override
    {
        if (visibleFails)
            throw std::runtime_error("no window to ask");
        return FakeWindowManager::isVisible();
    }
    bool isFocused() const override
    {
        if (focusFails)
            throw std::runtime_error("no window to ask");
        return FakeWindowManager::isFocused();
    }

    // The two failures are switched separately, so a test can tell an unknown visibility from an
    // unknown focus. Both start off, which lets the other tests share this class.
    bool visibleFails = false;
    bool focusFails = false;
};

// The fixed number and name give every body the same first line: the description "Вторая" yields
// "17 / Магазин\nВторая". No address is set here, so a test that wants an address line must fill
// it in itself.
Incident incident(const QString& id, const QString& description = QStringLiteral("Проникновение"))
{
    Incident out;
    out.id = id;
    out.status = QStringLiteral("NEW");
    out.objectNumber = QStringLiteral("17");
    out.objectName = QStringLiteral("Магазин");
    out.description = description;
    return out;
}

// The service over a hidden window and a desktop that takes every notification.
struct ServiceFixture
{
    // Hiding the window makes the service show notifications by default. A test about visibility
    // has to set the window's flags after the fixture is built, or this call would overwrite them.
    ServiceFixture() { window->hide(); }

    // The fakes stay reachable through the fixture, so a test can change the window or act as the
    // desktop after the service is built. Members are initialised in the order declared, so both
    // must stay above the service, which takes them in its initialiser.
    std::shared_ptr<FailingWindowManager> window = std::make_shared<FailingWindowManager>();
    std::shared_ptr<FakeDesktopNotifier> desktop = std::make_shared<FakeDesktopNotifier>();
    DesktopNotificationService service{window, desktop};
};

} // namespace desktop_notification_service_test

using namespace desktop_notification_service_test;

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. The test body then runs once per row, with a new fixture each time.
class DesktopNotificationServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, also after a failed one.
    // Without it the last language set by the title test would stay, and the Russian log line
    // expected further down would no longer match.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void aNotificationOnlyWhereTheOperatorDoesNotSeeTheConsole_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("shown");
        // The one combination that holds the notification back: both answers must be yes.
        QTest::newRow("visible and focused") << true << true << false;
        QTest::newRow("another window focused") << true << false << true;
        // The window manager reports a minimised window as not visible.
        QTest::newRow("minimised") << false << false << true;
        // Focus alone is not enough. A window in the tray may still claim it, and the operator
        // would miss the alarm if that claim were believed.
        QTest::newRow("hidden in the tray, focus left behind") << false << true << true;
    }

    // The desktop and the service's map are both checked, so a suppressed notification must leave
    // no entry behind that a later close would act on.
    void aNotificationOnlyWhereTheOperatorDoesNotSeeTheConsole()
    {
        QFETCH(bool, visible);
        QFETCH(bool, focused);
        QFETCH(bool, shown);
        ServiceFixture f;
        f.window->visible = visible;
        f.window->focused = focused;

        QVERIFY(await(f.service.showIncidentNotification(incident("i-1"))));
        QCOMPARE(f.desktop->onScreen().size(), shown ? 1 : 0);
        QCOMPARE(f.service.notificationsById().contains("i-1"), shown);
    }

    void aWindowThatCannotTellShowsNothing_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("visibleFails");
        QTest::addColumn<bool>("focusFails");
        QTest::addColumn<bool>("shown");
        // The window would say it is visible, but the question throws, and the expected answer is
        // silence rather than a notification.
        QTest::newRow("visibility unknown") << true << true << false << false;
        QTest::newRow("visible, focus unknown") << true << false << true << false;
        // The focus is not asked of a window that is not visible.
        QTest::newRow("hidden, focus unknown") << false << false << true << true;
    }

    // A failed question is treated as if the operator were looking. It must neither fail the
    // future nor write to the log, so the recorder is set up before the call and has to end up
    // empty.
    void aWindowThatCannotTellShowsNothing()
    {
        QFETCH(bool, visible);
        QFETCH(bool, visibleFails);
        QFETCH(bool, focusFails);
        QFETCH(bool, shown);
        ServiceFixture f;
        f.window->visible = visible;
        f.window->visibleFails = visibleFails;
        f.window->focusFails = focusFails;
        LogRecorder log;

        QVERIFY(await(f.service.showIncidentNotification(incident("i-1"))));
        QCOMPARE(f.desktop->shown.size(), shown ? 1 : 0);
        QCOMPARE(log.lines, QStringList());
    }

    void theBodyNamesTheObjectThenDescriptionAndAddress_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("body");
        QTest::newRow("number, name, description, address")
            << "17"
            << "Магазин"
            << "Проникновение"
            << "ул. Абая, 1"
            << "17 / Магазин\nПроникновение\nул. Абая, 1";
        // The description appears twice here: once after the number in place of the missing name,
        // and once on its own line. The empty address adds no line.
        QTest::newRow("number without a name: the description stands in for it")
            << "17"
            << ""
            << "Проникновение"
            << ""
            << "17 / Проникновение\nПроникновение";
        // The dash keeps the first line from being empty when nothing names the object.
        QTest::newRow("neither number nor name nor description") << ""
                                                                 << ""
                                                                 << ""
                                                                 << ""
                                                                 << "—";
        QTest::newRow("only an address") << ""
                                         << ""
                                         << ""
                                         << "ул. Абая, 1"
                                         << "—\nул. Абая, 1";
        // With no number there is no slash either, and the missing description leaves no blank
        // line between name and address.
        QTest::newRow("name and address, no description") << ""
                                                          << "Магазин"
                                                          << ""
                                                          << "ул. Абая, 1"
                                                          << "Магазин\nул. Абая, 1";
    }

    // The incident is built by the helper and then has its number, name and address replaced, so
    // the empty strings of a row really reach the service.
    void theBodyNamesTheObjectThenDescriptionAndAddress()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, address);
        QFETCH(QString, body);
        ServiceFixture f;
        Incident alarm = incident("i-1", description);
        alarm.objectNumber = number;
        alarm.objectName = name;
        alarm.address = address;

        QVERIFY(await(f.service.showIncidentNotification(alarm)));
        QCOMPARE(f.desktop->onScreen().size(), 1);
        const DesktopNotification shown = f.desktop->onScreen().first();
        QCOMPARE(shown.body, body);
        QVERIFY(!shown.silent);
        // QUuid::fromString gives a null id for text it cannot read, so this requires the
        // notification's id to be a well-formed UUID and not, say, the incident's id.
        QVERIFY(!QUuid::fromString(shown.id).isNull());
        // The map must hold the very notification the desktop received, since clicks and
        // dismissals are matched by its id.
        QCOMPARE(f.service.notificationsById().value("i-1"), shown);
    }

    void theTitleIsAlarmInTheCurrentLanguage_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("title");
        QTest::newRow("ru") << AppLocale::ru << "Тревога";
        QTest::newRow("kk") << AppLocale::kk << "Дабыл";
        QTest::newRow("en") << AppLocale::en << "Alarm";
    }

    void theTitleIsAlarmInTheCurrentLanguage()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, title);
        // The language is switched before the notification is shown, because the title is taken
        // from the texts current at that time.
        setCurrentTexts(locale == AppLocale::ru   ? AppTextsRu
                        : locale == AppLocale::kk ? AppTextsKk
                                                  : AppTextsEn);
        ServiceFixture f;
        QVERIFY(await(f.service.showIncidentNotification(incident("i-1"))));
        QCOMPARE(f.desktop->onScreen().first().title, title);
    }

    // Three shows for two incidents leave two notifications. The other incident sits between the
    // two alarms of the first, to prove that the replacement goes by incident and not simply by
    // the latest one shown.
    void aSecondAlarmOfAnIncidentReplacesItsNotification()
    {
        ServiceFixture f;
        QVERIFY(await(f.service.showIncidentNotification(incident("i-1", "Первая"))));
        QVERIFY(await(f.service.showIncidentNotification(incident("i-2", "Другая"))));
        QVERIFY(await(f.service.showIncidentNotification(incident("i-1", "Вторая"))));

        const QList<FakeDesktopNotifier::Shown> shown = f.desktop->shown;
        QCOMPARE(shown.size(), 3);
        // Just the first alarm's notification is closed, by the id it was shown under. The
        // remaining two keep the order in which they were shown.
        QCOMPARE(f.desktop->closes, QStringList{shown.at(0).notification.id});
        QCOMPARE(f.desktop->onScreen(),
                 (QList<DesktopNotification>{shown.at(1).notification, shown.at(2).notification}));
        QCOMPARE(f.service.notificationsById().value("i-1").body, QString("17 / Магазин\nВторая"));
        QCOMPARE(f.service.notificationsById().size(), 2);
    }

    void anAlarmWhileTheLastOneStillClosesLeavesTheNewest()
    {
        ServiceFixture f;
        QVERIFY(await(f.service.showIncidentNotification(incident("i-1", "Первая"))));
        // From here closes stay pending until finishCloses is called, which opens the gap in which
        // a newer alarm can overtake an older one.
        f.desktop->closesWait = true;
        // The second waits for the first to close; the third finds nothing left to close.
        const QFuture<void> second = f.service.showIncidentNotification(incident("i-1", "Вторая"));
        const QFuture<void> third = f.service.showIncidentNotification(incident("i-1", "Третья"));
        // The third must complete while the second is still held back. Waiting for the second
        // first would hang, as its close is released further down.
        QVERIFY(await(third));
        f.desktop->finishCloses();
        QVERIFY(await(second));

        // Two shown, not three: "Первая" and "Третья". When its close at last finishes, the second
        // finds that a newer alarm has taken its place and does not show itself. Otherwise the
        // older text would cover the newer one.
        QCOMPARE(f.desktop->shown.size(), 2);
        QCOMPARE(f.desktop->onScreen().size(), 1);
        QCOMPARE(f.desktop->onScreen().first().body, QString("17 / Магазин\nТретья"));
        QCOMPARE(f.service.notificationsById().value("i-1"), f.desktop->onScreen().first());
    }

    void aClickForgetsTheNotificationAndHandsOnItsIncident_data()
    {
        QTest::addColumn<bool>("handlerSet");
        QTest::newRow("the shell's handler in place") << true;
        QTest::newRow("no handler") << false;
    }

    // A click reports the desktop's notification id, and the service turns it back into the
    // incident's id for the handler. The entry is dropped whether or not a handler is set.
    void aClickForgetsTheNotificationAndHandsOnItsIncident()
    {
        QFETCH(bool, handlerSet);
        ServiceFixture f;
        QStringList opened;
        if (handlerSet)
            f.service.setOnNotificationClick([&opened](const QString& id) { opened << id; });
        QVERIFY(await(f.service.showIncidentNotification(incident("i-1"))));
        QVERIFY(await(f.service.showIncidentNotification(incident("i-2"))));

        f.desktop->click(f.service.notificationsById().value("i-2").id);
        QCOMPARE(opened, handlerSet ? QStringList{"i-2"} : QStringList{});
        QCOMPARE(f.service.notificationsById().keys(), QStringList{"i-1"});
        // The service does not ask the desktop to close a notification that was clicked.
        QCOMPARE(f.desktop->closes, QStringList());
    }

    // A dismissal is matched by notification id, not by incident. Both notifications here belong
    // to "i-1", so removing by incident would let the late report of the first wipe out the entry
    // of the second.
    void aNotificationClosedOnTheDesktopIsForgotten()
    {
        ServiceFixture f;
        QVERIFY(await(f.service.showIncidentNotification(incident("i-1"))));
        const QString first = f.service.notificationsById().value("i-1").id;
        QVERIFY(await(f.service.showIncidentNotification(incident("i-1"))));
        const QString second = f.service.notificationsById().value("i-1").id;

        // A late report of the replaced one leaves its successor alone.
        f.desktop->dismiss(first);
        QCOMPARE(f.service.notificationsById().value("i-1").id, second);
        f.desktop->dismiss(second);
        QVERIFY(f.service.notificationsById().isEmpty());
    }

    void aRefusedNotificationIsLoggedAndNothingElse()
    {
        ServiceFixture f;
        // The fake now refuses to show and gives this text as the reason, which must reappear
        // inside the log line.
        f.desktop->refusal = QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown");
        LogRecorder log;

        // The future is kept in a variable because it is examined twice: that it finishes, and
        // that it carries no exception. Callers therefore need no handling of their own for a
        // refusing desktop.
        const QFuture<void> shown = f.service.showIncidentNotification(incident("i-1"));
        QVERIFY(await(shown));
        QVERIFY(!failureOf<std::exception>(shown));
        QCOMPARE(log.lines,
                 QStringList{"Не удалось показать уведомление ОС: "
                             "DesktopNotificationFailure(org.freedesktop.DBus.Error.ServiceUnknown)"
                             ": Уведомления рабочего стола недоступны"});
        // One line at warning level: the alarm itself is not lost, just its desktop notification.
        QCOMPARE(log.levels, QList<AppLogger::Level>{AppLogger::Level::warning});
        // The entry stays until the next show or close of the incident.
        QVERIFY(f.service.notificationsById().contains("i-1"));
    }

    void closeForgetsAndClosesOnlyWhatIsOpen()
    {
        ServiceFixture f;
        QVERIFY(await(f.service.showIncidentNotification(incident("i-1"))));
        const QString id = f.service.notificationsById().value("i-1").id;

        // Closing an incident that has no notification still completes, and sends nothing to the
        // desktop.
        QVERIFY(await(f.service.close("i-9")));
        QCOMPARE(f.desktop->closes, QStringList());
        QVERIFY(await(f.service.close("i-1")));
        QCOMPARE(f.desktop->closes, QStringList{id});
        QVERIFY(f.service.notificationsById().isEmpty());
        // A repeated close is harmless: the first one removed the entry, so the list of closes
        // does not grow.
        QVERIFY(await(f.service.close("i-1")));
        QCOMPARE(f.desktop->closes, QStringList{id});
    }

    void closeAllClosesEachOpenNotification()
    {
        ServiceFixture f;
        QStringList ids;
        for (const QString incidentId : {"i-1", "i-2", "i-3"}) {
            QVERIFY(await(f.service.showIncidentNotification(incident(incidentId))));
            ids << f.service.notificationsById().value(incidentId).id;
        }
        // The second notification leaves the map before closeAll runs, so two ids are expected,
        // the first and the third.
        f.desktop->dismiss(ids.at(1));

        QVERIFY(await(f.service.closeAll()));
        QStringList closed = f.desktop->closes;
        // Both lists are sorted because the order in which the notifications are closed is not
        // part of what is tested, and the ids are random.
        closed.sort();
        QStringList expected{ids.at(0), ids.at(2)};
        expected.sort();
        QCOMPARE(closed, expected);
        QVERIFY(f.service.notificationsById().isEmpty());
        QVERIFY(f.desktop->onScreen().isEmpty());
    }

    // The service is taken from a provider scope here, with both fakes put in as overrides, to
    // check the clean-up that runs when the scope is torn down.
    void theScopeClosesEveryNotificationAsItEnds()
    {
        auto window = std::make_shared<FakeWindowManager>();
        auto desktop = std::make_shared<FakeDesktopNotifier>();
        auto scope = std::make_unique<ProviderScope>(
            QList<ProviderOverride>{windowManagerProvider.overrideWithValue(window),
                                    desktopNotifierProvider.overrideWithValue(desktop)});
        // This reference belongs to the scope and must not be used after the reset below. The
        // later checks read the fake desktop instead, which the test keeps alive through its own
        // shared pointer.
        DesktopNotificationService& service = scope->read(desktopNotificationServiceProvider);
        QVERIFY(await(service.showIncidentNotification(incident("i-1"))));
        QVERIFY(await(service.showIncidentNotification(incident("i-2"))));
        QCOMPARE(desktop->onScreen().size(), 2);

        scope.reset();
        // Nothing is awaited after the reset, so the closes must already have been requested by
        // the time the scope is gone.
        QCOMPARE(desktop->closes.size(), 2);
        QVERIFY(desktop->onScreen().isEmpty());
    }
};

// The .moc include below is needed because the class with Q_OBJECT is defined in a source file and
// not in a header.
ZT_TEST_MAIN(DesktopNotificationServiceTest)
#include "DesktopNotificationServiceTest.moc"
