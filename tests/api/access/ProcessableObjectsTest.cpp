/*
 * Checks which objects a read-only operator may act on, as granted by one service call. For each
 * row the demo operator is given a role, the call gets a canned answer, and the provider is read
 * after the sign-in until it has finished loading. The test then compares the granted numbers and
 * counts the requests, since other roles must not cause the call. Refusals and errors must end in
 * an empty grant and not in a missing value.
 */
#include "api/access/ProcessableObjects.h"
#include "api/session/AuthNotifier.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {

// Without a leading slash, so that it can both complete the route's path and pick out the requests
// to count.
const QString kPath = QStringLiteral("readonly-access/me/processable-objects");

// A QSet has no fixed order, so the numbers are sorted as texts before they are compared with a
// row.
QStringList sorted(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

} // namespace

class ProcessableObjectsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readonlyOperatorMayActOnTheGrantedObjectsOnly_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("numbers");
        // Numbers and texts both become texts, 101 turning into "101", while an empty object and a
        // null are skipped without spoiling the rest.
        QTest::newRow("numbers and texts; shapes that name no object are dropped")
            << "READONLY_OPERATOR"
            << QVariant::fromValue(
                   CannedReply::envelope(QJsonArray{101, "A-7", QJsonObject{}, QJsonValue::Null}))
            << true << QStringList{"101", "A-7"};
        // Nothing inside a nested element is picked up: neither the "7" of the inner list nor the
        // "9" of the object counts, and "8" alone remains.
        QTest::newRow("lists, objects and nulls name no object")
            << "READONLY_OPERATOR"
            << QVariant::fromValue(CannedReply::envelope(
                   QJsonArray{QJsonArray{"7"}, QJsonValue::Null, "8", QJsonObject{{"n", "9"}}}))
            << true << QStringList{"8"};
        QJsonArray many;
        QStringList manyNumbers;
        for (int number = 0; number < 100'000; ++number) {
            many.append(number);
            manyNumbers.append(QString::number(number));
        }
        // Sorted as text to match sorted(), which puts "10" before "2"; the loop itself appends in
        // numeric order.
        manyNumbers.sort();
        QTest::newRow("100,000 numbers")
            << "READONLY_OPERATOR" << QVariant::fromValue(CannedReply::envelope(many)) << true
            << manyNumbers;
        // The list is accepted as the whole body too, without the envelope around it.
        QTest::newRow("a bare list")
            << "READONLY_OPERATOR" << QVariant::fromValue(CannedReply::json(200, QJsonArray{"5"}))
            << true << QStringList{"5"};
        // The refused answer carries "5" in its data, which must not be taken as a grant.
        QTest::newRow("refused: nothing")
            << "READONLY_OPERATOR"
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{"5"}, 403, "Forbidden", 403))
            << true << QStringList{};
        QTest::newRow("server error: nothing")
            << "READONLY_OPERATOR" << QVariant::fromValue(CannedReply::text(503, "busy")) << true
            << QStringList{};
        // The canned answer would grant "5" if it were fetched, so the empty result and the
        // request count of 0 both show that the call was not made.
        QTest::newRow("any other role is not asked")
            << "OPERATOR" << QVariant::fromValue(CannedReply::envelope(QJsonArray{"5"})) << false
            << QStringList{};
    }
    void readonlyOperatorMayActOnTheGrantedObjectsOnly()
    {
        QFETCH(QString, role);
        QFETCH(QVariant, reply);
        QFETCH(bool, asked);
        QFETCH(QStringList, numbers);
        ServiceDouble service;
        // Works on a copy of the demo account, which is added with the row's role before the
        // server is used, so that the sign-in meets that role.
        auto account = *service.service().account(kOperator);
        account.role = role;
        service.service().addAccount(account);
        service.server().route("GET", "/api/v1/" + kPath, [reply](const dev::ReceivedRequest&) {
            return reply.value<CannedReply>();
        });
        auto scope = service.start();
        QVERIFY(await(scope->notifier(authProvider).signIn(kOperator, account.password, false)));

        // The first read sets the provider going; the result is looked at only once loading has
        // ended.
        scope->read(processableObjectsProvider);
        QTRY_VERIFY(!scope->read(processableObjectsProvider).loading);
        const auto& state = scope->read(processableObjectsProvider);
        // A value must be present in each row, even after a 403 or 503, where it is an empty set.
        QVERIFY(state.value);
        QCOMPARE(sorted(*state.value), numbers);
        QCOMPARE(service.requestsTo(kPath).size(), asked ? 1 : 0);
    }
};

ZT_TEST_MAIN(ProcessableObjectsTest)
#include "ProcessableObjectsTest.moc"
