/*
 * Checks how the relay controller changes one receiver's code table and what it proposes for codes
 * that have no rule. RulesEngine puts a PushRecordingRelay into a provider scope over preferences
 * backed by RecordingBackend, so a single call can be followed to three places: the table in the
 * state, the table loaded back from the store, and the pushes meant for the server. The tests call
 * the controller, wait for the returned future with rulesSettled(), then compare those places.
 * Receivers and catalogue have to be stored before the scope builds the controller. Tables are
 * compared as short texts from keysOf().
 */
#include "app/async/Futures.h"
#include "app/platform/AppSupportFolder.h"
#include "app/prefs/PreferenceBackend.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/store/CidCatalogStore.h"
#include "areas/relay/store/ReceiverStore.h"
#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/TestMain.h"

#include <QtCore/QPromise>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace zt;
using namespace zt::testing;

namespace relay_code_rules_test {

// The first letter picks the qualifier and the rest is the number: "R401" becomes {401, true,
// enabled} and "E134" becomes {134, false, enabled}. A letter other than R gives false, and text
// that is no number gives 0.
CidCodeRule rule(const char* key, bool enabled = true)
{
    const QString text = QString::fromLatin1(key);
    return CidCodeRule{text.mid(1).toInt(), text.startsWith(u'R'), enabled};
}

// The preferences as the disk would get them: every value the overrides key of receiver "r"
// had at each write, so that a test sees how many saves changed it.
class RecordingBackend : public PreferenceBackend
{
public:
    PreferenceFileContent read() const override { return {}; }
    bool write(const PreferenceFileContent& content, QString*) override
    {
        // A missing key and a value that is not a string are both recorded as an empty text, so
        // dropping the overrides shows up as a change too.
        const auto it = content.entries.constFind(relaykeys::cidOverrides(QStringLiteral("r")));
        const QString* text =
            it != content.entries.constEnd() ? std::get_if<QString>(&*it) : nullptr;
        const QString value = text ? *text : QString();
        // Comparing with the last entry alone folds repeats but keeps a return to an older value:
        // "", "x", "x", "" is recorded as "", "x", "". The first write is recorded whatever it
        // holds.
        if (overrideWrites.isEmpty() || overrideWrites.last() != value)
            overrideWrites.append(value);
        return true;
    }
    bool moveAside(QString*) override { return false; }

    // Consecutive repeats folded: one entry per save that changed the value.
    QStringList overrideWrites;
};

// What the server push would send: the receiver and its table as the state holds it then. A
// held push waits until the test releases it.
class PushRecordingRelay : public RelayController
{
public:
    struct Push
    {
        QString receiverId;
        // A copy taken at the moment of the push, so later changes to the state do not alter what
        // a test finds here.
        ReceiverCodeTable table;
    };

    QList<Push> pushes;
    bool holdPushes = false;
    // Shared pointers, because QPromise can be moved but not copied. A promise destroyed before
    // finish() would cancel its future, so the list also keeps the held ones alive.
    QList<std::shared_ptr<QPromise<void>>> held;

    void releasePushes()
    {
        // The list is emptied before the first promise finishes. Finishing may run continuations
        // on the spot, and a push started by one of them then lands in the fresh list instead of
        // changing the one being walked.
        for (const auto& promise : std::exchange(held, {}))
            promise->finish();
    }

protected:
    QFuture<void> saveReceiverOnServer(const ReceiverConfig& receiver) override
    {
        // Recorded before the decision to hold, so a push that waits is already visible in pushes.
        pushes.append(Push{receiver.id, state().codeTableFor(receiver.id)});
        if (!holdPushes)
            return readyFuture();
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        held.append(promise);
        return promise->future();
    }
};

// Three codes without a rule that the suggester has a word for, one that it reads from its
// severity, and one it has nothing for.
QList<CidCatalogEntry> defaultCatalogue()
{
    // The last field matters for the doorbell: CRITICAL is what leads to its E132 proposal. The
    // INFO entries depend on a word in the code, and the siren has no such word.
    return {{"GATE_FORCED_DOOR", "Ворота", "INFO"},
            {"PUMP_FAULT", "Насос", "INFO"},
            {"SAFE_TAMPER", "Сейф", "INFO"},
            {"DOORBELL_PRESSED", "Звонок", "CRITICAL"},
            {"SIREN_SILENCED", "Сирена", "INFO"}};
}

// The engine over preferences that record their writes, with receivers "r" and "s" and the
// catalogue stored before it starts.
struct RulesEngine
{
    // The default controller is created anew for each call, so engines do not share recorded
    // pushes. A test passes its own, such as FailingPushRelay, to change how a push ends.
    explicit RulesEngine(
        const QList<CidCatalogEntry>& catalogue = defaultCatalogue(),
        std::shared_ptr<PushRecordingRelay> controller = std::make_shared<PushRecordingRelay>())
        : relay(std::move(controller))
    {
        // Port 0: never started, the rules need no channel.
        ReceiverStore(*prefs).saveReceivers(
            {ReceiverBuilder("r").named().at(0), ReceiverBuilder("s").named().at(0)});
        CidCatalogStore(*prefs).saveCatalogue(catalogue);
        // The scope receives the same controller instance that relay keeps, which is why a test
        // can set holdPushes on it and read its pushes directly.
        scope = std::make_unique<ProviderScope>(QList<ProviderOverride>{
            preferenceStoreProvider.overrideWithValue(prefs),
            timeSourceProvider.overrideWithValue(time),
            appSupportFolderProvider.overrideWithValue(std::make_shared<QString>(support.path())),
            relayControllerProvider.overrideWith([relay = relay] { return relay; })});
        // The provider is read here once so that the controller belongs to the scope before a test
        // calls it: state() and the tests go through relay and not through the scope.
        scope->read(relayControllerProvider);
        changes = scope->listen(relayControllerProvider,
                                [this](const RelayState& before, const RelayState& after) {
                                    // State replacements that leave the code tables equal, a
                                    // status change for example, are not counted.
                                    if (before.codeTables != after.codeTables)
                                        ++tableChanges;
                                });
    }
    ~RulesEngine()
    {
        // The listener captures this, so it is cut off before the scope ends and the members it
        // touches go away.
        changes.cancel();
        scope.reset();
    }

    const RelayState& state() const { return relay->state(); }
    const ReceiverCodeTable& table(const QString& id) const { return state().codeTableFor(id); }
    // Loads the table again through its store, independently of the state, so comparing it with
    // table() shows that a change was saved as well as shown.
    ReceiverCodeTable stored(const QString& id) const
    {
        return relay->codeTableStoreFor(id).load();
    }

    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
    // Built from the backend, so it has to stay declared after it: members are initialised in
    // declaration order.
    std::shared_ptr<PreferenceStore> prefs =
        std::make_shared<PreferenceStore>(backend, PreferenceFileContent{});
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    QTemporaryDir support;
    std::shared_ptr<PushRecordingRelay> relay;
    std::unique_ptr<ProviderScope> scope;
    Subscription changes;
    int tableChanges = 0;
};

// The push fails, as a server sync that broke its promise would.
class FailingPushRelay : public PushRecordingRelay
{
protected:
    QFuture<void> saveReceiverOnServer(const ReceiverConfig& receiver) override
    {
        // Called for its recording; its future is dropped and the failed one below is returned in
        // its place.
        PushRecordingRelay::saveReceiverOnServer(receiver);
        return failedFuture<void>(std::runtime_error("offline"));
    }
};

// Finishing within five seconds is not enough, since a canceled future is finished too. Qt also
// marks a future that carries an exception as canceled, so a failed change does not pass as
// settled.
bool rulesSettled(const QFuture<void>& future)
{
    return await(future, 5000) && !future.isCanceled();
}

// Writes each override as code, equals sign and rule: a disabled R401 for ARMED reads
// "ARMED=R401-off", an enabled E134 for GATE_OPEN reads "GATE_OPEN=E134". The fallback rule is not
// part of the result and has to be checked separately.
QStringList keysOf(const ReceiverCodeTable& table)
{
    QStringList out;
    for (auto it = table.overrides.constBegin(); it != table.overrides.constEnd(); ++it)
        out.append(it.key() + u'=' + it->key() +
                   (it->enabled ? QString() : QStringLiteral("-off")));
    return out;
}

} // namespace relay_code_rules_test

using namespace relay_code_rules_test;

class RelayCodeRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The reason of a suggestion is compared as English text, so the English texts are set before
    // each test. The Russian ones return once, after the last test.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    // ARMED has the built-in rule R401. Disabling it differs from the built-in rule and is kept as
    // an override; setting it back to plain R401 matches the built-in rule, so the override is
    // removed instead of being stored as an equal copy.
    void switchingABuiltInRuleOffAndOnAgain()
    {
        RulesEngine engine;
        RelayController& relay = *engine.relay;

        QVERIFY(rulesSettled(relay.setCodeRule("r", "ARMED", rule("R401", false))));
        QCOMPARE(keysOf(engine.table("r")), QStringList{"ARMED=R401-off"});
        QCOMPARE(engine.stored("r"), engine.table("r"));
        QVERIFY(engine.table("r").isCodeRuleChanged("ARMED"));
        // The receiver went to the server with the table as it then stood.
        QCOMPARE(engine.relay->pushes.size(), 1);
        QCOMPARE(engine.relay->pushes.last().receiverId, QStringLiteral("r"));
        QCOMPARE(engine.relay->pushes.last().table, engine.table("r"));

        QVERIFY(rulesSettled(relay.setCodeRule("r", "ARMED", rule("R401"))));
        QVERIFY(engine.table("r").overrides.isEmpty());
        QVERIFY(!engine.table("r").isCodeRuleChanged("ARMED"));
        QVERIFY(engine.stored("r").overrides.isEmpty());
        // Going back to the built-in rule is a change like the first one, so the server gets a
        // second push although the table is now empty.
        QCOMPARE(engine.relay->pushes.size(), 2);
        // The other receiver is left alone.
        QCOMPARE(engine.table("s"), ReceiverCodeTable::empty());
    }

    void resetAndFallback()
    {
        RulesEngine engine;
        RelayController& relay = *engine.relay;
        QVERIFY(rulesSettled(relay.setCodeRule("r", "GATE_OPEN", rule("E134"))));
        QVERIFY(rulesSettled(relay.setFallbackRule("r", rule("E132"))));
        QCOMPARE(keysOf(engine.stored("r")), QStringList{"GATE_OPEN=E134"});
        // keysOf() above leaves the fallback out, hence this separate comparison.
        QCOMPARE(engine.stored("r").fallback, std::optional(rule("E132")));

        QVERIFY(rulesSettled(relay.resetCodeRule("r", "GATE_OPEN")));
        QVERIFY(rulesSettled(relay.setFallbackRule("r", std::nullopt)));
        QCOMPARE(engine.table("r"), ReceiverCodeTable::empty());
        // Clearing the fallback removes its key from the preferences; no empty value stays behind.
        QVERIFY(!engine.prefs->contains(relaykeys::cidFallback("r")));
        QCOMPARE(engine.stored("r"), ReceiverCodeTable::empty());
        // Two settings and two resets, each with a push of its own.
        QCOMPARE(engine.relay->pushes.size(), 4);
    }

    // "gone" is not among the stored receivers. Its table still reaches the state and the store,
    // but there is no receiver configuration to push.
    void aTableForAnUnknownReceiverIsKeptButNotSent()
    {
        RulesEngine engine;
        QVERIFY(rulesSettled(engine.relay->setCodeRule("gone", "GATE_OPEN", rule("E134"))));
        QCOMPARE(keysOf(engine.table("gone")), QStringList{"GATE_OPEN=E134"});
        QCOMPARE(keysOf(engine.stored("gone")), QStringList{"GATE_OPEN=E134"});
        QVERIFY(engine.relay->pushes.isEmpty());
    }

    // State and store change within the call, before the push has ended. The second change can
    // therefore start from the first one's result, although neither future is finished by then.
    void changesInARowBuildOnEachOtherWhileThePushWaits()
    {
        RulesEngine engine;
        engine.relay->holdPushes = true;
        const QFuture<void> first = engine.relay->setCodeRule("r", "GATE_OPEN", rule("E134"));
        const QFuture<void> second = engine.relay->setCodeRule("r", "PUMP_FAULT", rule("E380"));
        // The returned future waits for the push, which the test is still holding.
        QVERIFY(!first.isFinished());
        QCOMPARE(keysOf(engine.table("r")), (QStringList{"GATE_OPEN=E134", "PUMP_FAULT=E380"}));
        QCOMPARE(engine.stored("r"), engine.table("r"));
        QCOMPARE(engine.relay->pushes.size(), 2);
        // The second push already carries both rules, so the server's last word is the complete
        // table.
        QCOMPARE(engine.relay->pushes.last().table, engine.table("r"));

        engine.relay->releasePushes();
        QVERIFY(rulesSettled(first));
        QVERIFY(rulesSettled(second));
    }

    // The table is saved before the push, and a failed push neither undoes it nor passes its error
    // to the caller: the future ends normally and holds no exception.
    void aFailingPushDoesNotFailTheChange()
    {
        RulesEngine engine(defaultCatalogue(), std::make_shared<FailingPushRelay>());
        const QFuture<void> done = engine.relay->setCodeRule("r", "GATE_OPEN", rule("E134"));
        QVERIFY(rulesSettled(done));
        QVERIFY(!failureOf<std::runtime_error>(done));
        QCOMPARE(keysOf(engine.table("r")), QStringList{"GATE_OPEN=E134"});
        QCOMPARE(keysOf(engine.stored("r")), QStringList{"GATE_OPEN=E134"});
        QCOMPARE(engine.relay->pushes.size(), 1);
    }

    void suggestionsForAReceiver()
    {
        RulesEngine engine;
        RelayController& relay = *engine.relay;
        QCOMPARE(relay.ruleSuggestionFor("r", "PUMP_FAULT")->rule, rule("E380"));
        // Severity from the catalogue.
        QCOMPARE(relay.ruleSuggestionFor("r", "DOORBELL_PRESSED")->rule, rule("E132"));
        // A built-in code has its rule, so nothing is proposed for it.
        QVERIFY(!relay.ruleSuggestionFor("r", "ARMED"));
        // Looked up as written: another case is no rule, but gets the built-in one proposed.
        const std::optional<CidSuggestion> lower = relay.ruleSuggestionFor("r", "armed");
        QCOMPARE(lower->rule, rule("R401"));
        QCOMPARE(lower->reason, QStringLiteral("From the default table"));
        QVERIFY(!relay.ruleSuggestionFor("r", ""));

        // A disabled override is a rule too.
        QVERIFY(rulesSettled(relay.setCodeRule("r", "PUMP_FAULT", rule("E380", false))));
        QVERIFY(!relay.ruleSuggestionFor("r", "PUMP_FAULT"));
        // Rules belong to one receiver: the override made for "r" leaves the proposal for "s" in
        // place.
        QVERIFY(relay.ruleSuggestionFor("s", "PUMP_FAULT"));
    }

    void codesWithoutRule()
    {
        RulesEngine engine;
        RelayController& relay = *engine.relay;
        // A custom code of "s" with a word the suggester knows shows for "r" as well.
        QVERIFY(rulesSettled(relay.setCodeRule("s", "VAULT_SMOKE", rule("E111"))));
        // The list holds codes that lack a rule and have a proposal, in alphabetical order.
        // SIREN_SILENCED has no rule either, but nothing can be proposed for it, so it is missing
        // here.
        const QStringList expected{"DOORBELL_PRESSED", "GATE_FORCED_DOOR", "PUMP_FAULT",
                                   "SAFE_TAMPER", "VAULT_SMOKE"};
        QCOMPARE(relay.codesWithoutRule("r"), expected);
        // VAULT_SMOKE already has its rule at "s", so it drops out of that receiver's list.
        QCOMPARE(relay.codesWithoutRule("s"), (QStringList{"DOORBELL_PRESSED", "GATE_FORCED_DOOR",
                                                           "PUMP_FAULT", "SAFE_TAMPER"}));
    }

    void acceptingOneSuggestion()
    {
        RulesEngine engine;
        RelayController& relay = *engine.relay;
        QVERIFY(rulesSettled(relay.acceptSuggestion("r", "SAFE_TAMPER")));
        QCOMPARE(keysOf(engine.table("r")), QStringList{"SAFE_TAMPER=E383"});
        QCOMPARE(engine.relay->pushes.size(), 1);

        // It has a rule now: a second accept, or one for a code without a proposal, does nothing.
        QVERIFY(rulesSettled(relay.acceptSuggestion("r", "SAFE_TAMPER")));
        QVERIFY(rulesSettled(relay.acceptSuggestion("r", "SIREN_SILENCED")));
        QCOMPARE(keysOf(engine.table("r")), QStringList{"SAFE_TAMPER=E383"});
        // Still the one push of the first accept: an accept that changes nothing sends nothing.
        QCOMPARE(engine.relay->pushes.size(), 1);
    }

    void acceptingAllIsOneSaveAndOnePush()
    {
        RulesEngine engine;
        RelayController& relay = *engine.relay;
        // Leaves three codes without a rule: the doorbell gets its rule first.
        QVERIFY(rulesSettled(relay.setCodeRule("r", "DOORBELL_PRESSED", rule("E132", false))));
        // Starting the engine and the doorbell's rule have left their marks already, so the checks
        // below count from these values.
        const int savesBefore = engine.backend->overrideWrites.size();
        const int changesBefore = engine.tableChanges;
        const int pushesBefore = engine.relay->pushes.size();

        QVERIFY(rulesSettled(relay.acceptAllSuggestions("r")));
        // The disabled doorbell rule counts as a rule and stays off; accepting the proposals does
        // not overwrite it.
        QCOMPARE(keysOf(engine.table("r")),
                 (QStringList{"DOORBELL_PRESSED=E132-off", "GATE_FORCED_DOOR=E134",
                              "PUMP_FAULT=E380", "SAFE_TAMPER=E383"}));
        QCOMPARE(engine.stored("r"), engine.table("r"));
        // Saving the three rules one at a time would have given three different values in a row,
        // so +3 instead of +1.
        QCOMPARE(engine.backend->overrideWrites.size(), savesBefore + 1);
        QCOMPARE(engine.tableChanges, changesBefore + 1);
        QCOMPARE(engine.relay->pushes.size(), pushesBefore + 1);
        // Empty although the siren still has no rule, since codes without a proposal are not
        // listed.
        QVERIFY(relay.codesWithoutRule("r").isEmpty());
    }

    // The code with its space is looked up as written and has no rule, while the proposal for it
    // is found as if the space were absent. The accepted rule is stored under the exact catalogue
    // text, space included; under a trimmed key the code would stay on the list of those without a
    // rule.
    void aCatalogueCodeWithATrailingSpace()
    {
        RulesEngine engine({{"POWER_LOST ", "Питание", "INFO"}});
        RelayController& relay = *engine.relay;
        QVERIFY(relay.codesWithoutRule("r").contains("POWER_LOST "));
        const std::optional<CidSuggestion> suggestion = relay.ruleSuggestionFor("r", "POWER_LOST ");
        QCOMPARE(suggestion->rule, rule("E301"));
        QCOMPARE(suggestion->reason, QStringLiteral("From the default table"));

        QVERIFY(rulesSettled(relay.acceptSuggestion("r", "POWER_LOST ")));
        QCOMPARE(keysOf(engine.table("r")), QStringList{"POWER_LOST =E301"});
        QVERIFY(!relay.codesWithoutRule("r").contains("POWER_LOST "));
    }
};

ZT_TEST_MAIN(RelayCodeRulesTest)
#include "RelayCodeRulesTest.moc"
