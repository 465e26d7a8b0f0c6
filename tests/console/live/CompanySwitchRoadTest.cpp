/*
 * Switches an owner between two companies through the console's providers, its shell session and
 * the alerts channel, over a service double. The fixture signs in, starts the shell and returns
 * once one alerts stream is open, while it records the streams' opens and closes so that tests can
 * tell the old one from the new. A switch takes its option from the loaded company list and waits
 * for the notifier's answer. A successful switch is judged by what is dropped, what survives and
 * which stream remains, and a refused one by the state staying equal to copies taken before it.
 */
#include "api/live/AlertsProviders.h"
#include "api/session/AuthNotifier.h"
#include "api/session/UserProfileNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "app/async/Futures.h"
#include "app/banners/BannerNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/CompanySwitchNotifier.h"
#include "areas/company/MyCompaniesNotifier.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/MonitoringLive.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/shell/ShellSession.h"
#include "console/widgets/ConsoleAreas.h"
#include "devserver/AlertsChannel.h"
#include "devserver/DemoService.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeDesktop.h"
#include "support/JsonTesting.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace company_switch_road_test {

// The owner of both demo companies, with a personal account, signed in without a second factor.
const QString kPlainOwner = QStringLiteral("plain-owner@zorvel.test");

// The text of one frame for a new incident. The device fields derive from the id: "new-1" gives
// the device id "n-new-1" and, from its last two characters, the number "9-1".
QString createdFrame(const QString& id, const QString& objectName)
{
    const QJsonObject incident{{"id", id},
                               {"status", "NEW"},
                               {"createDate", "2026-12-01T10:00:00Z"},
                               {"noda", QJsonObject{{"deviceId", "n-" + id},
                                                    {"nodaNumber", "9" + id.right(2)},
                                                    {"displayName", objectName}}}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"type", "INCIDENT_CREATED"}, {"payload", incident}}).toJson());
}

// A console signed in as the owner in its first company, its navigation shell running and the
// alerts channel open, over the double with real sockets.
struct OwnerConsole
{
    OwnerConsole()
    {
        // This is a copy, so giving it another login and user id and dropping its code does not
        // touch the demo account it came from.
        auto owner = *service.service().account(kOwner);
        owner.login = kPlainOwner;
        owner.userId = QStringLiteral("u-1102");
        owner.secondFactorCode.clear();
        service.service().addAccount(owner);
        // The overrides have to be complete before the scope starts with them: the fake desktop,
        // the alerts hooks and the routes of the console's areas.
        QList<ProviderOverride> overrides = desktop.overrides();
        overrides << consoleAlertsHooksOverride(consoleAlertsDispatch())
                  << consoleAreas().routesOverride();
        scope = service.start(overrides);
        service.signIn(*scope, kPlainOwner);
        // The tests rely on starting at this path, since a switch is expected either to keep it or
        // to move to the objects.
        scope->read(routerProvider).go(QStringLiteral("/monitoring"));
        // The shell's question about closing the app is answered at once with cancel, so no dialog
        // can hold up a test.
        shell = std::make_unique<ShellSession>(*scope,
                                               [] { return readyFuture(CloseAppChoice::cancel); });
        shell->start();
        // Connected before the wait below, because the first recorded opening is later taken as
        // the old company's stream.
        QObject::connect(&channel(), &dev::AlertsChannel::closed, &channel(), [this](int stream) {
            closedStreams << stream;
            streamEvents << QStringLiteral("closed %1").arg(stream);
        });
        QObject::connect(&channel(), &dev::AlertsChannel::opened, &channel(), [this](int stream) {
            streamEvents << QStringLiteral("opened %1").arg(stream);
        });
        // QVERIFY would merely return from the constructor and let the test go on with a
        // half-ready fixture, so a failure here ends the program.
        if (!awaitUntil([this] { return channel().openCount() == 1; }))
            qFatal("the alerts channel did not open on the service double");
    }

    ~OwnerConsole()
    {
        // The shell was built on the scope and goes first. Doing both here, in the destructor's
        // body, also means that the event lists are still alive if a stream closes on the way; as
        // later members they would otherwise be destroyed earlier.
        shell.reset();
        scope.reset();
    }

    dev::AlertsChannel& channel() { return service.service().alerts(); }
    const IncidentQueueState& queue() { return scope->read(incidentQueueProvider); }
    // A reference to the notifier itself, so a test can compare addresses to see whether it was
    // replaced.
    CompanyNotifier& company() { return scope->notifier(companyProvider); }
    QString path() { return scope->read(routerProvider).state().location.path; }
    // Needs a signed-in session, as the session is dereferenced without a check.
    QString accessToken() { return scope->read(authProvider).session->accessToken; }

    QStringList queued()
    {
        QStringList ids;
        for (const IncidentRow& incident : queue().items)
            ids << incident->id;
        // Sorted so that a comparison depends on which incidents are queued and not on their
        // order.
        ids.sort();
        return ids;
    }

    // Empty both while no details are loaded and when the details carry no name.
    QString companyName()
    {
        const auto& details = company().state().details;
        return details ? details->name.value_or(QString()) : QString();
    }

    std::optional<AppBanner> switchError()
    {
        for (const AppBanner& banner : scope->read(bannerProvider).items) {
            if (banner.id == CompanySwitchNotifier::errorBannerId)
                return banner;
        }
        return std::nullopt;
    }

    // Waits for the list to finish loading before it searches. An unknown key ends the program, so
    // callers need not handle a missing option.
    CompanyOption option(const QString& key)
    {
        MyCompaniesNotifier& list = scope->notifier(myCompaniesProvider);
        awaitUntil([&list] { return !list.state().isLoading; });
        for (const CompanyOption& option : list.state().options) {
            if (option.key() == key)
                return option;
        }
        qFatal("no option %s", qPrintable(key));
    }

    bool switchTo(const QString& key)
    {
        QFuture<bool> switched =
            scope->notifier(companySwitchProvider).switchToCompany(option(key));
        // The result is read only once the wait has succeeded; on an unfinished future result()
        // would block.
        return await(switched) && switched.result();
    }

    // The queue and its counts as the monitoring page loads them.
    void loadQueue()
    {
        await(reloadNewIncidents(*scope));
        await(refreshIncidentCounts(*scope));
    }

    // The service and the desktop come first because members are destroyed in reverse, so they
    // outlast the scope and shell that use them.
    ServiceDouble service;
    FakeDesktop desktop;
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<ShellSession> shell;
    QList<int> closedStreams;
    // The streams' opens and closes as the double saw them, in order.
    QStringList streamEvents;
};

} // namespace company_switch_road_test

using namespace company_switch_road_test;

// The owner moves from one company to the other while the alerts channel is open: the old
// stream ends before the new one opens with the new token and company, and nothing of the old
// company is left to show.
class CompanySwitchRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSwitchLeavesNothingOfTheOldCompany()
    {
        OwnerConsole c;
        QCOMPARE(c.channel().handshakes().first().query.queryItemValue("companyId"), u"c-100");
        c.loadQueue();
        QCOMPARE(c.queued(), (QStringList{"inc-1", "inc-2"}));
        QCOMPARE(c.queue().counts.newCount, 2);
        QVERIFY(awaitUntil([&c] { return c.companyName() == u"Zorvel Security"; }));
        // What outlives the switch: the monitoring tab, a remembered choice, a banner, the profile.
        c.scope->notifier(monitoringTabProvider).selectTab(QStringLiteral("active"));
        c.scope->notifier(uiChoicesProvider)
            .setUiChoice("company.section", QStringLiteral("employees"));
        AppBanner kept;
        kept.id = QStringLiteral("kept");
        kept.title = QStringLiteral("Kept");
        c.scope->notifier(bannerProvider).show(kept);
        // The profile must have arrived before it is copied, otherwise the comparison at the end
        // could pass with two empty values.
        QVERIFY(awaitUntil([&c] { return c.scope->read(userProfileProvider).has_value(); }));
        const auto profile = c.scope->read(userProfileProvider);
        const QString oldToken = c.accessToken();

        QVERIFY(c.switchTo("c-200"));

        // At once: the old company's queue, counts and profile are gone.
        QCOMPARE(c.queue().items.size(), 0);
        // The counts are none yet, or already the new company's own (one new, none in work).
        QVERIFY2(c.queue().counts == IncidentCounts{} ||
                     (c.queue().counts.newCount == 1 && c.queue().counts.inWork == 0),
                 qPrintable(c.queue().counts.toString()));
        // Not compared with the new name yet, because the details may still be empty at this
        // moment.
        QVERIFY(c.companyName() != u"Zorvel Security");
        QCOMPARE(c.path(), u"/monitoring");
        QVERIFY(c.accessToken() != oldToken);
        // The old stream is closed and only the new one, for the new company and token, stays
        // open. The two are separate connections, so the double may learn of the old one's close
        // only after the new one's opening.
        QVERIFY2(awaitUntil([&c] {
                     // One open stream alone would prove nothing, as that was true before the
                     // switch too. The second handshake and the recorded close complete the
                     // picture.
                     return c.channel().handshakes().size() == 2 && c.channel().openCount() == 1 &&
                            c.closedStreams.size() == 1;
                 }),
                 qPrintable(QStringLiteral("handshakes %1, open %2, closed %3: %4")
                                .arg(c.channel().handshakes().size())
                                .arg(c.channel().openCount())
                                .arg(c.closedStreams.size())
                                .arg(c.streamEvents.join(u','))));
        // The one that closed is the stream of the old company, the first to open.
        QCOMPARE(c.streamEvents.first(), QStringLiteral("opened %1").arg(c.closedStreams.first()));
        // Exactly two openings: the switch must not connect, drop and connect again.
        QCOMPARE(c.streamEvents.filter(QStringLiteral("opened")).size(), 2);
        const QUrlQuery query = c.channel().handshakes().last().query;
        QCOMPARE(query.queryItemValue("companyId"), u"c-200");
        // By default queryItemValue may leave some characters percent-encoded, so the token is
        // fully decoded before it is compared.
        QCOMPARE(query.queryItemValue("token", QUrl::FullyDecoded), c.accessToken());

        // Counted without the queue's page, as at sign-in.
        QVERIFY(awaitUntil([&c] { return c.queue().counts.newCount == 1; }));
        c.loadQueue();
        QCOMPARE(c.queued(), QStringList{"inc-201"});
        QCOMPARE(c.queue().counts.newCount, 1);
        QVERIFY(awaitUntil([&c] { return c.companyName() == u"Steppe Guard"; }));
        // The old company's stream is heard no more; the new one's is.
        c.channel().pushToCompany("c-100", createdFrame("old-1", "Old bank"));
        c.channel().pushToCompany("c-200", createdFrame("new-1", "Steppe depot"));
        QVERIFY(awaitUntil([&c] { return c.queued().contains("new-1"); }));
        // The old company's frame was pushed before the new one, so it had its chance to arrive by
        // the time "new-1" was queued.
        QVERIFY(!c.queued().contains("old-1"));

        QCOMPARE(c.scope->read(monitoringTabProvider), u"active");
        QCOMPARE(c.scope->read(uiChoicesProvider).values.value("company.section"),
                 QVariant(QStringLiteral("employees")));
        QVERIFY(std::any_of(c.scope->read(bannerProvider).items.cbegin(),
                            c.scope->read(bannerProvider).items.cend(),
                            [](const AppBanner& banner) { return banner.id == u"kept"; }));
        QCOMPARE(c.scope->read(userProfileProvider), profile);
        // switchTo had waited for this list to finish loading, so loading again means that the
        // switch dropped it. option() then waits for the fresh list, in which the new company is
        // the current one.
        QCOMPARE(c.scope->read(myCompaniesProvider).isLoading, true);
        QCOMPARE(c.option("c-200").current, true);
    }

    void aRefusedSwitchKeepsTheCompanyAndTheSession_data()
    {
        QTest::addColumn<CannedReply>("reply");
        // The first two rows refuse in different places: one by the HTTP status, the other by a
        // non-zero code in a reply whose status is 200.
        QTest::newRow("refused by status")
            << CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403);
        QTest::newRow("refused inside a 200")
            << CannedReply::envelope(QJsonValue::Undefined, 4, "Компания не найдена", 200);
        // The code says success, but there is no token to go on with, which has to count as a
        // refusal.
        QTest::newRow("no tokens") << CannedReply::json(200, jsonValue(R"({"code": 0})"));
        QTest::newRow("empty tokens")
            << CannedReply::json(200, jsonValue(R"({"accessToken": "", "refreshToken": ""})"));
        // The raw string leaves the escapes to the JSON parser, so the token really contains a
        // line break, which would end the header it is sent in.
        QTest::newRow("tokens a header cannot carry") << CannedReply::json(
            200, jsonValue(R"({"accessToken": "a\r\nX-Evil: 1", "refreshToken": "r"})"));
        // A number must not be turned into the text "7" and used as a token.
        QTest::newRow("a token that is no text")
            << CannedReply::json(200, jsonValue(R"({"accessToken": 7, "refreshToken": "r"})"));
    }

    void aRefusedSwitchKeepsTheCompanyAndTheSession()
    {
        QFETCH(CannedReply, reply);
        OwnerConsole c;
        c.loadQueue();
        QVERIFY(awaitUntil([&c] { return c.companyName() == u"Zorvel Security"; }));
        // The session and the queue are kept as copies to compare values, and the notifier as a
        // pointer to compare identity: a rebuilt one with equal contents would still fail.
        const AuthState before = c.scope->read(authProvider);
        CompanyNotifier* company = &c.company();
        const IncidentQueueState queue = c.queue();
        // Queued ahead of the switch, so this reply is given in place of the double's own answer,
        // which would accept it.
        c.service.server().enqueue("POST", "/api/v1/account-management/switch-company", reply);

        QVERIFY(!c.switchTo("c-200"));

        QCOMPARE(c.scope->read(authProvider), before);
        QCOMPARE(&c.company(), company);
        QCOMPARE(c.companyName(), u"Zorvel Security");
        QCOMPARE(c.queue(), queue);
        // Nothing signals that a reconnection did not happen, so the test leaves some time for one
        // to show up in the counts.
        QTest::qWait(50);
        QCOMPARE(c.channel().handshakes().size(), 1);
        QCOMPARE(c.channel().openCount(), 1);
        const std::optional<AppBanner> banner = c.switchError();
        QVERIFY(banner);
        QCOMPARE(banner->variant, WsToastVariant::quiet);
        QCOMPARE(banner->title.text(), u"Не удалось переключить компанию");
        QCOMPARE(banner->text.text(), u"Не удалось переключить компанию. Попробуйте ещё раз.");
        // The fake clock moves to one millisecond before the end, where the banner still stands,
        // and then over it. No real time passes.
        c.desktop.time->advanceMs(CompanySwitchNotifier::errorBannerMs - 1);
        QVERIFY(c.switchError());
        c.desktop.time->advanceMs(1);
        QVERIFY(!c.switchError());
    }

    void whileQuietBannersAreMutedARefusalShowsNothing()
    {
        OwnerConsole c;
        c.scope->notifier(bannerProvider).setQuietMuted(true);
        const QString token = c.accessToken();
        c.service.server().enqueue(
            "POST", "/api/v1/account-management/switch-company",
            CannedReply::envelope(QJsonValue::Undefined, 4, "Компания не найдена", 200));
        QVERIFY(!c.switchTo("c-200"));
        // Muting hides the banner but does not change the outcome: the session still keeps its
        // token.
        QCOMPARE(c.accessToken(), token);
        QVERIFY(!c.switchError());
    }

    // Where the new roles may not monitor, the channel stays closed and the window goes to the
    // objects.
    void anInstallationEngineerLandsOnTheObjectsWithTheChannelOff()
    {
        OwnerConsole c;
        // The role changes after the fixture has signed in, because its constructor waits for an
        // open channel, and with this role the channel stays closed.
        auto account = *c.service.service().account(kPlainOwner);
        account.role = QStringLiteral("INSTALLATION_ENGINEER");
        c.service.service().addAccount(account);

        QVERIFY(c.switchTo("c-200"));

        QCOMPARE(c.path(), u"/objects");
        QVERIFY(awaitUntil([&c] { return c.channel().openCount() == 0; }));
        // Gives a late reconnection time to appear before the channel is checked again.
        QTest::qWait(100);
        QCOMPARE(c.channel().openCount(), 0);
        // The one handshake is that of the first sign-in, so no second connection was even tried.
        QCOMPARE(c.channel().handshakes().size(), 1);
        QCOMPARE(c.closedStreams.size(), 1);
    }
};

ZT_TEST_MAIN(CompanySwitchRoadTest)
#include "CompanySwitchRoadTest.moc"
