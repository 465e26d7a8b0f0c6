/*
 * Feeds small JSON texts to the parsers for objects, list pages and monitoring requests, and
 * checks what comes out when keys are missing, null, empty or of the wrong type. Most tests are
 * table driven: a _data slot fills the rows, and Qt Test runs the slot of the same name once per
 * row, where QFETCH picks the columns up by name. Several fields are often joined into one text so
 * that a single comparison covers them together. The last tests leave JSON and check the category
 * queries, filter groups and merged counts of the list. Tests share no state, so their order does
 * not matter.
 */
#include "api/envelope/JsonShapeFailure.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "areas/objects/MonitoringRequest.h"
#include "areas/objects/ObjectFilters.h"
#include "areas/objects/ObjectInfoForm.h"
#include "areas/objects/ObjectListPage.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <climits>

using namespace zt;
using namespace zt::testing;

namespace {

// Takes a C string, so rows held as QString are passed through toUtf8(). That temporary lives
// until the end of the calling expression, which is long enough because the parsed object is
// returned by value.
MonitoredObject hubWith(const char* raw)
{
    return parseHubObjectRow(jsonObject(raw));
}

// Twelve significant digits in 'g' format drop trailing zeros and binary noise, so 43.0 prints as
// "43" and 76.95 as "76.95". A missing value prints as "none", which keeps it apart from a real
// coordinate of 0.
QString coordinateText(const std::optional<double>& value)
{
    return value ? QString::number(*value, 'g', 12) : QStringLiteral("none");
}

// Flattens each group to "title:code,code" with the English title. The order of groups and of the
// codes inside them is kept, so a reordering fails the comparison too.
QStringList codesOf(const QList<ObjectFilterGroup>& groups)
{
    QStringList codes;
    for (const ObjectFilterGroup& group : groups) {
        QStringList line;
        for (const ObjectFilterEntry& entry : group.entries)
            line.append(entry.code);
        codes.append((group.title ? group.title->in(AppLocale::en) : QStringLiteral("-")) + u':' +
                     line.join(u','));
    }
    return codes;
}

} // namespace

class ObjectListReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The read column holds the contract end, the alarm word and the postal code, joined by bars
    // in that order. Each getter has two keys: contractValidUntil before contractExpiryDate,
    // alarmCancelWord before codeWord, and postalCode before index.
    void rawGettersTakeTheFirstPresentKey_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("read");
        QTest::newRow("fallback keys")
            << R"({"contractExpiryDate":"2030-01-01","codeWord":"lily","index":"050000"})"
            << "2030-01-01|lily|050000";
        // Presence decides, not content: an empty string ends the search, so three empty fields
        // leave just the two bars.
        QTest::newRow("an empty first key wins over the fallback")
            << R"({"contractValidUntil":"","contractExpiryDate":"2030","alarmCancelWord":"",)"
               R"("codeWord":"x","postalCode":"","index":"1"})"
            << "||";
        // Null counts as absent, unlike an empty string. The fallbacks here are numbers and are
        // turned into text, 7 into "7" and 50000 into "50000" without a fraction or exponent.
        QTest::newRow("null first keys fall back")
            << R"({"contractValidUntil":null,"contractExpiryDate":"2030","alarmCancelWord":null,)"
               R"("codeWord":7,"postalCode":null,"index":50000})"
            << "2030|7|50000";
    }
    void rawGettersTakeTheFirstPresentKey()
    {
        QFETCH(QString, raw);
        QFETCH(QString, read);
        const MonitoredObject object = hubWith(raw.toUtf8());
        QCOMPARE(QStringList(
                     {object.contractValidUntil(), object.alarmCancelWord(), object.postalCode()})
                     .join(u'|'),
                 read);
    }

    // Each kind of contact has a list key and a single-value key. The rows fix which of the two is
    // used and which elements survive.
    void phonesAndMailsFollowTheListRule_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<QStringList>("emails");
        // A list that is present but empty means there are no contacts, so the single values
        // beside it are not consulted.
        QTest::newRow("an empty list wins over the single value")
            << R"({"emails":[],"email":"a@b.kz","phoneNumbers":[],"phoneNumber":"+7"})"
            << QStringList{} << QStringList{};
        QTest::newRow("no list: the single value") << R"({"email":"a@b.kz","phoneNumber":"+7701"})"
                                                   << QStringList{"+7701"} << QStringList{"a@b.kz"};
        // Of four elements two remain: the empty text and the null go, the number 7702 becomes
        // text, and " +7701 " keeps its blanks. A plain text under the list key emails is not
        // taken as an address.
        QTest::newRow("empty texts dropped, none trimmed")
            << R"({"phoneNumbers":[""," +7701 ",7702,null],"emails":"a@b.kz"})"
            << QStringList{" +7701 ", "7702"} << QStringList{};
        // An empty or null single value gives an empty list, not a list with one empty text in it.
        QTest::newRow("nothing") << R"({"email":"","phoneNumber":null})" << QStringList{}
                                 << QStringList{};
    }
    void phonesAndMailsFollowTheListRule()
    {
        QFETCH(QString, raw);
        QFETCH(QStringList, phones);
        QFETCH(QStringList, emails);
        const MonitoredObject object = hubWith(raw.toUtf8());
        QCOMPARE(object.phoneNumbers(), phones);
        QCOMPARE(object.emails(), emails);
    }

    void coordinatesAreNumbersOrNumericText_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::newRow("numbers") << R"({"latitude":43,"longitude":76.95})"
                                 << "43"
                                 << "76.95";
        // Blanks around a numeric text are tolerated here, although the phone numbers above keep
        // theirs.
        QTest::newRow("texts") << R"({"latitude":"43.25","longitude":" -76.9 "})"
                               << "43.25"
                               << "-76.9";
        // The decimal separator is a point whatever the locale. "43,25" gives no value at all
        // rather than 43.
        QTest::newRow("a decimal comma and a word") << R"({"latitude":"43,25","longitude":"east"})"
                                                    << "none"
                                                    << "none";
        // A JSON flag is not a number: true must not turn into a longitude of 1.
        QTest::newRow("absent, null, a flag, infinity")
            << R"({"latitude":null,"longitude":true,"x":"inf"})"
            << "none"
            << "none";
        QTest::newRow("spelt infinity") << R"({"latitude":"inf","longitude":"nan"})"
                                        << "none"
                                        << "none";
    }
    void coordinatesAreNumbersOrNumericText()
    {
        QFETCH(QString, raw);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        const MonitoredObject object = hubWith(raw.toUtf8());
        QCOMPARE(coordinateText(object.latitude()), latitude);
        QCOMPARE(coordinateText(object.longitude()), longitude);
    }

    // Seeds the edit form from a parsed object, then uses the fingerprint of the form to tell
    // whether anything in it was edited.
    void theInformationFormStartsFromTheObject()
    {
        const MonitoredObject object =
            hubWith(R"({"facilityName":"Аптека","address":"Абая 1","contractNumber":"C-7",)"
                    R"("postalCode":"050000","city":"Алматы","region":"","country":"KZ",)"
                    R"("phoneNumbers":["+7701","+7702"],"email":"a@b.kz","codeWord":"lily",)"
                    R"("workSchedule":"9-18","contractSignDate":"2024-05-01",)"
                    R"("contractValidUntil":"01.05.2025","contractCounterparty":"ТОО",)"
                    R"("contractNote":"note"})");
        const ObjectInfoForm form = seedObjectInfoForm(object);
        QCOMPARE(form.phones, (QStringList{"+7701", "+7702"}));
        QCOMPARE(form.emails, QStringList{"a@b.kz"});
        QVERIFY(form.contractSignDate.has_value());
        // A date written day.month.year is no date, and no error.
        QVERIFY(!form.contractValidUntil.has_value());
        const QString sep(QChar(0x241F));
        // Fifteen fields in a fixed order that differs from the JSON: the contract number C-7
        // comes eleventh. Lists are joined by bars inside their field, and a date without a time
        // reads as midnight. The empty region and the unread end date still hold their places, so
        // later fields do not shift.
        QCOMPARE(
            objectInfoFingerprint(form),
            QStringList({"Аптека", "Абая 1", "050000", "Алматы", "", "KZ", "+7701|+7702", "a@b.kz",
                         "lily", "9-18", "C-7", "2024-05-01T00:00:00.000", "", "ТОО", "note"})
                .join(sep));

        // The dialog has changes exactly when the fingerprint differs.
        ObjectInfoForm edited = form;
        QCOMPARE(objectInfoFingerprint(edited), objectInfoFingerprint(form));
        edited.phones.removeLast();
        QVERIFY(objectInfoFingerprint(edited) != objectInfoFingerprint(form));
        // Starts again from the seeded form. Otherwise the phone removed above would already make
        // the fingerprints differ, and the check on the date would prove nothing.
        edited = form;
        edited.contractSignDate.reset();
        QVERIFY(objectInfoFingerprint(edited) != objectInfoFingerprint(form));
    }

    // A text of blanks and a text that is no date both leave the optional empty, so neither is
    // seeded as an invalid date.
    void blankDatesAreNoDates()
    {
        const ObjectInfoForm form =
            seedObjectInfoForm(hubWith(R"({"contractSignDate":"   ","contractValidUntil":"x"})"));
        QVERIFY(!form.contractSignDate);
        QVERIFY(!form.contractValidUntil);
    }

    // The value column is spliced into the JSON as it stands. Rows with inner quotes therefore
    // become JSON texts, and the others become JSON numbers.
    void countersSaturateRatherThanWrap_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("read");
        // Converting a double outside the int range is undefined in C++, so the value has to be
        // clamped before the cast. Here 1e12 is far above 2147483647 and stops there.
        QTest::newRow("beyond the range") << "1e12" << INT_MAX;
        QTest::newRow("far below") << "-1e12" << INT_MIN;
        // The fraction is cut toward zero, giving -3 and not -4.
        QTest::newRow("a negative fraction") << "-3.9" << -3;
        // Too long even for a 64-bit integer, so a plain integer conversion would fail. The
        // expected result is still the upper bound, not 0.
        QTest::newRow("a long numeric text") << R"("99999999999999999999999")" << INT_MAX;
        QTest::newRow("a negative text") << R"("-12")" << -12;
        // A text has to be a whole number. "12.5" reads as 0 and is not cut to 12, whereas a JSON
        // number does lose its fraction.
        QTest::newRow("a fraction text") << R"("12.5")" << 0;
    }
    void countersSaturateRatherThanWrap()
    {
        QFETCH(QString, value);
        QFETCH(int, read);
        const ObjectListPage page =
            parseObjectListPage(jsonObject((R"({"totalElements":)" + value + R"(,"totalPages":)" +
                                            value + R"(,"page":)" + value + "}")
                                               .toUtf8()),
                                50);
        QCOMPARE(page.totalElements, read);
        QCOMPARE(page.totalPage, read);
        QCOMPARE(page.page, read);
        // A count is read only when it is a number, by the same saturating rule.
        const ObjectListPage counted =
            parseObjectListPage(jsonObject((R"({"counts":{"ALL":)" + value +
                                            R"(},"monitoringRequests":{"removal":)" + value + "}}")
                                               .toUtf8()),
                                50);
        // A quoted count is left out of the map rather than stored as 0. This holds even for
        // "-12", which the page counters above do read.
        if (value.startsWith(u'"')) {
            QVERIFY(counted.counts.isEmpty());
        } else {
            QCOMPARE(counted.counts.value("ALL"), read);
            // The short key removal in the JSON is stored under the category code REQUEST_REMOVAL,
            // the same code that the filter groups use.
            QCOMPARE(counted.requestCounts.value("REQUEST_REMOVAL"), read);
        }
    }

    // Of seven elements two survive. Null, 1 and "x" are not objects, one row has no object key,
    // and one has an array there. The first good row has no rowType and is kept all the same.
    void badElementsAreSkippedInOrder()
    {
        const ObjectListPage page = parseObjectListPage(
            jsonObject(R"({"items":[null,1,{"object":{"id":"a"}},"x",{"rowType":"HUB"},)"
                       R"({"object":[]},{"rowType":"NODA_DEVICE","object":{"id":"b"}}]})"),
            50);
        QStringList ids;
        for (const MonitoredObject& row : page.items)
            ids.append(row.id);
        QCOMPARE(ids, (QStringList{"a", "b"}));
    }

    // The read column joins id, hub id, title and date, so a field that is missing shows as
    // nothing between its bars.
    void requestsAreReadWithTheirHub_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("read");
        QTest::newRow("own hub id") << R"({"id":1,"hubId":"h-1","objectTitle":"Дом",)"
                                       R"("dateOfRequest":"2026-12-01T10:00:00"})"
                                    << "1|h-1|Дом|2026-12-01T10:00:00";
        // A null hubId counts as absent, and the search moves on to the hub record.
        QTest::newRow("the hub record's id")
            << R"({"id":"r-2","hubId":null,"hubResponse":{"id":"h-9"}})"
            << "r-2|h-9||";
        // Inside the hub record hubId goes before id, so h-8 is taken and h-9 is passed over.
        QTest::newRow("the hub record's hubId first")
            << R"({"id":"r-3","hubResponse":{"hubId":"h-8","id":"h-9"},"objectTitle":null})"
            << "r-3|h-8||";
        // Numeric ids become text without a fraction: 7.0 reads as "7", which keeps it equal to
        // the same id sent as a text.
        QTest::newRow("ids as numbers") << R"({"id":12,"hubId":7.0})"
                                        << "12|7||";
        // A value of the wrong type reads empty but still ends the search. The array under hubId
        // is not null, so h-5 from the hub record is not used.
        QTest::newRow("ids as objects read empty")
            << R"({"id":{"v":"r-4"},"hubId":["h-4"],"hubResponse":{"id":"h-5"}})"
            << "|||";
        QTest::newRow("nothing") << R"({})"
                                 << "|||";
    }
    void requestsAreReadWithTheirHub()
    {
        QFETCH(QString, request);
        QFETCH(QString, read);
        const MonitoringRequest parsed = parseMonitoringRequest(jsonObject(request.toUtf8()));
        QCOMPARE(QStringList({parsed.id, parsed.hubId, parsed.objectTitle, parsed.dateOfRequest})
                     .join(u'|'),
                 read);
    }

    // Stricter than the object list, which skips elements it cannot read: here one bad element
    // makes the whole page throw.
    void aRequestPageKeepsItsObjectsAndTheAskedPage()
    {
        // A request that is not an object cannot be decided: the page fails, naming it.
        QVERIFY_THROWS_EXCEPTION(
            JsonShapeFailure,
            parseMonitoringRequestPage(jsonObject(R"({"data":[{"id":"a"},3,{"id":"b"}]})"), 0));
        // Without a page key the page number passed by the caller, 4, is kept. The text "true" is
        // not a JSON flag, so hasNext stays false.
        const MonitoringRequestPage page = parseMonitoringRequestPage(
            jsonObject(R"({"data":[{"id":"a"},{"id":"b"}],"hasNext":"true"})"), 4);
        QCOMPARE(page.items.size(), 2);
        QCOMPARE(page.page, 4);
        QVERIFY(!page.hasNext);
        QCOMPARE(page.totalPage, 0);
        // A page number in the answer wins over the asked one, even when it comes as a text: "2"
        // replaces 0.
        const MonitoringRequestPage numbered = parseMonitoringRequestPage(
            jsonObject(R"({"page":"2","hasNext":true,"totalPage":3})"), 0);
        QCOMPARE(numbered.page, 2);
        QVERIFY(numbered.hasNext);
        QCOMPARE(numbered.totalPage, 3);
        // Texts where numbers belong: a text of digits is read, any other text is none.
        QCOMPARE(parseMonitoringRequestPage(jsonObject(R"({"totalPage":"3"})"), 0).totalPage, 3);
        QCOMPARE(parseMonitoringRequestPage(jsonObject(R"({"totalPage":"three"})"), 0).totalPage,
                 0);
    }

    void eachRequestCategoryAsksForItsSourceAndType_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("type");
        QTest::newRow("installers") << "REQUEST_INSTALLERS"
                                    << "ENGINEER"
                                    << "REQUEST_MONITORING";
        QTest::newRow("users") << "REQUEST_USERS"
                               << "END_USER"
                               << "REQUEST_MONITORING";
        // Removal and deletion requests are told apart by type alone, so their source is empty.
        QTest::newRow("removal") << "REQUEST_REMOVAL"
                                 << ""
                                 << "REMOVE_MONITORING";
        QTest::newRow("deletion") << "REQUEST_DELETION"
                                  << ""
                                  << "PENDING_DELETION";
        // A code that is no request category falls back to the same query as the installers'
        // requests.
        QTest::newRow("anything else") << "ALL"
                                       << "ENGINEER"
                                       << "REQUEST_MONITORING";
    }
    void eachRequestCategoryAsksForItsSourceAndType()
    {
        QFETCH(QString, category);
        QFETCH(QString, source);
        QFETCH(QString, type);
        QCOMPARE(requestCategoryQuery(category), (RequestCategoryQuery{source, type}));
    }

    // The account kind travels through the table as an int and is cast back to the enum in the
    // test. The first three groups are shared by the ordinary and personal rows.
    void eachAccountGetsItsFilterGroups_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("groups");
        const QStringList objects{"-:ALL", "Security:ARMED,DISARMED,HAS_ALARM,SLEEP",
                                  "Categories:OFFLINE,HAS_FAULT,NO_CONTRACT"};
        QTest::newRow("ordinary")
            << int(ObjectsAccountKind::ordinary)
            << (objects + QStringList{"Monitoring requests:REQUEST_INSTALLERS,REQUEST_USERS,"
                                      "REQUEST_REMOVAL,REQUEST_DELETION"});
        QTest::newRow("personal") << int(ObjectsAccountKind::personal) << objects;
        // One untitled group with three codes: no arming states, no NO_CONTRACT and no request
        // categories.
        QTest::newRow("installer-only")
            << int(ObjectsAccountKind::installerOnly) << QStringList{"-:ALL,OFFLINE,HAS_FAULT"};
    }
    void eachAccountGetsItsFilterGroups()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, groups);
        QCOMPARE(codesOf(objectFilterGroups(ObjectsAccountKind(kind))), groups);
    }

    // The result is the union of both maps. REQUEST_USERS is in both, and the 2 of the second map
    // replaces the 1 of the first. A count of 0 stays as an entry and is not dropped.
    void requestCountsWinAClash()
    {
        QCOMPARE(mergedFilterCounts({{"ALL", 3}, {"REQUEST_USERS", 1}},
                                    {{"REQUEST_USERS", 2}, {"REQUEST_REMOVAL", 0}}),
                 (QMap<QString, int>{{"ALL", 3}, {"REQUEST_USERS", 2}, {"REQUEST_REMOVAL", 0}}));
        QVERIFY(isRequestCategory("REQUEST_DELETION"));
        // Codes are matched with their exact case.
        QVERIFY(!isRequestCategory("request_users"));
        QVERIFY(!isRequestCategory("ALL"));
    }
};

ZT_TEST_MAIN(ObjectListReadingTest)

#include "ObjectListReadingTest.moc"
