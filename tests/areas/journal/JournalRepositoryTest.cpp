/*
 * Checks how the journal's dictionary of event codes is fetched: which replies give a list, which
 * give a failure, and with what status and message. The table-driven test puts one canned reply on
 * the double's route, starts the service, fetches through the repository of the scope it gets, and
 * waits for the future before looking at its result or failure. The other test leaves the double's
 * own route in place and fetches before and after a sign-in.
 */
#include "areas/journal/JournalRepository.h"
#include "api/http/HttpFailure.h"
#include "api/session/AuthNotifier.h"
#include "areas/journal/EventCodeInfo.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace journal_repository_test {

// The full path, as a route needs it; requestsTo is given only the part after "/api/v1/".
const QString kPath = QStringLiteral("/api/v1/journal/dictionary/event-codes");

// Flattens the entries so that one comparison covers order and all three members; an empty member
// still leaves its bar, as in "130||".
QStringList infoTexts(const QList<EventCodeInfo>& entries)
{
    QStringList out;
    for (const EventCodeInfo& entry : entries)
        out.append(entry.code + u'|' + entry.label + u'|' + entry.severity);
    return out;
}

} // namespace journal_repository_test

using namespace journal_repository_test;

class JournalRepositoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventCodeDictionary_data()
    {
        QTest::addColumn<QVariant>("reply");
        // The entries as "code|label|severity", or the failure's status.
        QTest::addColumn<QStringList>("entries");
        // -1 marks a row that must succeed. A failure can carry 200: the reply arrived, but its
        // content could not be used.
        QTest::addColumn<int>("failureStatus");
        QTest::newRow("in the service's order; codes and severities in upper case")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{
                   QJsonObject{{"code", "zone_fault"},
                               {"label", "Неисправность зоны"},
                               {"severity", "warning"}},
                   QJsonObject{
                       {"code", "ALARM_FIRE"}, {"label", "Пожар"}, {"severity", "CRITICAL"}}}))
            << QStringList{"ZONE_FAULT|Неисправность зоны|WARNING", "ALARM_FIRE|Пожар|CRITICAL"}
            << -1;
        // A null severity reads like a missing one, and an entry without a code is kept, not
        // dropped.
        QTest::newRow("missing members are empty, a number is its text")
            << QVariant::fromValue(CannedReply::envelope(
                   QJsonArray{QJsonObject{{"code", 130}},
                              QJsonObject{{"label", "Без кода"}, {"severity", QJsonValue::Null}}}))
            << QStringList{"130||", "|Без кода|"} << -1;
        // Every element must be an entry: half a dictionary would stand in for the whole one.
        QTest::newRow("an element that is no object")
            << QVariant::fromValue(CannedReply::envelope(
                   QJsonArray{QJsonObject{{"code", 130}}, "ARMED", QJsonValue::Null}))
            << QStringList{} << 200;
        // In a successful envelope, absent or null data is an empty dictionary; data of another
        // type, as in the object below, is a failure.
        QTest::newRow("no data: none")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined)) << QStringList{}
            << -1;
        QTest::newRow("null data: none")
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null)) << QStringList{} << -1;
        QTest::newRow("data that is no list")
            << QVariant::fromValue(CannedReply::envelope(QJsonObject{{"code", "ARMED"}}))
            << QStringList{} << 200;
        // The list is looked for under "data", so a bare array fails even though it holds no bad
        // element.
        QTest::newRow("a body that is no object")
            << QVariant::fromValue(CannedReply::json(200, QJsonArray{})) << QStringList{} << 200;
        // Without "data" either: read as an empty dictionary, it would replace a good one.
        QTest::newRow("a refusal") << QVariant::fromValue(CannedReply::envelope(
                                          QJsonValue::Undefined, 404, "Not found", 404))
                                   << QStringList{} << 404;
        // The envelope's own code, 7, makes this a failure although "data" is a valid list; the
        // status reported is still that of HTTP, 200.
        QTest::newRow("a refusal inside a 200")
            << QVariant::fromValue(CannedReply::envelope(QJsonArray{}, 7, "Нет доступа"))
            << QStringList{} << 200;
        QTest::newRow("a server error")
            << QVariant::fromValue(CannedReply::text(502, "bad gateway")) << QStringList{} << 502;
    }
    void eventCodeDictionary()
    {
        QFETCH(QVariant, reply);
        QFETCH(QStringList, entries);
        QFETCH(int, failureStatus);
        ServiceDouble service;
        service.server().route("GET", kPath, [reply](const dev::ReceivedRequest&) {
            return reply.value<CannedReply>();
        });
        // Nobody signs in here: the canned route answers without looking at the caller.
        auto scope = service.start();

        const QFuture<QList<EventCodeInfo>> fetched =
            scope->read(journalRepositoryProvider).fetchEventCodeDictionary();
        // The wait succeeds for a failed fetch too; it says only that the future is finished,
        // which both branches below rely on.
        QVERIFY(await(fetched));
        // The branch comes before result(), since asking a failed future for its result throws the
        // stored exception.
        if (failureStatus < 0) {
            QCOMPARE(infoTexts(fetched.result()), entries);
        } else {
            const std::optional<HttpFailure> failure = failureOf<HttpFailure>(fetched);
            QVERIFY(failure);
            QCOMPARE(failure->status(), failureStatus);
            // Below 500 the message is the repository's own text, in place of the envelope's "Not
            // found" or "Нет доступа". For the 502 row only the status is compared.
            if (failureStatus < 500)
                QCOMPARE(failure->message(),
                         QStringLiteral("Не удалось получить справочник кодов событий"));
        }
        // Holds for the failing rows as well: a failed fetch is not repeated.
        QCOMPARE(service.requestsTo("journal/dictionary/event-codes").size(), 1);
    }

    void theDoubleServesItsDictionaryToSignedInCallersOnly()
    {
        ServiceDouble service;
        auto scope = service.start();
        JournalRepository& journal = scope->read(journalRepositoryProvider);
        // The same repository object is used before and after the sign-in, so the second fetch
        // also shows that the first failure does not stick.
        const auto anonymous = journal.fetchEventCodeDictionary();
        QVERIFY(await(anonymous));
        QVERIFY(failureOf<HttpFailure>(anonymous));

        const QString password = service.service().account(kOperator)->password;
        // This wait shows only that the sign-in ended; that it worked is shown by the fetch after
        // it, which was refused before.
        QVERIFY(await(scope->notifier(authProvider).signIn(kOperator, password, false)));
        const auto signedIn = journal.fetchEventCodeDictionary();
        QVERIFY(await(signedIn));
        // Compared with the double's own list, so the size need not be changed here when entries
        // are added; the first code, however, is fixed below.
        QCOMPARE(signedIn.result().size(), service.service().eventCodes().entries().size());
        QCOMPARE(signedIn.result().first().code, QStringLiteral("ALARM_INTRUSION"));
    }
};

ZT_TEST_MAIN(JournalRepositoryTest)
#include "JournalRepositoryTest.moc"
