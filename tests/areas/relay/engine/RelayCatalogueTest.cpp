/*
 * Checks how the relay controller refreshes its event code catalogue from the service. Each test
 * builds an engine whose preferences already hold an older catalogue, starts a refresh, waits for
 * its future and then compares the controller's state, the stored copy, the log and the requests
 * received. Success replaces the catalogue in both places; failure keeps both and sets a
 * translated error. Assertions placed between the call and the wait check what the refresh changes
 * at once, before any reply is handled.
 */
#include "api/session/AuthNotifier.h"
#include "app/log/AppLogger.h"
#include "app/platform/AppSupportFolder.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/store/CidCatalogStore.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTemporaryDir>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace relay_catalogue_test {

// Relative to the API root: requestsTo takes it in this form, while a route needs "/api/v1/" in
// front.
const QString kDictionaryPath = QStringLiteral("journal/dictionary/event-codes");

// Joins each entry into one text, so a failed comparison shows readable values. An empty field
// still leaves its bar, as in "ARMED|Под охраной|".
QStringList entryTexts(const QList<CidCatalogEntry>& catalogue)
{
    QStringList out;
    for (const CidCatalogEntry& entry : catalogue)
        out.append(entry.code + u'|' + entry.label + u'|' + entry.severity);
    return out;
}

// The forwarding engine in a console scope against the service double, signed in as the
// operator (or not, against another address), with a catalogue stored by an earlier run.
struct CatalogueEngine
{
    explicit CatalogueEngine(std::optional<QUrl> elsewhere = std::nullopt)
    {
        // This has to happen before the scope starts, because the controller takes its first
        // catalogue from the preferences. The members declared below are already built when this
        // body runs.
        CidCatalogStore(*service.preferences()).saveCatalogue(earlier);
        QList<ProviderOverride> overrides{
            timeSourceProvider.overrideWithValue(time),
            appSupportFolderProvider.overrideWithValue(std::make_shared<QString>(support.path()))};
        // Against another address there is no sign-in, as the service double would not be the one
        // to answer.
        if (elsewhere) {
            scope = service.startAgainst(*elsewhere, overrides);
        } else {
            scope = service.start(overrides);
            service.signIn(*scope, kOperator);
        }
    }

    RelayController& relay() { return scope->notifier(relayControllerProvider); }
    // Reads through a new store object, so the answer is what was saved and not what the
    // controller holds in memory.
    QList<CidCatalogEntry> stored() const
    {
        return CidCatalogStore(*service.preferences()).loadCatalogue();
    }

    // Members are destroyed in reverse order, so the scope goes first, while the service, the
    // clock and the folder it uses still exist. Keep it last.
    const QList<CidCatalogEntry> earlier{{"OLD_CODE", "Старый код", "INFO"}};
    ServiceDouble service;
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    QTemporaryDir support;
    std::unique_ptr<ProviderScope> scope;
};

} // namespace relay_catalogue_test

using namespace relay_catalogue_test;

class RelayCatalogueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    void refreshTakesTheServiceDictionary()
    {
        CatalogueEngine engine;
        // Four entries go in and two are kept: one without a code and one with an empty code are
        // dropped. Code and severity are upper-cased, and a missing severity stays empty.
        engine.service.service().eventCodes().setEntries(QJsonArray{
            QJsonObject{{"code", "gate_open"}, {"label", "Ворота"}, {"severity", "warning"}},
            QJsonObject{{"label", "Без кода"}, {"severity", "CRITICAL"}},
            QJsonObject{{"code", ""}, {"label", "Пустой код"}},
            QJsonObject{{"code", "ARMED"}, {"label", "Под охраной"}}});
        RelayController& relay = engine.relay();
        // Until a refresh succeeds, the catalogue of the earlier run is in use.
        QCOMPARE(entryTexts(relay.state().codeCatalogue), entryTexts(engine.earlier));
        // Created before the refresh, so that its log lines are recorded.
        LogRecorder log;

        const QFuture<void> done = relay.refreshCodeCatalogue();
        // The flag is set within the call itself, so a view can show progress straight away.
        QVERIFY(relay.state().catalogueLoading);
        QVERIFY(!relay.state().startError);
        QVERIFY(await(done));
        QVERIFY(!done.isCanceled());

        const QStringList expected{"GATE_OPEN|Ворота|WARNING", "ARMED|Под охраной|"};
        QCOMPARE(entryTexts(relay.state().codeCatalogue), expected);
        QCOMPARE(entryTexts(engine.stored()), expected);
        QVERIFY(!relay.state().catalogueLoading);
        QVERIFY(!relay.state().startError);
        // The logged count is that of the entries kept, 2, not of the 4 received.
        QCOMPARE(log.at(AppLogger::Level::info).filter("Справочник кодов"),
                 QStringList{"Справочник кодов событий обновлён: 2"});
        QCOMPARE(engine.service.requestsTo(kDictionaryPath).size(), 1);
        // The severity came with the dictionary: the suggestions read it.
        QCOMPARE(relay.ruleSuggestionFor("r", "GATE_OPEN")->rule, (CidCodeRule{380, false, true}));
    }

    void theDemoDictionaryIsServedWhole()
    {
        CatalogueEngine engine;
        QVERIFY(await(engine.relay().refreshCodeCatalogue()));
        QCOMPARE(engine.relay().state().codeCatalogue.size(),
                 engine.service.service().eventCodes().entries().size());
        // Without this, two empty lists would also pass the comparison of sizes.
        QVERIFY(!engine.relay().state().codeCatalogue.isEmpty());
    }

    void aFailedRefreshKeepsTheCatalogue_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::newRow("a server error") << QVariant::fromValue(CannedReply::text(503, "busy"));
        QTest::newRow("a refusal without data") << QVariant::fromValue(
            CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403));
        // The reply is a success by its envelope, yet an object in place of a list has to count as
        // a failure and not as an empty catalogue.
        QTest::newRow("data that is no list")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"code", "ARMED"}}));
        // An invalid QVariant marks the row without a reply; the test then points the engine at an
        // address that refuses connections.
        QTest::newRow("no answer at all") << QVariant();
    }
    void aFailedRefreshKeepsTheCatalogue()
    {
        QFETCH(QVariant, reply);
        std::optional<QUrl> elsewhere;
        if (!reply.isValid())
            elsewhere = ServiceDouble::refusedAddress();
        CatalogueEngine engine(elsewhere);
        if (reply.isValid()) {
            // Every time: the client tries a dropped request again, never an answered one.
            engine.service.server().route(
                "GET", "/api/v1/" + kDictionaryPath,
                [reply](const dev::ReceivedRequest&) { return reply.value<CannedReply>(); });
        }
        RelayController& relay = engine.relay();
        LogRecorder log;

        // The future finishes normally even when the refresh fails; the failure is reported in the
        // state and the log.
        QVERIFY(await(relay.refreshCodeCatalogue()));

        QCOMPARE(entryTexts(relay.state().codeCatalogue), entryTexts(engine.earlier));
        QCOMPARE(entryTexts(engine.stored()), entryTexts(engine.earlier));
        QVERIFY(!relay.state().catalogueLoading);
        QCOMPARE(relay.state().startError,
                 std::optional<QString>("The code catalogue is unavailable — check the server "
                                        "connection"));
        const QStringList warnings =
            log.at(AppLogger::Level::warning).filter("Не удалось загрузить справочник кодов: ");
        // One failed refresh leaves one warning, however often the client tried. All four rows
        // expect it to name HttpFailure, including the reply of the wrong shape.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains("HttpFailure"), qPrintable(warnings.first()));

        // The next refresh starts with the error cleared; here it fails again and sets it anew.
        setCurrentTexts(AppTextsKk);
        const QFuture<void> again = relay.refreshCodeCatalogue();
        QVERIFY(!relay.state().startError);
        QVERIFY(await(again));
        // The Kazakh text proves that the error was set again: one left over from the first
        // refresh would still be in English. The language is put back by init before the next row.
        QCOMPARE(relay.state().startError,
                 std::optional<QString>("Кодтар анықтамалығы қолжетімсіз — сервермен байланысты "
                                        "тексеріңіз"));
    }

    void aRefreshWhileOneRunsJoinsIt()
    {
        CatalogueEngine engine;
        RelayController& relay = engine.relay();
        const QFuture<void> first = relay.refreshCodeCatalogue();
        // Called before control returns to the event loop, so the first refresh is still waiting
        // for its reply.
        const QFuture<void> second = relay.refreshCodeCatalogue();
        QVERIFY(await(first));
        QVERIFY(await(second));
        // Both futures finish, but the service sees one request, so the second call shared the
        // first one's reply.
        QCOMPARE(engine.service.requestsTo(kDictionaryPath).size(), 1);
        QVERIFY(!relay.state().catalogueLoading);
    }
};

// The moc output included below needs the complete class, as it is declared in this source file
// and not in a header.
ZT_TEST_MAIN(RelayCatalogueTest)
#include "RelayCatalogueTest.moc"
