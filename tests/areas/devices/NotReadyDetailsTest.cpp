/*
 * Parses refused arm commands with parseNotReadyDetails and compares the sentence describeNotReady
 * builds from them. Two tables run through sentenceOf: one varies the JSON body in English, the
 * other varies the language over a few bodies. The remaining tests call the parser directly, with
 * failures that must give no details and with a very large body. Sentences depend on the
 * process-wide current texts, which must be set before the sentence is built.
 */
#include "areas/devices/NotReadyDetails.h"
#include "api/ApiException.h"
#include "api/http/HttpFailure.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace zt;

namespace notready {

// Builds a failure that carries its response, since the status and body the parser needs are found
// there. The path is fixed because no test looks at it.
HttpFailure refusal(int status, const QByteArray& body)
{
    const HttpRequest request = HttpRequest::post(QStringLiteral("noda/n-1/arm"));
    return HttpFailure(HttpFailureKind::badResponse, QStringLiteral("refused"), request,
                       HttpResponse{status, {}, body, request});
}

// The sentence a 409 with this body gives, or "-" when it gives no details at all.
QString sentenceOf(int status, const QByteArray& body)
{
    const std::optional<NotReadyDetails> details = parseNotReadyDetails(refusal(status, body));
    return details ? describeNotReady(*details) : QStringLiteral("-");
}

} // namespace notready

using namespace notready;

// Why a device did not arm, read from its refusal and told in one sentence.
class NotReadyDetailsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after a failed row as well, so a language set by one test does not leak into the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theRefusalNamesWhatWasNotReady_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("sentence");
        // "Zone 5" only repeats its number and is dropped, and " Hall " is trimmed. Zone 2 appears
        // in both lists but is told once and keeps its name; 7 comes from "zones" alone.
        QTest::newRow("generic names dropped, zones merged and sorted")
            << 409 << QByteArray(R"({"data": {"zoneDetails": [{"zoneNum": 5, "name": "Zone 5"},
                                {"zoneNum": 2, "name": " Hall "}], "zones": [2, 7]}})")
            << "Not armed: zones 2 «Hall», 5, 7 are not ready.";
        QTest::newRow("the zone alone, singular")
            << 409 << QByteArray(R"({"data": {"zone": 3}})") << "Not armed: zone 3 is not ready.";
        // The single "zone" is a fallback: 3 is ignored because "zones" yields 4. The number may
        // also come as a string.
        QTest::newRow("zone only when no other entry")
            << 409 << QByteArray(R"({"data": {"zone": 3, "zones": ["4"]}})")
            << "Not armed: zone 4 is not ready.";
        // The number sign and the space are both optional: "ЗОНА №1" and "Zone9" are equally
        // generic.
        QTest::newRow("generic names in all three languages, any case")
            << 409 << QByteArray(R"({"data": {"zoneDetails": [{"zoneNum": 1, "name": "ЗОНА №1"},
                                {"zoneNum": 8, "name": "аймақ 8"}, {"zoneNum": 9, "name": "Zone9"}]}})")
            << "Not armed: zones 1, 8, 9 are not ready.";
        // 4 and "4" count as the same zone, so "Gate" replaces "Door".
        QTest::newRow("a later entry of the same number replaces the earlier")
            << 409 << QByteArray(R"({"data": {"zoneDetails": [{"zoneNum": 4, "name": "Door"},
                                {"zoneNum": "4", "name": "Gate"}]}})")
            << "Not armed: zone 4 «Gate» is not ready.";
        // Text, zero, negatives, a missing number and an entry that is no map are all skipped. A
        // fraction is cut, not rounded: 6.9 gives zone 6.
        QTest::newRow("numbers that are no zone skipped")
            << 409 << QByteArray(R"({"data": {"zoneDetails": [{"zoneNum": "abc", "name": "A"},
                                {"zoneNum": 0, "name": "B"}, {"zoneNum": -1, "name": "C"},
                                {"name": "D"}, "E", {"zoneNum": 6.9, "name": "F"}]}})")
            << "Not armed: zone 6 «F» is not ready.";
        // 1e20 is capped at the largest 32-bit int.
        QTest::newRow("a huge number does not overflow")
            << 409 << QByteArray(R"({"data": {"zones": [1e20]}})")
            << "Not armed: zone 2147483647 is not ready.";
        QTest::newRow("one group, by name")
            << 409 << QByteArray(R"({"data": {"partitions": [{"name": " Office "}]}})")
            << "Group «Office» was not armed.";
        // An empty name counts as none, so the number takes its place inside the quotes.
        QTest::newRow("unnamed groups by number, plural")
            << 409 << QByteArray(R"({"data": {"partitions": [{"name": "", "partitionNum": 2},
                                {"partitionNum": 3}]}})")
            << "Groups not armed: «2», «3».";
        // Singular or plural follows the entries that survive: five are sent, one is left, so the
        // sentence speaks of one group.
        QTest::newRow("groups with neither name nor number skipped")
            << 409 << QByteArray(R"({"data": {"partitions": [{}, {"name": "  "}, "Hall", null,
                                {"partitionNum": 5}]}})")
            << "Group «5» was not armed.";
        // Details do exist here, though empty, so the general sentence appears and not the "-" of
        // a refusal without details.
        QTest::newRow("only groups that say nothing")
            << 409 << QByteArray(R"({"data": {"partitions": [{}, {"name": null}]}})")
            << "The device rejected the command.";
        QTest::newRow("zone details as an object")
            << 409 << QByteArray(R"({"data": {"zoneDetails": {"zoneNum": 3, "name": "Door"}}})")
            << "The device rejected the command.";
        // The malformed "zoneDetails" does not stop "zones" from being read. There "2" and 2.7
        // both become zone 2, while "x" and -4 are skipped, which leaves a single zone.
        QTest::newRow("zone details as an object, zones beside it")
            << 409
            << QByteArray(
                   R"({"data": {"zoneDetails": {"zoneNum": 3, "name": "Door"}, "zones": ["2", 2.7, "x", -4]}})")
            << "Not armed: zone 2 is not ready.";
        QTest::newRow("partitions as an object")
            << 409 << QByteArray(R"({"data": {"partitions": {"name": "Office"}}})")
            << "The device rejected the command.";
        // "Аймақ № 2" is generic and dropped; "zone №" has no digits after the sign, so it is kept
        // as a real name.
        QTest::newRow("a name that is the word and a number sign only")
            << 409 << QByteArray(R"({"data": {"zoneDetails": [{"zoneNum": 2, "name": "Аймақ № 2"},
                                {"zoneNum": 3, "name": "zone №"}]}})")
            << "Not armed: zones 2, 3 «zone №» are not ready.";
        QTest::newRow("zones win over groups")
            << 409 << QByteArray(R"({"data": {"zone": 1, "partitions": [{"name": "Office"}]}})")
            << "Not armed: zone 1 is not ready.";
        QTest::newRow("an empty data map")
            << 409 << QByteArray(R"({"data": {}})") << "The device rejected the command.";
        QTest::newRow("data that is no map")
            << 409 << QByteArray(R"({"data": [1, 2]})") << "The device rejected the command.";
        QTest::newRow("an HTML page") << 409 << QByteArray("<html><body>busy</body></html>")
                                      << "The device rejected the command.";
        QTest::newRow("an empty body") << 409 << QByteArray() << "The device rejected the command.";
        // Same body as a row that names zone 3 under 409, so the status alone decides here.
        QTest::newRow("another status has no details")
            << 400 << QByteArray(R"({"data": {"zone": 3}})") << "-";
    }
    void theRefusalNamesWhatWasNotReady()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, sentence);
        setCurrentTexts(AppTextsEn);
        QCOMPARE(sentenceOf(status, body), sentence);
    }

    void theSentenceInEachLanguage_data()
    {
        // 0 selects Russian and any other number Kazakh.
        QTest::addColumn<int>("locale");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("sentence");
        const QByteArray oneZone = R"({"zone": 3})";
        const QByteArray zones =
            R"({"zoneDetails": [{"zoneNum": 2, "name": "Hall"}], "zones": [7]})";
        const QByteArray oneGroup = R"({"partitions": [{"name": "Office"}]})";
        const QByteArray groups = R"({"partitions": [{"name": "A"}, {"name": "B"}]})";
        QTest::newRow("ru, one zone") << 0 << oneZone << "Не встал под охрану: не готова зона 3.";
        QTest::newRow("ru, zones")
            << 0 << zones << "Не встал под охрану: не готовы зоны 2 «Hall», 7.";
        QTest::newRow("ru, one group") << 0 << oneGroup << "Группа «Office» не встала под охрану.";
        QTest::newRow("ru, groups") << 0 << groups << "Не встали под охрану группы: «A», «B».";
        QTest::newRow("ru, nothing") << 0 << QByteArray("{}") << "Прибор отклонил команду.";
        QTest::newRow("kk, one zone") << 1 << oneZone << "Күзетке қойылмады: 3 аймақ дайын емес.";
        QTest::newRow("kk, zones")
            << 1 << zones << "Күзетке қойылмады: 2 «Hall», 7 аймақтар дайын емес.";
        QTest::newRow("kk, one group") << 1 << oneGroup << "«Office» тобы күзетке қойылмады.";
        QTest::newRow("kk, groups") << 1 << groups << "Күзетке қойылмаған топтар: «A», «B».";
        QTest::newRow("kk, nothing") << 1 << QByteArray("{}") << "Құрылғы команданы қабылдамады.";
    }
    void theSentenceInEachLanguage()
    {
        QFETCH(int, locale);
        QFETCH(QByteArray, data);
        QFETCH(QString, sentence);
        setCurrentTexts(locale == 0 ? AppTextsRu : AppTextsKk);
        QCOMPARE(sentenceOf(409, "{\"data\": " + data + "}"), sentence);
    }

    void onlyTheRefusalOfTheClientCarriesDetails()
    {
        // The 409 code is not enough: this exception type gives no details, nor does a plain error
        // with "409" as its text.
        QVERIFY(!parseNotReadyDetails(ApiException(409, QStringLiteral("conflict"))));
        QVERIFY(!parseNotReadyDetails(std::runtime_error("409")));
        const HttpRequest request = HttpRequest::post(QStringLiteral("noda/n-1/arm"));
        // This is the client's own failure type, but it is built without a response, so there is
        // no status or body to read.
        QVERIFY(!parseNotReadyDetails(
            HttpFailure(HttpFailureKind::connectionError, QStringLiteral("refused"), request)));
    }

    void tenThousandZonesAndLongNamesStayPlainText()
    {
        QJsonArray details;
        // Numbers run downwards, from 10000 for the first entry to 1 for the last, so the parser
        // has to sort them. The 5000-character name goes to zone 10000 and must therefore end up
        // last.
        for (int zone = 1; zone <= 10000; ++zone)
            details.append(QJsonObject{{"zoneNum", 10001 - zone},
                                       {"name", zone == 1 ? QString(5000, u'x') : "<b>Hall</b>"}});
        const QByteArray body =
            QJsonDocument(QJsonObject{{"data", QJsonObject{{"zoneDetails", details}}}})
                .toJson(QJsonDocument::Compact);
        const std::optional<NotReadyDetails> read = parseNotReadyDetails(refusal(409, body));
        QVERIFY(read);
        // Checked before first() and last(), which need a list that is not empty.
        QCOMPARE(read->zones.size(), 10000);
        QCOMPARE(read->zones.first().number, 1);
        QCOMPARE(read->zones.last().name, QString(5000, u'x'));
        // The markup comes through letter for letter, neither stripped nor escaped by the parser.
        QCOMPARE(read->zones.first().name, QStringLiteral("<b>Hall</b>"));
    }
};

ZT_TEST_MAIN(NotReadyDetailsTest)
#include "NotReadyDetailsTest.moc"
