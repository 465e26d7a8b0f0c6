/*
 * Checks the path of an object's details through the edit form: an object's JSON is parsed as a
 * device row, seeded into a form, and turned back into the body of the save request. It also
 * covers the fingerprint that tells whether the form was changed, and the lookup that finds the
 * saved object in a list. The form tolerates older keys and odd values on the way in, while the
 * body has one fixed set of keys on the way out.
 */
#include "areas/objects/ObjectInfoRequest.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/ObjectByKey.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;
using namespace zt::testing;

namespace objectinforequest {

// Goes through the device row parser instead of filling the form by hand, so the rows test parsing
// and seeding together.
ObjectInfoForm formOf(const char* raw)
{
    return seedObjectInfoForm(parseNodaDeviceRow(jsonObject(raw)));
}

// Renders one value as JSON text so that arrays and strings fit in the same column. A JSON
// document needs an array or object at its top, so other values are wrapped first: "lily" becomes
// {"v":"lily"}, then the five characters up to the colon and the closing brace are cut off.
QString compact(const QJsonValue& value)
{
    return QString::fromUtf8(value.isArray()
                                 ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(QJsonObject{{"v", value}})
                                       .toJson(QJsonDocument::Compact)
                                       .mid(5)
                                       .chopped(1));
}

} // namespace objectinforequest

using namespace objectinforequest;

class ObjectInfoRequestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKeyIsSentTrimmed()
    {
        // The object has nothing but a title, so the other keys in the body show that empty fields
        // are sent and not left out.
        const QJsonObject body = objectInfoRequestBody(formOf(R"({"title":"  Pharmacy "})"));
        const QStringList keys{"title",
                               "address",
                               "contractNumber",
                               "phoneNumber",
                               "workSchedule",
                               "postalCode",
                               "city",
                               "region",
                               "country",
                               "phoneNumbers",
                               "emails",
                               "alarmCancelWord",
                               "contractCounterparty",
                               "contractNote",
                               "contractSignDate",
                               "contractValidUntil"};
        // Both lists are sorted, so the order in which the keys are written above has no bearing.
        // The comparison works both ways: a key missing from the body fails, and so does a new one
        // not listed here.
        QStringList sent = body.keys();
        QStringList expected = keys;
        sent.sort();
        expected.sort();
        QCOMPARE(sent, expected);
        QCOMPARE(body.value("title").toString(), "Pharmacy");
        // Absent values keep their type: a text goes as an empty string, a list as an empty array.
        QCOMPARE(body.value("phoneNumber").toString(), "");
        QCOMPARE(body.value("phoneNumbers").toArray(), QJsonArray());
        QCOMPARE(body.value("contractSignDate").toString(), "");
    }

    // What the object sent under an older key goes back under the key the form saves.
    void valuesGoBackUnderTheSavedKeys_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sent");
        QTest::newRow("a code word") << R"({"codeWord":" lily "})"
                                     << "alarmCancelWord"
                                     << R"("lily")";
        QTest::newRow("an end date") << R"({"contractExpiryDate":"2026-12-31"})"
                                     << "contractValidUntil"
                                     << R"("2026-12-31")";
        // The form holds a date with a time, but the body is written with the day alone.
        QTest::newRow("an end date with a time of day goes as its day")
            << R"({"contractValidUntil":"2027-03-14T18:30:00"})"
            << "contractValidUntil"
            << R"("2027-03-14")";
        QTest::newRow("a postal code") << R"({"index":"050000"})"
                                       << "postalCode"
                                       << R"("050000")";
        QTest::newRow("one e-mail") << R"({"email":"a@b.kz"})"
                                    << "emails"
                                    << R"(["a@b.kz"])";
        // A lone phoneNumber fills the form's list of phones, and the first entry of that list is
        // what is sent as phoneNumber.
        QTest::newRow("one phone is also the first phone") << R"({"phoneNumber":"+7701"})"
                                                           << "phoneNumber"
                                                           << R"("+7701")";
        // Blank entries are left out of the list, but 123 does not move up to become the first
        // phone; phoneNumber goes blank.
        QTest::newRow("a blank first phone goes blank, the list without it")
            << R"({"phoneNumbers":["  ","123"]})"
            << "phoneNumbers"
            << R"(["123"])";
        QTest::newRow("phones as a text are no list") << R"({"phoneNumbers":"+7701"})"
                                                      << "phoneNumbers"
                                                      << "[]";
        // The number is not taken as a list, so reading goes on to the single email key.
        QTest::newRow("e-mails as a number are no list") << R"({"emails":5,"email":"x@y.kz"})"
                                                         << "emails"
                                                         << R"(["x@y.kz"])";
        // February 31 is not moved on to March: an impossible date leaves the field empty.
        QTest::newRow("a day that does not exist goes as none")
            << R"({"contractSignDate":"2024-02-31"})"
            << "contractSignDate"
            << R"("")";
        QTest::newRow("a day written day first goes as none")
            << R"({"contractSignDate":"31.02.2024"})"
            << "contractSignDate"
            << R"("")";
    }
    void valuesGoBackUnderTheSavedKeys()
    {
        QFETCH(QString, raw);
        QFETCH(QString, key);
        QFETCH(QString, sent);
        const QJsonObject body = objectInfoRequestBody(formOf(raw.toUtf8().constData()));
        QCOMPARE(compact(body.value(key)), sent);
    }

    void theFirstPhoneIsSentEvenWhenBlank()
    {
        ObjectInfoForm form;
        // The first entry is trimmed to an empty phoneNumber, while the list loses both blanks and
        // keeps "123" and the trimmed "456".
        form.phones = {"  ", "123", "", " 456 "};
        const QJsonObject body = objectInfoRequestBody(form);
        QCOMPARE(body.value("phoneNumber").toString(), "");
        QCOMPARE(body.value("phoneNumbers").toArray(), (QJsonArray{"123", "456"}));
    }

    void longFormsGoAsTyped()
    {
        ObjectInfoForm form;
        // The number is padded to three digits, so the last entry is " +7 700 199 " and must
        // arrive without its outer blanks.
        for (int i = 0; i < 200; ++i)
            form.phones.append(QStringLiteral(" +7 700 %1 ").arg(i, 3, 10, QLatin1Char('0')));
        const QString note = QString(20000, u'ж');
        // The blank in front and the line break behind must go, while the 20,000 letters between
        // them must arrive uncut. The letters are not ASCII, so characters and UTF-8 bytes differ
        // in number.
        form.contractNote = u' ' + note + u'\n';
        const QJsonObject body = objectInfoRequestBody(form);
        const QJsonArray phones = body.value("phoneNumbers").toArray();
        QCOMPARE(phones.size(), 200);
        QCOMPARE(phones.at(199).toString(), "+7 700 199");
        QCOMPARE(body.value("contractNote").toString(), note);
    }

    // The joined list is what tells a change: one empty entry joins to nothing, two to "|".
    void emptyEntriesAndTheChange_data()
    {
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<bool>("dirty");
        QTest::newRow("unchanged") << QStringList() << false;
        QTest::newRow("one empty entry") << QStringList{""} << false;
        QTest::newRow("two empty entries") << QStringList{"", ""} << true;
        QTest::newRow("a typed entry") << QStringList{"1"} << true;
    }
    void emptyEntriesAndTheChange()
    {
        QFETCH(QStringList, phones);
        QFETCH(bool, dirty);
        // An object without any keys seeds an empty phone list. The edited form is a copy of it,
        // so the phones are the one thing that can make the two differ.
        const ObjectInfoForm start = formOf("{}");
        ObjectInfoForm edited = start;
        edited.phones = phones;
        QCOMPARE(isObjectInfoDirty(edited, objectInfoFingerprint(start)), dirty);
    }

    void aDayPickedAgainOverATimeOfDayIsAChange()
    {
        const ObjectInfoForm start = formOf(R"({"contractSignDate":"2024-03-15T10:30:00"})");
        ObjectInfoForm edited = start;
        // The day is the same but the time moves from 10:30 to midnight. The fingerprint sees the
        // time, so the form counts as changed, although the body carries the day alone.
        edited.contractSignDate = QDateTime(QDate(2024, 3, 15), QTime(0, 0));
        QVERIFY(isObjectInfoDirty(edited, objectInfoFingerprint(start)));
        QCOMPARE(objectInfoRequestBody(edited).value("contractSignDate").toString(), "2024-03-15");
    }

    void theSavedObjectIsFoundAgain_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("found");
        QTest::newRow("by id") << "o-2"
                               << "o-2";
        QTest::newRow("by device id") << "dev-3"
                                      << "o-3";
        QTest::newRow("by number") << "1001"
                                   << "o-1";
        // The second and third objects have an empty number. Matching an empty key against it
        // would wrongly return o-2.
        QTest::newRow("an empty key finds none, though rows lack numbers") << ""
                                                                           << "none";
        QTest::newRow("unlisted") << "o-9"
                                  << "none";
    }
    void theSavedObjectIsFoundAgain()
    {
        QFETCH(QString, key);
        QFETCH(QString, found);
        MonitoredObject first;
        first.id = "o-1";
        first.number = "1001";
        MonitoredObject second;
        second.id = "o-2";
        MonitoredObject third;
        third.id = "o-3";
        third.techId = "dev-3";
        // One key is tried against the id, the device id and the number, and each of the three
        // objects is reachable by a different one of them.
        const std::optional<MonitoredObject> object = findObjectByKey({first, second, third}, key);
        QCOMPARE(object ? object->id : QStringLiteral("none"), found);
    }
};

ZT_TEST_MAIN(ObjectInfoRequestTest)

#include "ObjectInfoRequestTest.moc"
