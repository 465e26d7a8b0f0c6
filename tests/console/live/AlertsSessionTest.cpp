/*
 * Plays whole sessions of the alerts channel against the service double: another company's
 * operator signing in after a sign-out, a company switch while old frames still arrive, and a lost
 * connection while the language changes. The fixture composes the scope with the console's hooks
 * and routes, and replaces the alarm with a switch that counts. Frames pushed at the service
 * travel over the stream into the incident queue and the alarm, where the tests read them. Time on
 * the fake desktop moves by hand, so delays tied to it need no real waiting.
 */
#include "api/live/AlertsProviders.h"
#include "api/session/AuthNotifier.h"
#include "app/LocaleNotifier.h"
#include "app/banners/BannerNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/monitoring/AlarmRaising.h"
#include "areas/monitoring/AlarmSoundController.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/widgets/ConsoleAreas.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>

using namespace zt;
using namespace zt::testing;

namespace alerts_session_test {

// Whether the alarm sounds, as the rules and the channel left it.
class SwitchAlarm : public AlarmSoundController
{
public:
    QFuture<bool> play(std::optional<int>) override
    {
        sounding = true;
        // Counted apart from the switch, since a second alarm would not show while the first still
        // sounds.
        ++plays;
        return QtFuture::makeReadyFuture(true);
    }
    void stop() override { sounding = false; }

    bool sounding = false;
    int plays = 0;
};

const QString kSecondOperator = QStringLiteral("operator@steppe.test");

QString createdFrame(const QString& id)
{
    const QJsonObject message{{QStringLiteral("type"), QStringLiteral("INCIDENT_CREATED")},
                              {QStringLiteral("payload"),
                               QJsonObject{{QStringLiteral("id"), id},
                                           {QStringLiteral("status"), QStringLiteral("NEW")}}}};
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

// A console whose alerts channel is composed as the console composes it, on a double that also
// has an operator of the second company.
struct SessionFixture
{
    SessionFixture()
    {
        dev::DemoService::Account other;
        other.login = kSecondOperator;
        other.password = QStringLiteral("steppe");
        other.role = QStringLiteral("OPERATOR");
        // Belongs to c-200 alone, so frames for c-100 must not reach this operator.
        other.companyIds = {QStringLiteral("c-200")};
        service.service().addAccount(other);
        QList<ProviderOverride> overrides = desktop.overrides();
        // A new incident also opens the queue, so unlike a fixture that sends updates only, this
        // one needs the routes in place.
        overrides << consoleAlertsHooksOverride(consoleAlertsDispatch())
                  << consoleAreas().routesOverride()
                  << alarmSoundProvider.overrideWith([this] { return alarm; });
        scope = service.start(overrides);
        // Read for its effect: the router then exists before the first incident arrives.
        scope->read(routerProvider);
    }

    AlertsSocket& socket() { return scope->read(alertsSocketProvider); }
    dev::AlertsChannel& channel() { return service.service().alerts(); }
    AuthNotifier& auth() { return scope->notifier(authProvider); }

    // Opens the channel as the shell does after a sign-in, and waits out the hold-off.
    void openAndSettle()
    {
        await(socket().connectAlertsIfAllowed());
        // Aborts the run, because a QVERIFY in a helper would return from the helper only and let
        // the test go on with a closed channel.
        if (!socket().isOpen())
            qFatal("the alerts channel did not open on the service double");
        // The tests push an incident next and expect it to sound, so the hold-off must be over by
        // then.
        desktop.time->advanceMs(alarm_rules::holdOffAfterOpenMs);
    }

    void signInOwner()
    {
        const auto account = service.service().account(kOwner);
        // The first step yields a text that the second step needs along with the code. An absent
        // text means that no second factor was asked for, which is fatal here.
        const QFuture<std::optional<QString>> first =
            auth().signIn(account->login, account->password, false);
        if (!await(first) || !first.result())
            qFatal("the owner was not asked for the second factor");
        if (!await(auth().confirmTwoFactor(account->secondFactorCode, *first.result(), false)))
            qFatal("the owner did not sign in");
    }

    bool queueHolds(const QString& id)
    {
        for (const IncidentRow& incident : scope->read(incidentQueueProvider).items)
            if (incident->id == id)
                return true;
        return false;
    }

    ServiceDouble service;
    FakeDesktop desktop;
    std::shared_ptr<SwitchAlarm> alarm = std::make_shared<SwitchAlarm>();
    // Declared last and so destroyed first, while the service, the desktop and the alarm it uses
    // still exist.
    std::unique_ptr<ProviderScope> scope;
};

} // namespace alerts_session_test

using namespace alerts_session_test;

class AlertsSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signingOutEndsTheStreamAndTheNextUserOpensTheirOwn()
    {
        SessionFixture f;
        f.service.signIn(*f.scope, kOperator);
        f.openAndSettle();
        f.channel().pushToCompany(QStringLiteral("c-100"), createdFrame(QStringLiteral("i-1")));
        QTRY_VERIFY(f.alarm->sounding);

        QVERIFY(await(f.auth().forceSignOut()));
        // No retry here: the alarm must be silent by the time the sign-out completes, while the
        // stream below may take a moment to close.
        QVERIFY(!f.alarm->sounding);
        QTRY_COMPARE(f.channel().openCount(), 0);

        f.service.signIn(*f.scope, kSecondOperator);
        f.openAndSettle();
        // The double keeps the handshakes of closed streams too: one for each operator, the newest
        // last.
        QCOMPARE(f.channel().handshakes().size(), 2);
        const QUrlQuery query = f.channel().handshakes().last().query;
        QCOMPARE(query.queryItemValue(QStringLiteral("companyId")), u"c-200");
        QCOMPARE(query.queryItemValue(QStringLiteral("token")),
                 f.scope->read(authProvider).session->accessToken);
        // Only the new user's company reaches the new stream.
        const int plays = f.alarm->plays;
        f.channel().pushToCompany(QStringLiteral("c-100"), createdFrame(QStringLiteral("i-2")));
        f.channel().pushToCompany(QStringLiteral("c-200"), createdFrame(QStringLiteral("i-3")));
        // Compared with the count taken before, as the first session already played. i-2 was
        // pushed first, so once i-3 has sounded it has had its chance to slip through.
        QTRY_COMPARE(f.alarm->plays, plays + 1);
        QVERIFY(f.queueHolds(QStringLiteral("i-3")));
        QVERIFY(!f.queueHolds(QStringLiteral("i-2")));
    }

    void framesOfTheOldCompanyStayOutOfTheNewOne_data()
    {
        // Milliseconds after the switch reaches the service that the old stream gets its frame;
        // below zero: before the answer is sent.
        QTest::addColumn<int>("pushAfterMs");
        for (int ms : {-1, 0, 1, 2, 5, 10})
            QTest::addRow("%d ms", ms) << ms;
    }

    void framesOfTheOldCompanyStayOutOfTheNewOne()
    {
        QFETCH(int, pushAfterMs);
        SessionFixture f;
        // The owner and not an operator, because this account can switch to c-200.
        f.signInOwner();
        f.openAndSettle();
        f.channel().pushToCompany(QStringLiteral("c-100"), createdFrame(QStringLiteral("old-1")));
        QTRY_VERIFY(f.alarm->sounding);

        dev::AlertsChannel& channel = f.channel();
        const auto push = [&channel] {
            channel.pushToCompany(QStringLiteral("c-100"), createdFrame(QStringLiteral("old-2")));
        };
        QObject::connect(&f.service.server(), &dev::DevServer::requestReceived, &f.service.server(),
                         [&](const dev::ReceivedRequest& request) {
                             // The signal reports other requests as well; the old stream gets its
                             // frame on the switch alone.
                             if (!request.path.endsWith(u"switch-company"))
                                 return;
                             // Pushed directly, the frame goes out before the switch is answered.
                             // A timer, even one of 0 ms, fires only when control is back in the
                             // event loop.
                             if (pushAfterMs < 0)
                                 push();
                             else
                                 QTimer::singleShot(pushAfterMs, &channel, push);
                         });
        QVERIFY(await(f.auth().switchCompany(QStringLiteral("c-200"))));
        // Longer than the largest delay of 10 ms, so a late frame has come in before its absence
        // is checked.
        QTest::qWait(50);
        // old-1 set the alarm off before the switch, so the switch has to silence it, and old-2
        // must not start it again.
        QVERIFY(!f.alarm->sounding);
        QVERIFY(!f.queueHolds(QStringLiteral("old-1")));
        QVERIFY(!f.queueHolds(QStringLiteral("old-2")));
        QTRY_COMPARE(f.channel().openCount(), 0);
    }

    void theLostBannerFollowsTheLanguage()
    {
        SessionFixture f;
        f.service.signIn(*f.scope, kOperator);
        f.openAndSettle();
        // Refusal comes before the drop; the other way round, a quick reconnect could succeed and
        // no banner would appear.
        f.channel().setRefusing(true);
        f.channel().dropAll();
        QTRY_VERIFY(!f.socket().isOpen());
        f.desktop.time->advanceMs(3000);
        QTRY_VERIFY(f.socket().showsConnectionLost());
        f.scope->notifier(localeProvider).setLocale(AppLocale::en);
        const QList<AppBanner> items = f.scope->read(bannerProvider).items;
        QCOMPARE(items.size(), 1);
        // The banner was raised before the language changed, so its title has to be looked up when
        // it is read and not stored as finished text.
        QCOMPARE(items.first().title.text(),
                 u"No connection to the server: new alarms are not being received.");
        f.scope->notifier(localeProvider).setLocale(AppLocale::kk);
        QCOMPARE(f.scope->read(bannerProvider).items.first().title.text(),
                 u"Сервермен байланыс жоқ: жаңа дабылдар түспейді.");
    }
};

ZT_TEST_MAIN(AlertsSessionTest)
#include "AlertsSessionTest.moc"
