/*
 * Checks how a response team travels between the service and the edit form.
 * ResponseTeam::fromJson() reads a listed team leniently, ResponseTeamForm::of() turns it into
 * editable texts, and requestBody() trims and splits those texts into the JSON that is sent. The
 * tests work on values alone, mostly as tables of rows. The last one joins the steps to show that
 * the base address survives an edit.
 */
#include "areas/company/teams/ResponseTeam.h"
#include "areas/company/teams/ResponseTeamRequest.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace zt;
using namespace zt::testing;

// Both types are carried in test data columns, which needs them known to Qt's meta-type system.
Q_DECLARE_METATYPE(ResponseTeam)
Q_DECLARE_METATYPE(ResponseTeamForm)

namespace teamreading {

// Starts from a default team, so a row names just the fields it expects to differ and still checks
// that the others kept their defaults.
ResponseTeam teamWith(const std::function<void(ResponseTeam&)>& change)
{
    ResponseTeam team;
    change(team);
    return team;
}

} // namespace teamreading

using namespace teamreading;

class ResponseTeamReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsATeam_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<ResponseTeam>("expected");

        QTest::newRow("no key is required: empty texts, no phones, disabled")
            << QByteArray("{}") << ResponseTeam{};
        // The values are given by position, in the order in which ResponseTeam takes them;
        // swapping two texts there would still compile.
        QTest::newRow("every key")
            << QByteArray(R"({"id": "g-1", "callSign": "Беркут-1", "number": "7",
                              "phones": ["+7 701", "+7 727"], "vehicle": "Lada Niva",
                              "vehicleRegistrationNumber": "001 ABC 02", "enabled": true,
                              "employeeName": "Арман", "dislocationAddress": "пр. Абая, 150"})")
            << ResponseTeam{"g-1",        "Беркут-1", "7",     {"+7 701", "+7 727"}, "Lada Niva",
                            "001 ABC 02", true,       "Арман", "пр. Абая, 150"};
        // The number 17 becomes the text "17". A lone phone text is not a list and gives no
        // phones, and the text "true" does not enable.
        QTest::newRow("a number id, a single phone text and the text true")
            << QByteArray(R"({"id": 17, "phones": "+7 701", "enabled": "true"})")
            << teamWith([](ResponseTeam& t) { t.id = "17"; });
        // Number formatting could turn 1000000 into "1e+06", which would no longer match the
        // team's id. A fraction such as 2.5 is kept.
        QTest::newRow("a large whole id is not written in exponent form")
            << QByteArray(R"({"id": 1000000, "number": 2.5})") << teamWith([](ResponseTeam& t) {
                   t.id = "1000000";
                   t.number = "2.5";
               });
        QTest::newRow("enabled 1 and null are false")
            << QByteArray(R"({"enabled": 1, "callSign": null})") << ResponseTeam{};
        // For these fields a nested value reads as empty, while inside the phones list below it is
        // written out as JSON.
        QTest::newRow("an object id and a list call sign read empty")
            << QByteArray(R"({"id": {"value": 3}, "callSign": ["x"]})") << ResponseTeam{};
        // Each element becomes one text and none is dropped, so five entries stay five.
        // 87010000000 does not fit a 32-bit int and must still come out digit for digit.
        QTest::newRow("phones keep nulls, numbers and objects in order")
            << QByteArray(R"({"phones": [null, 87010000000, {"n": 1}, "", true]})")
            << teamWith([](ResponseTeam& t) {
                   t.phones = {"null", "87010000000", "{\"n\":1}", "", "true"};
               });
        QTest::newRow("a team without a base address reads it empty")
            << QByteArray(R"({"id": "g-2", "dislocationAddress": null})")
            << teamWith([](ResponseTeam& t) { t.id = "g-2"; });
    }
    void readsATeam()
    {
        QFETCH(QByteArray, json);
        QFETCH(ResponseTeam, expected);
        QCOMPARE(ResponseTeam::fromJson(jsonObject(json)), expected);
    }

    // Outsized entries are kept whole: cutting them is the table's job.
    void outsizedEntriesAreReadWhole()
    {
        QJsonArray phones;
        // Counts from 0, so the hundredth phone ends in 99, as checked below.
        for (int i = 0; i < 100; ++i)
            phones.append(QStringLiteral("+7 701 %1").arg(i));
        const QString callSign(5000, u'Б');
        const ResponseTeam team = ResponseTeam::fromJson(
            QJsonObject{{"callSign", callSign}, {"phones", phones}, {"enabled", true}});
        QCOMPARE(team.callSign, callSign);
        QCOMPARE(team.phones.size(), 100);
        QCOMPARE(team.phones.last(), QStringLiteral("+7 701 99"));
        QVERIFY(team.enabled);
    }

    void splitsThePhones_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << "" << QStringList{};
        // Each piece is blank once trimmed, a tab included, so no phone is left.
        QTest::newRow("only commas and blanks") << " , ,,\t,  " << QStringList{};
        QTest::newRow("pieces trimmed, empties dropped")
            << " +7 701 000 , ,+7 727 111,  " << QStringList{"+7 701 000", "+7 727 111"};
        // Only a comma splits; the semicolon stays inside a single phone.
        QTest::newRow("a semicolon is no separator")
            << "+7 701; +7 702" << QStringList{"+7 701; +7 702"};
    }
    void splitsThePhones()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(splitPhones(text), expected);
    }

    void aLongPhonesTextIsSentAsSplit()
    {
        QStringList pieces;
        // A padded piece such as "+7 701 0000" has 11 characters, so n pieces joined by commas
        // have 12n - 1, and the loop ends at 834 pieces with 10007 characters.
        while (pieces.join(u',').size() < 10000)
            pieces.append(QStringLiteral("+7 701 %1").arg(pieces.size(), 4, 10, QLatin1Char('0')));
        ResponseTeamForm form;
        form.phones = pieces.join(QStringLiteral(" , "));
        const QJsonObject body = form.requestBody();
        // Comparing the whole array shows that no phone was cut, merged or reordered.
        QCOMPARE(body.value("phones").toArray(), QJsonArray::fromStringList(pieces));
    }

    void theBodyCarriesTheTrimmedTexts_data()
    {
        QTest::addColumn<ResponseTeamForm>("form");
        QTest::addColumn<QByteArray>("expected");
        // Empty fields are sent as empty texts and an empty list instead of being left out.
        QTest::newRow("an empty form sends every key, empty")
            << ResponseTeamForm{}
            << QByteArray(R"({"callSign": "", "number": "", "phones": [], "dislocationAddress": "",
                              "vehicle": "", "vehicleRegistrationNumber": ""})");
        // The form's positions differ from the team's: the address comes before the vehicle.
        // Trimming covers the newline and the tab, and the doubled comma adds no phone.
        QTest::newRow("texts trimmed, phones split")
            << ResponseTeamForm{" Беркут-9 ",      " 12\n",  "+7 701,, +7 702 ",
                                " пр. Абая, 150 ", "\tKia ", " 010 KZ 02 "}
            << QByteArray(R"({"callSign": "Беркут-9", "number": "12",
                              "phones": ["+7 701", "+7 702"], "dislocationAddress": "пр. Абая, 150",
                              "vehicle": "Kia", "vehicleRegistrationNumber": "010 KZ 02"})");
    }
    void theBodyCarriesTheTrimmedTexts()
    {
        QFETCH(ResponseTeamForm, form);
        QFETCH(QByteArray, expected);
        QCOMPARE(form.requestBody(), jsonObject(expected));
    }

    // An edit starts from what the service listed, the base address included, so that saving a
    // changed phone does not wipe the address.
    void anEditStartsFromTheListedTeam_data()
    {
        QTest::addColumn<ResponseTeam>("team");
        QTest::addColumn<ResponseTeamForm>("expected");
        // The phones are joined with a comma and a blank, which splitPhones() takes apart again
        // when the form is sent.
        QTest::newRow("with a base address")
            << ResponseTeam{"g-1",        "Беркут-1", "7",     {"+7 701", "+7 727"}, "Lada Niva",
                            "001 ABC 02", true,       "Арман", "пр. Абая, 150"}
            << ResponseTeamForm{"Беркут-1",      "7",         "+7 701, +7 727",
                                "пр. Абая, 150", "Lada Niva", "001 ABC 02"};
        QTest::newRow("without one it starts empty")
            << teamWith([](ResponseTeam& t) { t.callSign = "Сокол-2"; })
            << ResponseTeamForm{"Сокол-2", {}, {}, {}, {}, {}};
    }
    void anEditStartsFromTheListedTeam()
    {
        QFETCH(ResponseTeam, team);
        QFETCH(ResponseTeamForm, expected);
        QCOMPARE(ResponseTeamForm::of(team), expected);
        // Follows the address through the form and into the body, where an empty one stays empty.
        QCOMPARE(ResponseTeamForm::of(team).requestBody().value("dislocationAddress").toString(),
                 team.dislocationAddress);
    }
};

ZT_TEST_MAIN(ResponseTeamReadingTest)
#include "ResponseTeamReadingTest.moc"
