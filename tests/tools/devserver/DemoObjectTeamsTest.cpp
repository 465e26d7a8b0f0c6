/*
 * Tests the response teams attached to objects: reading the active and reserve lists, and adding
 * or removing a team in one of them. Requests are built as raw text so that percent-encoded ids
 * reach the server unchanged, and the answers are unwrapped from either of two shapes before they
 * are compared. Every change is judged by a separate read afterwards, not by its reply alone. The
 * expected teams of catalogue objects depend on their position in the catalogue, while the changes
 * work on the device n-20, which starts with team-1 active and team-2 in reserve.
 */
#include "devserver/DemoObjectTeams.h"
#include "AlertsTestBed.h"
#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DevPki.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <memory>

using namespace zt::dev;
using zt::testing::kOperator;

namespace demoobjectteams {

// Keeps the order of the answer, so the comparisons check order as well as content. A missing list
// and an empty one both give an empty result.
QStringList teamIdsIn(const QJsonValue& list)
{
    QStringList ids;
    for (const QJsonValue& team : list.toArray())
        ids.append(team[u"id"].toString());
    return ids;
}

// The catalogue's devices (by device id) and virtual objects (by id), in its order.
QStringList catalogueIds(const char* rowType, const char* key)
{
    // The ids are taken from the catalogue at run time, so the data rows name a position and not
    // an id.
    QStringList ids;
    for (const DemoObjectRow& row : DemoObjectsCatalog::rows()) {
        if (row.element[u"rowType"].toString() == QLatin1String(rowType))
            ids.append(row.element[u"object"][QLatin1String(key)].toString());
    }
    return ids;
}

} // namespace demoobjectteams

using namespace demoobjectteams;

// The response teams of the demo objects behind the sign-in: their reads in both shapes and the
// changes of a column.
class DemoObjectTeamsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AlertsTestBed> m_bed;
    QString m_token;

    // The text of the token argument is never sent. Any non-empty value means "sign with m_token",
    // and an empty one sends no Authorization header at all.
    ClientReply call(const QByteArray& method, const QString& rawPath,
                     const QString& token = QStringLiteral("operator"))
    {
        HttpHeaders headers;
        if (!token.isEmpty())
            headers = {{"Authorization", "Bearer " + m_token.toUtf8()}};
        // The address is joined as text and parsed strictly, so "%2F" inside an id stays encoded.
        // The server's base address must end in a slash for the join to work.
        return m_bed->client().send(
            method,
            QUrl(m_bed->server().url(QString()).toString() + "api/v1/" + rawPath, QUrl::StrictMode),
            {}, headers);
    }
    // The lists of a read, wherever the answer keeps them.
    QJsonObject listsOf(const ClientReply& reply)
    {
        // Some reads wrap the lists in "data" and others put them at the top level; both come out
        // the same here.
        const QJsonObject body = reply.json();
        return body.contains(u"data") ? body[u"data"].toObject() : body;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(DevPki::forTests().isValid(), qPrintable(DevPki::forTests().errorString()));
        m_bed = std::make_unique<AlertsTestBed>();
        QVERIFY(m_bed->isListening());
        m_token = m_bed->accessTokenOf(kOperator);
        // An empty token would turn every later check into a puzzling 401, so the test stops here
        // instead.
        QVERIFY(!m_token.isEmpty());
    }

    void theListedObjectsHaveTheirTeams_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("underData");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("reserve");
        const QStringList devices = catalogueIds("NODA_DEVICE", "deviceId");
        const QStringList virtuals = catalogueIds("VIRTUAL_OBJECT", "id");
        // The rows below reach devices.at(2) and virtuals.at(1); a shorter catalogue must stop
        // here, before at() runs past the end.
        QVERIFY(devices.size() > 2 && virtuals.size() > 2);
        QTest::newRow("the first device") << "noda/" + devices.at(0) + "/groups" << true
                                          << QStringList{"g-1001"} << QStringList{"g-1002"};
        // This object answers without the "data" wrapper, which the false in the second column
        // asserts.
        QTest::newRow("the second device, at the top")
            << "noda/" + devices.at(1) + "/groups" << false << QStringList{"g-1003", "g-1004"}
            << QStringList{};
        QTest::newRow("a later device")
            << "noda/" + devices.at(2) + "/groups" << true << QStringList{} << QStringList{};
        QTest::newRow("the first virtual object, a team beyond the first page")
            << "noda/virtual-objects/" + virtuals.at(0) + "/groups" << false
            << QStringList{"g-1005"} << QStringList{"g-1001", "g-1091"};
        // A team may be in both columns at once: g-1002 is neither dropped from one nor merged.
        QTest::newRow("the second virtual object, one team in both columns")
            << "noda/virtual-objects/" + virtuals.at(1) + "/groups" << true << QStringList{"g-1002"}
            << QStringList{"g-1002"};
        QTest::newRow("an incident's device")
            << "noda/n-20/groups" << true << QStringList{"team-1"} << QStringList{"team-2"};
    }
    void theListedObjectsHaveTheirTeams()
    {
        QFETCH(QString, path);
        QFETCH(bool, underData);
        QFETCH(QStringList, active);
        QFETCH(QStringList, reserve);
        const ClientReply reply = call("GET", path);
        QCOMPARE(reply.status, 200);
        // listsOf() accepts both shapes, so the shape itself has to be checked on the raw reply.
        QCOMPARE(reply.json().contains(u"data"), underData);
        QCOMPARE(teamIdsIn(listsOf(reply)[u"activeGroups"]), active);
        QCOMPARE(teamIdsIn(listsOf(reply)[u"reserveGroups"]), reserve);
        // The same path that has just answered 200 must ask for a sign-in when no token is sent.
        QCOMPARE(call("GET", path, QString()).status, 401);
    }

    // init() runs before each row, so every change starts from team-1 active and team-2 in
    // reserve.
    void changesAColumn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("reserve");
        QTest::newRow("added to the end")
            << "g-1010/active/add" << 200 << QStringList{"team-1", "g-1010"}
            << QStringList{"team-2"};
        // Adding a team twice succeeds and leaves a single entry.
        QTest::newRow("added again, nothing changes")
            << "team-1/active/add" << 200 << QStringList{"team-1"} << QStringList{"team-2"};
        QTest::newRow("removed") << "team-2/reserve/remove" << 200 << QStringList{"team-1"}
                                 << QStringList{};
        // Removing an absent team also succeeds, so repeating a removal does no harm.
        QTest::newRow("removed though not there")
            << "g-1010/reserve/remove" << 200 << QStringList{"team-1"} << QStringList{"team-2"};
        QTest::newRow("a team the company lacks")
            << "g-9999/active/add" << 404 << QStringList{"team-1"} << QStringList{"team-2"};
        // g-1010 can be added under its plain id. Here the id is "../g-1010" as a whole, which no
        // team has; if the encoded slash were treated as a path separator, the answer could
        // differ.
        QTest::newRow("an encoded climb is one id")
            << "..%2Fg-1010/active/add" << 404 << QStringList{"team-1"} << QStringList{"team-2"};
        // The team is known and only the column is wrong, hence 400 and not 404.
        QTest::newRow("another column")
            << "g-1010/spare/add" << 400 << QStringList{"team-1"} << QStringList{"team-2"};
    }
    void changesAColumn()
    {
        QFETCH(QString, change);
        QFETCH(int, status);
        QFETCH(QStringList, active);
        QFETCH(QStringList, reserve);
        const ClientReply reply = call("POST", "noda/n-20/group/" + change);
        QCOMPARE(reply.status, status);
        // The default of -1 makes a reply without "code" fail; a plain toInt() would read the
        // missing field as 0 and pass.
        if (status == 200)
            QCOMPARE(reply.json()[u"code"].toInt(-1), 0);
        const QJsonObject lists = listsOf(call("GET", "noda/n-20/groups"));
        QCOMPARE(teamIdsIn(lists[u"activeGroups"]), active);
        QCOMPARE(teamIdsIn(lists[u"reserveGroups"]), reserve);
    }

    // The reads and writes of the teams leave every other call under "noda/" where it was.
    void otherCallsKeepTheirPlace_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("a device's record") << QByteArray("GET") << "noda/n-20" << 200;
        QTest::newRow("an unknown object's teams")
            << QByteArray("GET") << "noda/nobody/groups" << 404;
        // The encoded slash belongs to the id, so the server looks for an object called "vo/31"
        // and finds none.
        QTest::newRow("an encoded slash is one id")
            << QByteArray("GET") << "noda/virtual-objects/vo%2F31/groups" << 404;
        // One segment more than a valid change: the route must match the whole path, not its
        // beginning.
        QTest::newRow("a deeper path no call takes")
            << QByteArray("POST") << "noda/n-20/group/team-1/active/add/more" << 404;
    }
    void otherCallsKeepTheirPlace()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        QCOMPARE(call(method, path).status, status);
    }
};

ZT_TEST_MAIN(DemoObjectTeamsTest)
#include "DemoObjectTeamsTest.moc"
