/*
 * Checks how a hub's status code is read and which status an arming command asks for.
 * hubStatusLabel, isHubArmed and isHubStayHome interpret the code, hubArmingTarget names the
 * status to switch to, and hubStatusIdOf finds the id of that name in the service's status list.
 * When the list lacks the name, HubStatusNotFound carries the message for the user. The functions
 * need no widget or network, so the tests call them directly.
 */
#include "areas/objects/HubArming.h"
#include "l10n/AppTexts.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtTest/QTest>

using namespace zt;
using namespace zt::testing;

// What the hub's security card reads from the status code, and which status id the arming
// sends from the hub status list.
class HubArmingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tests choose their language in the body; the reset stands here because cleanup also runs
    // after a failed check.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Matching is exact, without trimming or change of case. The target follows from one question:
    // "SECURITY_ACTIVE" leads to "SECURITY_DISABLED", and any other code in the table, even sleep,
    // partial arming or an unknown one, leads to "SECURITY_ACTIVE".
    void theCodeIsComparedExactly_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<bool>("stayHome");
        QTest::addColumn<QString>("target");
        QTest::newRow("armed") << "SECURITY_ACTIVE"
                               << "Armed" << true << false << "SECURITY_DISABLED";
        QTest::newRow("disarmed") << "SECURITY_DISABLED"
                                  << "Disarmed" << false << false << "SECURITY_ACTIVE";
        QTest::newRow("asleep") << "SLEEP_MODE"
                                << "Sleep mode" << false << false << "SECURITY_ACTIVE";
        QTest::newRow("partial") << "STAY_HOME"
                                 << "Partial arming" << false << true << "SECURITY_ACTIVE";
        // The empty code is the one case with a text of its own for "nothing known"; other unknown
        // codes are shown as they came.
        QTest::newRow("empty") << ""
                               << "No description" << false << false << "SECURITY_ACTIVE";
        // Looks like an armed state but is not the known code, so the hub counts as not armed and
        // the button arms it.
        QTest::newRow("another code as it stands, armed by the button it shows")
            << "ARMED"
            << "ARMED" << false << false << "SECURITY_ACTIVE";
        QTest::newRow("lower case is another code")
            << "security_active"
            << "security_active" << false << false << "SECURITY_ACTIVE";
        QTest::newRow("blanks are kept")
            << " SECURITY_ACTIVE "
            << " SECURITY_ACTIVE " << false << false << "SECURITY_ACTIVE";
        // An unknown code is not cut, however long, since the label has to equal it in full.
        const QString longCode(5000, u'S');
        QTest::newRow("5,000 characters")
            << longCode << longCode << false << false << "SECURITY_ACTIVE";
    }
    void theCodeIsComparedExactly()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QFETCH(bool, armed);
        QFETCH(bool, stayHome);
        QFETCH(QString, target);
        setCurrentTexts(AppTextsEn);
        QCOMPARE(hubStatusLabel(code), label);
        QCOMPARE(isHubArmed(code), armed);
        QCOMPARE(isHubStayHome(code), stayHome);
        QCOMPARE(hubArmingTarget(code), target);
    }

    // Completes the table above, which covers English. The labels stand in the order of the codes
    // in the test: active, disabled, sleep, stay home, empty.
    void theLabelsInEachLanguage_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("ru") << int(AppLocale::ru)
                            << QStringList{"Под охраной", "Снято с охраны", "Спящий режим",
                                           "Частичная охрана", "Нет описания"};
        QTest::newRow("kk") << int(AppLocale::kk)
                            << QStringList{"Күзетте", "Күзеттен алынды", "Ұйқы режимі",
                                           "Ішінара күзет", "Сипаттама жоқ"};
    }
    void theLabelsInEachLanguage()
    {
        QFETCH(int, locale);
        QFETCH(QStringList, labels);
        // Comes before the loop because a label is taken from the texts current at the moment of
        // the call.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QStringList got;
        for (const char* code :
             {"SECURITY_ACTIVE", "SECURITY_DISABLED", "SLEEP_MODE", "STAY_HOME", ""})
            got << hubStatusLabel(QString::fromLatin1(code));
        QCOMPARE(got, labels);
    }

    // The rows give the list's entries without the surrounding brackets, and jsonList turns them
    // into an array. An empty expected id means that none was found.
    void theStatusIdOfTheFirstEntryNamedSo_data()
    {
        QTest::addColumn<QByteArray>("statuses");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("id");
        QTest::newRow("a number as its digits")
            << QByteArray(R"({"id": 1, "name": "SECURITY_ACTIVE"},
                              {"id": 2, "name": "SECURITY_DISABLED"})")
            << "SECURITY_DISABLED"
            << "2";
        QTest::newRow("a text as it stands")
            << QByteArray(R"({"id": "st 1/a", "name": "SECURITY_ACTIVE"})") << "SECURITY_ACTIVE"
            << "st 1/a";
        // This is 2^53 - 1, near the end of the whole numbers a double holds exactly. The id has
        // to come out with all its digits and not in exponent form.
        QTest::newRow("a large number whole")
            << QByteArray(R"({"id": 9007199254740991, "name": "SECURITY_ACTIVE"})")
            << "SECURITY_ACTIVE"
            << "9007199254740991";
        QTest::newRow("the first of duplicates wins")
            << QByteArray(R"({"id": 7, "name": "SECURITY_ACTIVE"},
                              {"id": 8, "name": "SECURITY_ACTIVE"})")
            << "SECURITY_ACTIVE"
            << "7";
        // The search ends at the first entry with the right name. It does not go on to a later one
        // that has an id, so the result is empty and not "8".
        QTest::newRow("the first of duplicates wins even without an id")
            << QByteArray(R"({"name": "SECURITY_ACTIVE"}, {"id": 8, "name": "SECURITY_ACTIVE"})")
            << "SECURITY_ACTIVE"
            << "";
        QTest::newRow("an entry without a name is passed over")
            << QByteArray(R"({"id": 1}, {"id": 2, "name": "SECURITY_ACTIVE"})") << "SECURITY_ACTIVE"
            << "2";
        QTest::newRow("a name in another case is another status")
            << QByteArray(R"({"id": 1, "name": "security_active"})") << "SECURITY_ACTIVE"
            << "";
        QTest::newRow("no entry of the target")
            << QByteArray(R"({"id": 2, "name": "SECURITY_DISABLED"})") << "SECURITY_ACTIVE"
            << "";
        // Only numbers and texts serve as ids: null and, in the next row, an object give an empty
        // id and not some text made from them.
        QTest::newRow("a null id")
            << QByteArray(R"({"id": null, "name": "SECURITY_ACTIVE"})") << "SECURITY_ACTIVE"
            << "";
        QTest::newRow("an object for an id")
            << QByteArray(R"({"id": {"v": 1}, "name": "SECURITY_ACTIVE"})") << "SECURITY_ACTIVE"
            << "";
        QTest::newRow("an empty list") << QByteArray("") << "SECURITY_ACTIVE"
                                       << "";
    }
    void theStatusIdOfTheFirstEntryNamedSo()
    {
        QFETCH(QByteArray, statuses);
        QFETCH(QString, code);
        QFETCH(QString, id);
        QList<QJsonObject> entries;
        for (const QJsonValue& entry : jsonList(statuses))
            entries << entry.toObject();
        QCOMPARE(hubStatusIdOf(entries, code), id);
    }

    // The match stands last, behind OTHER_0 to OTHER_999, so the search must go through the whole
    // list and has no limit on its length.
    void aThousandEntriesAreLookedThrough()
    {
        QList<QJsonObject> entries;
        for (int i = 0; i < 1000; ++i)
            entries << QJsonObject{{"id", i}, {"name", QStringLiteral("OTHER_%1").arg(i)}};
        entries << QJsonObject{{"id", 1000}, {"name", "SLEEP_MODE"}};
        QCOMPARE(hubStatusIdOf(entries, "SLEEP_MODE"), "1000");
    }

    // The message is translated around the code, while the code itself stays as the service spells
    // it.
    void theMissingStatusIsNamed_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("message");
        QTest::newRow("ru") << int(AppLocale::ru) << "Статус SECURITY_ACTIVE не найден";
        QTest::newRow("kk") << int(AppLocale::kk) << "SECURITY_ACTIVE күйі табылмады";
        QTest::newRow("en") << int(AppLocale::en) << "Status SECURITY_ACTIVE not found";
    }
    void theMissingStatusIsNamed()
    {
        QFETCH(int, locale);
        QFETCH(QString, message);
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        const HubStatusNotFound failure(QStringLiteral("SECURITY_ACTIVE"));
        QCOMPARE(failure.message(), message);
        // The text meant for logs must name the status too, whichever language is set.
        QVERIFY(failure.toString().contains("SECURITY_ACTIVE"));
    }
};

ZT_TEST_MAIN(HubArmingTest)

#include "HubArmingTest.moc"
