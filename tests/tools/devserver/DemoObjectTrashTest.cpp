/*
 * Tests the bin for deleted devices: what it lists, how an entry is restored, how a device is
 * deleted into it or erased, and how the choice between the two is read from a request. Most tests
 * send HTTP requests as a bin owner, then compare three views: the reply, the object list, and the
 * bin's entries held by the service for the company c-100. Restores and deletions must also reach
 * an open client as a live message. The reading of the choice is tested without a server. Each
 * test and each data row gets a new bed, so the bin starts with the same six entries.
 */
#include "devserver/DemoObjectTrash.h"
#include "AlertsTestBed.h"
#include "devserver/DemoDeletionChoice.h"
#include "devserver/DevPki.h"
#include "devserver/ReceivedRequest.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;
using zt::testing::kOwner;

namespace demotrash {

const QString kBinOwner = QStringLiteral("bin-owner@zorvel.test");

// Keeps the order of the bin, which the listing test relies on.
QStringList devicesIn(const QJsonArray& entries)
{
    QStringList ids;
    for (const QJsonValue& entry : entries)
        ids.append(entry[u"deviceId"].toString());
    return ids;
}

} // namespace demotrash

using namespace demotrash;

// Lets the optional choice be a column of test data, which is stored in a QVariant. The macro
// stands outside the namespaces and so spells out the full type name.
Q_DECLARE_METATYPE(std::optional<zt::dev::DemoDeletionChoice>)

// The bin of the double: listed per company, restored back into the objects list with a live
// "OBJECTS_CHANGED", refused as the service refuses.
class DemoObjectTrashTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    QString m_token;

    QUrl api(const QString& path) const { return m_bed->server().url("api/v1/" + path); }
    // Takes the id as it should appear in the address: the caller encodes it, or leaves it raw to
    // see what the server makes of it. Strict parsing keeps the text as given.
    ClientReply restore(const QByteArray& rawId)
    {
        return m_bed->client().send(
            "POST",
            QUrl(api("noda/objects/").toString() + QString::fromLatin1(rawId) + "/restore",
                 QUrl::StrictMode),
            {}, {{"Authorization", "Bearer " + m_token.toUtf8()}});
    }
    // An empty token stands for the bin owner's m_token. The id and the query are put in as given,
    // so both must already be percent-encoded.
    ClientReply deleteObject(const QByteArray& rawId, const QByteArray& query,
                             const QString& token = {}, const QByteArray& body = {})
    {
        return m_bed->client().send(
            "DELETE",
            QUrl(api("noda/objects/").toString() + QString::fromLatin1(rawId) + "?" +
                     QString::fromLatin1(query),
                 QUrl::StrictMode),
            body,
            {{"Authorization", "Bearer " + (token.isEmpty() ? m_token : token).toUtf8()},
             {"Content-Type", "application/json"}});
    }
    // Returns the ids of the first 50 matches in list order. The search text need not be an id:
    // "5001" finds n-501.
    QStringList listed(const QString& search)
    {
        const QJsonObject body{{"filter", "ALL"}, {"search", search}, {"page", 0}, {"size", 50}};
        QStringList ids;
        const QJsonArray items = m_bed->client()
                                     .sendJson("POST", api("hub/getObjects/unified"), body, m_token)
                                     .json()[u"data"][u"items"]
                                     .toArray();
        for (const QJsonValue& item : items)
            ids.append(item[u"object"][u"id"].toString());
        return ids;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
        // This is a copy of the known owner, so the changes below leave that account alone. It
        // gets its own login and user id and no second-factor code, and must be added before its
        // token is asked for.
        auto owner = *m_bed->demo().account(kOwner);
        owner.login = kBinOwner;
        owner.userId = "u-1191";
        owner.secondFactorCode.clear();
        m_bed->demo().addAccount(owner);
        m_token = m_bed->accessTokenOf(kBinOwner);
        QVERIFY(!m_token.isEmpty());
    }

    void listsTheCompanysBin()
    {
        const ClientReply reply = m_bed->client().get(api("noda/objects/trash"), m_token);
        QCOMPARE(reply.status, 200);
        const QJsonArray entries = reply.json()[u"data"].toArray();
        // These six entries are the starting state that the refusal tests count on when they
        // expect a size of 6.
        QCOMPARE(devicesIn(entries),
                 (QStringList{"n-501", "n-502", "n-503", "n-504", "n-505", "n-506"}));
        // Restorable with a reason, not restorable, past its purge date, without one.
        QCOMPARE(entries[0][u"restorable"], QJsonValue(true));
        QVERIFY(!entries[0][u"reason"].toString().isEmpty());
        QCOMPARE(entries[2][u"restorable"], QJsonValue(false));
        // n-504 is past its purge date and is listed all the same, so the listing does not drop
        // expired entries.
        QVERIFY(QDateTime::fromString(entries[3][u"purgeAfter"].toString(), Qt::ISODate) <
                QDateTime::currentDateTimeUtc());
        QVERIFY(entries[4][u"purgeAfter"].isNull());
    }

    // The operator is signed in, so the answer is 403 and not 401.
    void anOperatorIsRefused()
    {
        const QString token = m_bed->accessTokenOf(kOperator);
        const ClientReply reply = m_bed->client().get(api("noda/objects/trash"), token);
        QCOMPARE(reply.status, 403);
        QCOMPARE(reply.json()[u"code"].toInt(), 403);
    }

    void aRestoreListsTheObjectAndTellsTheCompany()
    {
        AlertsClient client;
        // Opened before the restore, so that the message it sets off is not missed.
        QVERIFY(m_bed->open(client, kBinOwner, "c-100") != 0);
        // Shows that the device is absent at first; otherwise finding it after the restore would
        // prove nothing.
        QCOMPARE(listed("5001"), QStringList{});
        QCOMPARE(restore("n-501").status, 200);
        QVERIFY(
            QTest::qWaitFor([&] { return !client.messagesOfType("OBJECTS_CHANGED").isEmpty(); }));
        QCOMPARE(listed("5001"), QStringList{"n-501"});
        // Reads the service's own entries rather than the HTTP listing, so the check does not pass
        // through the route under test.
        QVERIFY(
            !devicesIn(m_bed->demo().area<DemoObjectTrash>().entries("c-100")).contains("n-501"));
        // Gone from the bin, it cannot be restored twice.
        QCOMPARE(restore("n-501").status, 404);
    }

    void refusesAsTheServiceDoes_data()
    {
        QTest::addColumn<QByteArray>("rawId");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown") << QByteArray("n-999") << 404;
        // The listing test shows n-503 with restorable set to false. It is in the bin, so the
        // answer is 409, a conflict, and not 404.
        QTest::newRow("not restorable") << QByteArray("n-503") << 409;
        QTest::newRow("restorable only as a text") << QByteArray("n-506") << 409;
        // The raw slash splits the path into n-501, x and restore, which must not be taken as a
        // restore of n-501.
        QTest::newRow("an id cut by a raw slash") << QByteArray("n-501/x") << 404;
        // The raw "?" ends the path after "n-50", and "1/restore" becomes the query, so the call
        // no longer names a restore.
        QTest::newRow("an id cut by a raw query") << QByteArray("n-50?1") << 404;
    }
    void refusesAsTheServiceDoes()
    {
        QFETCH(QByteArray, rawId);
        QFETCH(int, status);
        const ClientReply reply = restore(rawId);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.json()[u"code"].toInt(), status);
        // A refused restore leaves the bin as it was, n-501 included.
        QCOMPARE(m_bed->demo().area<DemoObjectTrash>().entries("c-100").size(), 6);
    }

    void anEncodedIdIsOneSegment()
    {
        // Replaces the company's whole bin with one entry whose id holds a slash and a question
        // mark, the two characters that cut the raw ids above.
        m_bed->demo().area<DemoObjectTrash>().setEntries(
            "c-100", {DemoObjectTrash::entry("a/b?c", "1", "Odd", "", QJsonValue::Null,
                                             QJsonValue::Null, true)});
        QCOMPARE(restore("a%2Fb%3Fc").status, 200);
        // The bin held that entry alone, so 0 means that the encoded id was matched whole and its
        // entry removed.
        QCOMPARE(m_bed->demo().area<DemoObjectTrash>().entries("c-100").size(), 0);
    }

    // Into the bin for 30 days, or erased; either way gone from the list, and the company told.
    void aDeletionTakesTheDeviceOutOfTheList_data()
    {
        QTest::addColumn<bool>("hard");
        QTest::newRow("into the bin") << false;
        QTest::newRow("for good") << true;
    }
    void aDeletionTakesTheDeviceOutOfTheList()
    {
        QFETCH(bool, hard);
        AlertsClient client;
        QVERIFY(m_bed->open(client, kBinOwner, "c-100") != 0);
        // "2002" also finds v-21, so the later checks ask whether n-20 is in the result and do not
        // compare the whole list.
        QCOMPARE(listed("2002"), (QStringList{"n-20", "v-21"}));
        // The "&" of the reason is sent as %26; raw, it would end the reason and start another
        // parameter.
        const QByteArray query = QByteArray("hard=") + (hard ? "true" : "false") +
                                 "&wipeDevice=false&reason=moved%20out%20%26%20closed";
        QCOMPARE(deleteObject("n-20", query).status, 200);
        QVERIFY(
            QTest::qWaitFor([&] { return !client.messagesOfType("OBJECTS_CHANGED").isEmpty(); }));
        QVERIFY(!listed("2002").contains("n-20"));
        const QJsonArray bin = m_bed->demo().area<DemoObjectTrash>().entries("c-100");
        // Only a soft deletion leaves an entry: with hard=true the device is missing from the bin
        // as well as from the list.
        QCOMPARE(devicesIn(bin).contains("n-20"), !hard);
        if (!hard) {
            // A new entry goes to the front, so the first one is the device just deleted.
            const QJsonObject kept = bin.first().toObject();
            QCOMPARE(kept[u"reason"].toString(), "moved out & closed");
            QCOMPARE(kept[u"wipeDevice"], QJsonValue(false));
            QCOMPARE(kept[u"restorable"], QJsonValue(true));
            // daysTo() counts calendar days. If midnight passes between the deletion and this
            // line, 30 days come out as 29, hence the range below.
            const qint64 days = QDateTime::currentDateTimeUtc().daysTo(
                QDateTime::fromString(kept[u"purgeAfter"].toString(), Qt::ISODate));
            QVERIFY(days >= 29 && days <= 30);
            // And back again from there, and into the bin once more.
            QCOMPARE(restore("n-20").status, 200);
            QVERIFY(listed("2002").contains("n-20"));
            // A second deletion without a reason must work like the first, which shows that the
            // restore left the device deletable.
            QCOMPARE(deleteObject("n-20", "hard=false&wipeDevice=false").status, 200);
            QVERIFY(!listed("2002").contains("n-20"));
        }
    }

    void aDeletionIsRefusedAsTheServiceRefuses_data()
    {
        QTest::addColumn<QByteArray>("rawId");
        QTest::addColumn<bool>("byAnOperator");
        QTest::addColumn<int>("status");
        // The owner may delete n-20, as the test above shows, so only the role can cause this 403.
        QTest::newRow("another role") << QByteArray("n-20") << true << 403;
        // The id comes from the bin's own code, so the row follows it if it changes.
        QTest::newRow("the undeletable one")
            << DemoObjectTrash::undeletableDeviceId().toUtf8() << false << 409;
        QTest::newRow("unknown") << QByteArray("n-999") << false << 404;
        // This call does not delete hubs: a hub's id gets the same 404 as an unknown one.
        QTest::newRow("a hub") << QByteArray("h-10") << false << 404;
        // The part before the raw slash is a real device, so a server that read only that part
        // would delete n-20.
        QTest::newRow("an id cut by a raw slash") << QByteArray("n-20/x") << false << 404;
    }
    void aDeletionIsRefusedAsTheServiceRefuses()
    {
        QFETCH(QByteArray, rawId);
        QFETCH(bool, byAnOperator);
        QFETCH(int, status);
        // An empty string makes deleteObject() use the owner's token.
        const QString token = byAnOperator ? m_bed->accessTokenOf(kOperator) : QString();
        const ClientReply reply = deleteObject(rawId, "hard=false&wipeDevice=true", token);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.json()[u"code"].toInt(), status);
        // Still six: a refused deletion adds no entry for the device it named.
        QCOMPARE(m_bed->demo().area<DemoObjectTrash>().entries("c-100").size(), 6);
    }

    // The choice of a deletion as the double reads it from the query and the JSON body.
    void theChoiceIsReadFromTheQueryAndTheBody_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<DemoDeletionChoice>>("choice");
        using C = std::optional<DemoDeletionChoice>;
        // Serves as the body of several rows, each of which changes or drops one thing in the
        // query. An empty C() marks a choice that must be refused.
        const QByteArray both = R"({"hard":true,"wipeDevice":false,"reason":"moved & closed"})";
        QTest::newRow("both, agreeing")
            << QByteArray("hard=true&wipeDevice=false&reason=moved%20%26%20closed") << both
            << C(DemoDeletionChoice{true, false, "moved & closed"});
        // %2B has to come out as a plus sign, not as a space.
        QTest::newRow("the query alone")
            << QByteArray("hard=false&wipeDevice=true&reason=x%2By") << QByteArray()
            << C(DemoDeletionChoice{false, true, "x+y"});
        QTest::newRow("the body alone")
            << QByteArray() << QByteArray(R"({"hard":false,"wipeDevice":true})")
            << C(DemoDeletionChoice{false, true, ""});
        // With no input the milder outcome applies: both flags are false and the reason is empty.
        QTest::newRow("nothing at all: into the bin, no reset")
            << QByteArray() << QByteArray() << C(DemoDeletionChoice{false, false, ""});
        // Wiping and reason agree with the body; "hard" alone differs, and that is enough to
        // refuse.
        QTest::newRow("hard disagrees")
            << QByteArray("hard=false&wipeDevice=false&reason=moved%20%26%20closed") << both << C();
        QTest::newRow("the reason disagrees")
            << QByteArray("hard=true&wipeDevice=false&reason=moved") << both << C();
        // Once both places carry a choice, a reason in just one of them is a disagreement; it is
        // not filled in from the other. The next row holds the mirror case.
        QTest::newRow("a reason in the query only")
            << QByteArray("hard=true&wipeDevice=false&reason=x")
            << QByteArray(R"({"hard":true,"wipeDevice":false})") << C();
        QTest::newRow("a reason in the body only")
            << QByteArray("hard=true&wipeDevice=false") << both << C();
        // "yes" must be refused. Taking it for false would quietly turn an unclear request into a
        // soft deletion.
        QTest::newRow("a flag that is no flag in the query")
            << QByteArray("hard=yes&wipeDevice=false") << QByteArray() << C();
        // A JSON flag has to be a real boolean; the text "true" is not converted.
        QTest::newRow("a flag sent as a text in the body")
            << QByteArray() << QByteArray(R"({"hard":"true"})") << C();
        QTest::newRow("a reason that is no text")
            << QByteArray() << QByteArray(R"({"hard":false,"reason":5})") << C();
        // Valid JSON, but a list has no named fields to read a choice from.
        QTest::newRow("a body that is a list") << QByteArray() << QByteArray("[true]") << C();
        QTest::newRow("a body that is no JSON") << QByteArray() << QByteArray("hard=true") << C();
    }
    void theChoiceIsReadFromTheQueryAndTheBody()
    {
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, body);
        QFETCH(std::optional<DemoDeletionChoice>, choice);
        // Built by hand and given to the reader directly, so no sign-in or routing takes part.
        ReceivedRequest request;
        request.method = "DELETE";
        request.query = QUrlQuery(QString::fromLatin1(query));
        request.body = body;
        const DemoDeletionReading reading = readDemoDeletionChoice(request);
        // Compares the optionals themselves: two empty ones are equal, and two filled ones must
        // match in all their fields.
        QCOMPARE(reading.choice, choice);
        // The reading holds either a choice or a refusal text, never both and never neither.
        QCOMPARE(reading.refusal.isEmpty(), choice.has_value());
    }

    // A request whose query and body disagree deletes nothing; one that agrees deletes as both
    // say, the reason kept with the entry.
    void aDeletionWhoseQueryAndBodyDisagreeIsRefused()
    {
        // The encoded reason in both queries below is the UTF-8 form of the same word, so the
        // reasons agree. The first query differs from the body only in "hard".
        const QByteArray body = R"({"hard":false,"wipeDevice":true,"reason":"Закрыт"})";
        const ClientReply refused = deleteObject(
            "n-20", "hard=true&wipeDevice=true&reason=%D0%97%D0%B0%D0%BA%D1%80%D1%8B%D1%82", {},
            body);
        QCOMPARE(refused.status, 400);
        QCOMPARE(refused.json()[u"code"].toInt(), 400);
        // The refusal must come before anything is touched: the device is still listed and the bin
        // still has its six entries.
        QVERIFY(listed("2002").contains("n-20"));
        QCOMPARE(m_bed->demo().area<DemoObjectTrash>().entries("c-100").size(), 6);

        // The same request with "hard" set to false, as in the body, now goes through.
        const ClientReply accepted = deleteObject(
            "n-20", "hard=false&wipeDevice=true&reason=%D0%97%D0%B0%D0%BA%D1%80%D1%8B%D1%82", {},
            body);
        QCOMPARE(accepted.status, 200);
        QVERIFY(!listed("2002").contains("n-20"));
        const QJsonObject kept =
            m_bed->demo().area<DemoObjectTrash>().entries("c-100").first().toObject();
        QCOMPARE(kept[u"deviceId"].toString(), "n-20");
        // The Cyrillic text must survive both the percent-encoding and the JSON and be kept as a
        // readable word.
        QCOMPARE(kept[u"reason"].toString(), "Закрыт");
        QCOMPARE(kept[u"wipeDevice"], QJsonValue(true));
    }

    void aScriptedRefusalAnswersEveryCall()
    {
        // Set on the service directly, the refusal takes effect for the owner too, who may
        // otherwise do both calls below.
        m_bed->demo().area<DemoObjectTrash>().setRefusal(
            CannedReply::envelope(QJsonValue::Undefined, 403, "Forbidden", 403));
        QCOMPARE(m_bed->client().get(api("noda/objects/trash"), m_token).status, 403);
        QCOMPARE(restore("n-501").status, 403);
        // Passing no value lifts the refusal. The restore then succeeds, which also shows that the
        // refused attempt left n-501 in the bin.
        m_bed->demo().area<DemoObjectTrash>().setRefusal(std::nullopt);
        QCOMPARE(restore("n-501").status, 200);
    }
};

ZT_TEST_MAIN(DemoObjectTrashTest)
#include "DemoObjectTrashTest.moc"
