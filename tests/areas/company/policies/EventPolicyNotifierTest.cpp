/*
 * Checks how the event policy notifier loads, saves and resets policies, using a local double of
 * the service. The first read of the notifier starts a load that asks for the kinds and then for
 * each kind's catalogue. Saves and resets work on the items so loaded, so tests wait for loaded()
 * first. Requests are told apart by path and method, and their counts show what was sent again and
 * what was not.
 */
#include "areas/company/policies/EventPolicyNotifier.h"
#include "areas/company/texts/EventPolicyTexts.h"
#include "devserver/DemoEventPolicies.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace eventpolicynotifier {

// A signed-in session whose demo policies can be changed before the notifier first reads them.
struct Policies : SignedIn
{
    // prepare runs while the session is being built, ahead of the first load. Changes made later
    // through double_() are seen only by later requests.
    explicit Policies(std::function<void(dev::DemoEventPolicies&)> prepare = {})
        : SignedIn({.login = kDispatcher, .prepare = [prepare](ServiceDouble& service) {
                        // The default argument is an empty std::function, and calling that would
                        // throw.
                        if (prepare)
                            prepare(service.service().area<dev::DemoEventPolicies>());
                    }})
    {
    }

    EventPolicyNotifier& notifier() { return scope->notifier(eventPolicyProvider); }
    const EventPolicyState& state() { return notifier().state(); }
    dev::DemoEventPolicies& double_() { return service.service().area<dev::DemoEventPolicies>(); }
    // Reading the notifier creates it and starts the load. True means that loading ended, not that
    // it went well, so tests check error as well.
    bool loaded()
    {
        notifier();
        return awaitUntil([this] { return !state().loading; });
    }
    // The method is needed to tell requests to one path apart, such as the DELETE of a reset.
    QList<dev::ReceivedRequest> requests(const char* path, const char* method)
    {
        QList<dev::ReceivedRequest> all = service.requestsTo(QLatin1String(path));
        all.removeIf([method](const dev::ReceivedRequest& r) { return r.method != method; });
        return all;
    }
};

// Keys have the form "kind|code", for example "HUB|E137", and keep the order of the state.
// Repeated keys stay in the list.
QStringList keysOf(const QList<EventPolicyItem>& items)
{
    QStringList keys;
    for (const EventPolicyItem& item : items)
        keys << item.key();
    return keys;
}

// Gives the first item with the key, as keys may repeat. The pointer leads into the state passed
// in, which must outlive it.
const EventPolicyItem* find(const EventPolicyState& state, const QString& key)
{
    for (const EventPolicyItem& item : state.items) {
        if (item.key() == key)
            return &item;
    }
    return nullptr;
}

// The category is fixed to "fire", which puts the item in the group saved as "FIRE".
QJsonObject entry(const QString& code, bool incident, bool alarm)
{
    return {
        {"code", code}, {"createIncident", incident}, {"createAlarm", alarm}, {"category", "fire"}};
}

} // namespace eventpolicynotifier

using namespace eventpolicynotifier;

class EventPolicyNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first reader loads the kinds, then each kind's catalogue one after another, in the
    // kinds' order; items without a code are dropped, a bare list is read, an object payload
    // lists nothing.
    void theFirstReaderLoadsEveryKind()
    {
        Policies session;
        // Loading is already true at the first read, before any answer has come.
        QVERIFY(session.state().loading);
        QVERIFY(session.loaded());
        QCOMPARE(session.state().error, std::nullopt);
        const QList<dev::ReceivedRequest> catalogs =
            session.requests("event-policies/catalog", "GET");
        QStringList asked;
        for (const dev::ReceivedRequest& request : catalogs)
            asked << request.query.queryItemValue("sourceKind");
        QCOMPARE(asked, (QStringList{"HUB", "NODA", "VIDEO", "PANEL"}));
        const QStringList keys = keysOf(session.state().items);
        // Four kinds are asked but three add items; the last key is from VIDEO, since PANEL lists
        // nothing.
        QCOMPARE(keys.size(), 11 + 6 + 2);
        QCOMPARE(keys.first(), QStringLiteral("HUB|E137"));
        QCOMPARE(keys.last(), QStringLiteral("VIDEO|V200"));
        // A key that ends in "|" would be an item without a code.
        for (const QString& key : keys)
            QVERIFY2(!key.endsWith('|'), qPrintable(key));
    }

    // A large catalogue is read whole and in order: 20 kinds of 1,000 items, a label of 10,000
    // characters with markup kept as it came, and two items of one kind with one code, which
    // share a key and are both sent when it is ticked.
    void aLargeCatalogueIsReadWhole()
    {
        const QString label = QStringLiteral("<b>Тревога</b>&amp;") + QString(10'000 - 20, u'Ж');
        Policies session([label](dev::DemoEventPolicies& demo) {
            QStringList kinds;
            for (int k = 0; k < 20; ++k) {
                const QString kind = QStringLiteral("KIND-%1").arg(k);
                kinds << kind;
                QJsonArray items;
                // Even items have both flags on and odd ones both off, so ticking just the even
                // ones asks for no change.
                for (int i = 0; i < 1000; ++i)
                    items.append(entry(QStringLiteral("E%1").arg(i), i % 2 == 0, i % 2 == 0));
                // In the first kind, items 0 and 1 both become "E0" with the incident on and the
                // alarm off. They share the key "KIND-0|E0" and are the ones a save has to
                // correct.
                if (k == 0) {
                    QJsonObject labelled = entry("E0", true, false);
                    labelled.insert("description", label);
                    items.replace(0, labelled);
                    items.replace(1, entry("E0", true, false));
                }
                demo.setCatalog(kind, items);
            }
            demo.setKinds(kinds);
        });
        QVERIFY(session.loaded());
        QCOMPARE(session.state().error, std::nullopt);
        const QStringList keys = keysOf(session.state().items);
        QCOMPARE(keys.size(), 20 * 1000);
        QCOMPARE(keys.at(0), QStringLiteral("KIND-0|E0"));
        QCOMPARE(keys.at(1), QStringLiteral("KIND-0|E0"));
        QCOMPARE(keys.at(1000), QStringLiteral("KIND-1|E0"));
        QCOMPARE(keys.last(), QStringLiteral("KIND-19|E999"));
        QCOMPARE(session.state().items.first().label(), label);
        // Without a description the label falls back to the code.
        QCOMPARE(session.state().items.at(1).label(), QStringLiteral("E0"));

        // The even items stay ticked and already match, so only the two sharing a key are
        // sent, both with their alarm now on.
        QSet<QString> ticked;
        // Two items with one key make one entry in the set, so ticking it ticks them both.
        for (const EventPolicyItem& item : session.state().items) {
            if (item.createIncident)
                ticked.insert(item.key());
        }
        QFuture<bool> saved = session.notifier().saveGroup("FIRE", ticked);
        QVERIFY(await(saved));
        QVERIFY(saved.result());
        const QJsonArray sent =
            session.requests("event-policies/batch", "PUT").first().json().toArray();
        QCOMPARE(sent.size(), 2);
        for (const QJsonValue& one : sent) {
            const QJsonObject e = one.toObject();
            QCOMPARE(e.value("sourceKind"), QJsonValue("KIND-0"));
            QCOMPARE(e.value("eventCode"), QJsonValue("E0"));
            QCOMPARE(e.value("createIncident"), QJsonValue(true));
            QCOMPARE(e.value("createAlarm"), QJsonValue(true));
        }
        // The second of the two items must be updated too; a search that stopped at the first
        // match would miss it.
        QVERIFY(session.state().items.at(1).createAlarm);
        QCOMPARE(keysOf(session.state().items), keys);
    }

    // A load that fails keeps the items of before and says why.
    void aFailedLoadKeepsTheItems_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("error");
        QTest::newRow("no kinds") << 0 << EventPolicyTexts::noSources();
        QTest::newRow("a flag as text") << 1 << EventPolicyTexts::catalogueFailed();
        QTest::newRow("an element no object") << 2 << EventPolicyTexts::catalogueFailed();
        QTest::newRow("a refusal") << 3 << EventPolicyTexts::catalogueFailed();
        QTest::newRow("the server failing") << 4 << EventPolicyTexts::catalogueFailed();
    }
    void aFailedLoadKeepsTheItems()
    {
        QFETCH(int, failure);
        QFETCH(QString, error);
        Policies session;
        // A good load comes first, so there are items that the failing load could lose.
        QVERIFY(session.loaded());
        const QList<EventPolicyItem> before = session.state().items;
        dev::DemoEventPolicies& demo = session.double_();
        switch (failure) {
        case 0:
            demo.setKinds({});
            break;
        case 1:
            demo.setKinds({"NEW"});
            demo.setCatalog("NEW",
                            QJsonArray{QJsonObject{{"code", "E1"}, {"createIncident", "yes"}}});
            break;
        case 2:
            demo.setKinds({"NEW"});
            // One bad element fails the whole catalogue; the valid item before it is not shown.
            demo.setCatalog("NEW", QJsonArray{entry("E1", true, true), 5});
            break;
        case 3:
            demo.setRefusal(CannedReply::envelope(QJsonValue::Undefined, 403, "No", 403));
            break;
        // Covers row 4, where the server answers 503.
        default:
            demo.setRefusal(CannedReply::json(503, QJsonObject{}));
        }
        // Waits for the end of the load only. The failure is read from the state, as the next
        // lines do.
        QVERIFY(await(session.notifier().load()));
        QCOMPARE(session.state().error, std::optional<QString>(error));
        QCOMPARE(session.state().items, before);
        QVERIFY(!session.state().loading);
    }

    // A code inside a 2xx answer is not read: a save passes, and an empty list of kinds with
    // a code is still an empty list, not a refusal.
    void aCodeInsideA2xxPasses()
    {
        Policies session;
        QVERIFY(session.loaded());
        // The envelope has code 7 under a success status, and an empty list as its data.
        session.double_().setRefusal(CannedReply::envelope(QJsonArray{}, 7, "odd"));
        // Nothing ticked means switching the group off. A request goes out only if that changes an
        // item.
        QFuture<bool> saved = session.notifier().saveGroup("ALARM", {});
        QVERIFY(await(saved));
        QVERIFY(saved.result());
        QVERIFY(await(session.notifier().load()));
        QCOMPARE(session.state().error, std::optional<QString>(EventPolicyTexts::noSources()));
    }

    // A kind with query characters is sent as one query value.
    void aKindIsOneQueryValue()
    {
        // Put into the address unescaped, "&" and "=" would split this kind into several query
        // items.
        const QString kind = QStringLiteral("A&b=c?d/e f+g");
        Policies session([kind](dev::DemoEventPolicies& demo) {
            demo.setKinds({kind});
            demo.setCatalog(kind, QJsonArray{entry("E1", true, true)});
        });
        QVERIFY(session.loaded());
        QCOMPARE(keysOf(session.state().items), QStringList{kind + "|E1"});
        QVERIFY(await(session.notifier().resetToDefaults()));
        const dev::ReceivedRequest reset = session.requests("event-policies", "DELETE").first();
        // Decoded fully before the comparison, so the space and the plus must both arrive as
        // themselves.
        QCOMPARE(reset.query.queryItemValue("sourceKind", QUrl::FullyDecoded), kind);
    }

    // A save sends the items of the group that change, of every kind, in state order, and
    // replaces them in place; nothing else changes and nothing is reloaded.
    void aSaveSendsTheChangedItemsOnce()
    {
        Policies session([](dev::DemoEventPolicies& demo) {
            demo.setKinds({"HUB", "NODA"});
            // P1 belongs to the category "power", so saving the group "FIRE" must leave it alone.
            demo.setCatalog("HUB", QJsonArray{entry("E1", true, true), entry("E2", true, false),
                                              entry("E3", false, false),
                                              QJsonObject{{"code", "P1"}, {"category", "power"}}});
            demo.setCatalog("NODA",
                            QJsonArray{entry("E1", false, false), entry("E1", false, false)});
        });
        QVERIFY(session.loaded());
        // A copy, so that it still holds the old items after the save.
        const EventPolicyState before = session.state();
        const int catalogs = session.requests("event-policies/catalog", "GET").size();
        // E1 of HUB stays, E2 of HUB stays ticked but its alarm is off, E3 gets ticked, the
        // two NODA items share a key and go together.
        QFuture<bool> saved =
            session.notifier().saveGroup("FIRE", {"HUB|E1", "HUB|E2", "HUB|E3", "NODA|E1"});
        QVERIFY(await(saved));
        QVERIFY(saved.result());
        const QList<dev::ReceivedRequest> batches = session.requests("event-policies/batch", "PUT");
        QCOMPARE(batches.size(), 1);
        const QJsonArray sent = batches.first().json().toArray();
        QStringList sentKeys;
        for (const QJsonValue& one : sent) {
            const QJsonObject e = one.toObject();
            sentKeys << e.value("sourceKind").toString() + "|" + e.value("eventCode").toString();
            QCOMPARE(e.value("createAlarm"), QJsonValue(true));
            QCOMPARE(e.value("createIncident"), QJsonValue(true));
            // An entry holds the kind, the code and the two flags, and nothing more, such as the
            // category.
            QCOMPARE(e.keys().size(), 4);
        }
        // HUB|E1 is missing because both its flags were already on. NODA|E1 is there twice, once
        // for each item with that key.
        QCOMPARE(sentKeys, (QStringList{"HUB|E2", "HUB|E3", "NODA|E1", "NODA|E1"}));
        QCOMPARE(keysOf(session.state().items), keysOf(before.items));
        QVERIFY(find(session.state(), "HUB|E3")->createIncident);
        QVERIFY(find(session.state(), "HUB|E2")->createAlarm);
        // A save sets the two flags in the state and does not mark the item as configured.
        QVERIFY(!find(session.state(), "HUB|E3")->configured);
        QCOMPARE(*find(session.state(), "HUB|P1"), *find(before, "HUB|P1"));
        QCOMPARE(session.requests("event-policies/catalog", "GET").size(), catalogs);

        // Nothing to change: success without a request.
        saved = session.notifier().saveGroup("FIRE", {"HUB|E1", "HUB|E2", "HUB|E3", "NODA|E1"});
        QVERIFY(await(saved));
        QVERIFY(saved.result());
        // Still the one batch from before; the second call answered true without asking the
        // service.
        QCOMPARE(session.requests("event-policies/batch", "PUT").size(), 1);
    }

    // A refused save answers false, and the whole state, with its items and its error, stays equal
    // to the one before.
    void aRefusedSaveChangesNothing()
    {
        Policies session;
        QVERIFY(session.loaded());
        const EventPolicyState before = session.state();
        session.double_().setRefusal(CannedReply::envelope(QJsonValue::Undefined, 400, "No", 400));
        QFuture<bool> saved = session.notifier().saveGroup("ALARM", {});
        QVERIFY(await(saved));
        QVERIFY(!saved.result());
        QCOMPARE(session.state(), before);
    }

    // A reset asks the kinds afresh, resets them in turn and stops at the first refusal,
    // without a reload; after the last it loads.
    void aResetStopsAtTheFirstRefusal_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("result");
        // How many DELETE requests are expected. The kinds go in the order HUB, NODA, VIDEO,
        // PANEL, so a refusal at NODA makes 2 and one at HUB makes 1.
        QTest::addColumn<int>("resets");
        QTest::newRow("every kind reset") << "" << true << 4;
        QTest::newRow("the second refused") << "NODA" << false << 2;
        QTest::newRow("the first refused") << "HUB" << false << 1;
    }
    void aResetStopsAtTheFirstRefusal()
    {
        QFETCH(QString, refused);
        QFETCH(bool, result);
        QFETCH(int, resets);
        Policies session;
        QVERIFY(session.loaded());
        // Changes the policies first, so that the reset has something to undo.
        QVERIFY(await(session.notifier().saveGroup("ALARM", {})));
        if (!refused.isEmpty())
            session.double_().setResetRefusal(refused, CannedReply::json(503, QJsonObject{}));
        // Counted after the first load and the save, so the differences below belong to the reset.
        const int sources = session.requests("event-policies/sources", "GET").size();
        const int catalogs = session.requests("event-policies/catalog", "GET").size();
        const EventPolicyState saved = session.state();
        QFuture<bool> reset = session.notifier().resetToDefaults();
        QVERIFY(await(reset));
        QCOMPARE(reset.result(), result);
        QCOMPARE(session.requests("event-policies", "DELETE").size(), resets);
        // The reset asks for the kinds once itself. When it succeeds, the load that follows asks
        // again, which makes 2.
        QCOMPARE(session.requests("event-policies/sources", "GET").size(),
                 sources + (result ? 2 : 1));
        if (result) {
            // One catalogue request for each of the four kinds, from the load at the end.
            QCOMPARE(session.requests("event-policies/catalog", "GET").size(), catalogs + 4);
            QVERIFY(find(session.state(), "HUB|E137")->createIncident);
        } else {
            QCOMPARE(session.requests("event-policies/catalog", "GET").size(), catalogs);
            // HUB may already be reset at the service when NODA refuses, but the state still shows
            // the saved items, as nothing is loaded.
            QCOMPARE(session.state(), saved);
        }
    }

    // The reset is true only when its load ends without an error.
    void aResetWhoseLoadFailsIsFalse()
    {
        Policies session;
        QVERIFY(session.loaded());
        // "configured" must be a boolean, so the text "no" makes this catalogue unreadable. The
        // kind is put in place after the first load, so just the load inside the reset meets it.
        session.double_().setCatalog("NEW",
                                     QJsonArray{QJsonObject{{"configured", "no"}, {"code", "X"}}});
        session.double_().setKinds({"NEW"});
        QFuture<bool> reset = session.notifier().resetToDefaults();
        QVERIFY(await(reset));
        // The deletes alone do not decide the answer: the load after them ends with an error, so
        // the reset answers false and the error stays in the state.
        QVERIFY(!reset.result());
        QCOMPARE(session.state().error,
                 std::optional<QString>(EventPolicyTexts::catalogueFailed()));
    }
};

ZT_TEST_MAIN(EventPolicyNotifierTest)
#include "EventPolicyNotifierTest.moc"
