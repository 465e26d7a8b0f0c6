/*
 * Pins down how the JSON readers treat each kind of value, since they differ mainly in what they
 * do with blank, missing or wrongly typed members. A test puts a value into an object, lets the
 * readers loose on it and writes their results, failures included, as short texts that are
 * compared with a table row. Tolerant readers answer with an empty value or none, while strict
 * ones throw a JsonShapeFailure whose key the row names. Further tests cover reading from several
 * keys, the failure type itself and the strict number and flag readers.
 */
#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

#include <functional>

using namespace zt;

namespace json_readers_test {

// A reading as the table writes it: none, a text in «», the texts of a list in [], a count of
// elements, or the member a shape failure names.
QString written(const std::optional<QString>& text)
{
    // The guillemets keep an empty text, written «», apart from none, and make leading and
    // trailing blanks visible.
    return text ? u'«' + *text + u'»' : QStringLiteral("none");
}

QString written(const QStringList& texts)
{
    QStringList each;
    // The optional is spelled out to choose the overload for a single text.
    for (const QString& text : texts)
        each.append(written(std::optional<QString>(text)));
    // A list of " x " and "7" is written [« x »|«7»]. An empty list is [] and a list holding one
    // empty text is [«»], so the two cannot be confused.
    return u'[' + each.join(u'|') + u']';
}

// Turns a thrown shape failure into a text such as "fails: type.v", so that failing and succeeding
// readers fit in the same table column. Other exceptions are not caught here and would not pass
// for an expected failure.
QString failureOr(const std::function<QString()>& read)
{
    try {
        return read();
    } catch (const JsonShapeFailure& failure) {
        return QStringLiteral("fails: ") + failure.key();
    }
}

// The member "v" holds the value; an undefined value leaves it out.
QJsonObject holding(const QJsonValue& value)
{
    QJsonObject object;
    // A null passes this test and is stored, so a row can tell a member that is null from one that
    // is absent.
    if (!value.isUndefined())
        object.insert(QStringLiteral("v"), value);
    return object;
}

// One element of each sort the list readers tell apart: a text with blanks, an empty text, null, a
// number, a list and an object.
const QJsonArray kMixedList{" x ", "", QJsonValue::Null, 7, QJsonArray{1}, QJsonObject{{"a", 1}}};
// With objects alone, even an empty one, the objects reader has nothing to fail on.
const QJsonArray kObjectList{QJsonObject{{"a", 1}}, QJsonObject{}};

} // namespace json_readers_test

using namespace json_readers_test;

class JsonReadersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One value under "v", read by every reader. "texts" holds, in this order: text,
    // textOrNone, nonEmptyOrNone, trimmedOrNone, stringOrNone, strictStringOrNone (within
    // "type"), trimmedShownOrNone, printedOrNone, trimmedPrintedOrNone, scalarTextOrNone
    // (within "type"). "lists": texts,
    // trimmedShownTexts, textsOrJson, list (its size), objects (their count). "flags": isTrue,
    // isNotFalse.
    void everyReaderKeepsItsRule_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QString>("flags");
        // An absent or null member reads as an empty list in the tolerant readers and in the
        // strict ones alike, which is why both sizes are 0 and not failures.
        const QStringList noLists{"[]", "[]", "[]", "0", "0"};
        // A member of another kind is where they part: the first three still give an empty list,
        // but list and objects fail naming v.
        const QStringList notAList{"[]", "[]", "[]", "fails: v", "fails: v"};
        // Only text turns a missing member into an empty text; the other nine say none. The flags
        // show the two defaults: isTrue is false and isNotFalse is true when nothing was sent.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined)
                                << QStringList{"«»",   "none", "none", "none", "none",
                                               "none", "none", "none", "none", "none"}
                                << noLists << "false true";
        // A null member gives the same results as an absent one in each column.
        QTest::newRow("null") << QJsonValue(QJsonValue::Null)
                              << QStringList{"«»",   "none", "none", "none", "none",
                                             "none", "none", "none", "none", "none"}
                              << noLists << "false true";
        // Shows who lets an empty text through. nonEmptyOrNone and the readers that trim turn it
        // into none, while the strict and scalar readers accept it, as it is a text all the same.
        QTest::newRow("empty text")
            << QJsonValue("")
            << QStringList{"«»", "«»", "none", "none", "«»", "«»", "none", "«»", "none", "«»"}
            << notAList << "false true";
        // Two blanks are not empty, so nonEmptyOrNone keeps them. The trimming readers are left
        // with nothing and give none.
        QTest::newRow("blank text")
            << QJsonValue("  ") << QStringList{"«  »", "«  »", "«  »", "none", "«  »",
                                               "«  »", "none", "«  »", "none", "«  »"}
            << notAList << "false true";
        // Only the three trimming readers remove the outer blanks; the others hand the text over
        // as it was sent.
        QTest::newRow("text in blanks")
            << QJsonValue(" x ") << QStringList{"« x »", "« x »", "« x »", "«x»", "« x »",
                                                "« x »", "«x»",   "« x »", "«x»", "« x »"}
            << notAList << "false true";
        // trimmedShownOrNone treats the word null like a missing value. For the other readers it
        // is ordinary text.
        QTest::newRow("the text null")
            << QJsonValue("null") << QStringList{"«null»", "«null»", "«null»", "«null»", "«null»",
                                                 "«null»", "none",   "«null»", "«null»", "«null»"}
            << notAList << "false true";
        // The number must be written out in digits, not as 1e+06. stringOrNone passes over a
        // number quietly, while strictStringOrNone fails and names the member with the part it
        // lies within: type.v.
        QTest::newRow("whole number")
            << QJsonValue(1000000)
            << QStringList{"«1000000»",     "«1000000»", "«1000000»", "«1000000»", "none",
                           "fails: type.v", "«1000000»", "«1000000»", "«1000000»", "«1000000»"}
            << notAList << "false true";
        QTest::newRow("fraction") << QJsonValue(1.5)
                                  << QStringList{"«1.5»", "«1.5»",         "«1.5»", "«1.5»",
                                                 "none",  "fails: type.v", "«1.5»", "«1.5»",
                                                 "«1.5»", "«1.5»"}
                                  << notAList << "false true";
        // A JSON true is the only value in this table that makes isTrue answer true; the number
        // 1000000 above does not.
        QTest::newRow("true") << QJsonValue(true)
                              << QStringList{"«true»", "«true»",        "«true»", "«true»",
                                             "none",   "fails: type.v", "«true»", "«true»",
                                             "«true»", "«true»"}
                              << notAList << "true true";
        // Likewise isNotFalse turns false only for a JSON false, and not for null, an empty text
        // or a missing member.
        QTest::newRow("false") << QJsonValue(false)
                               << QStringList{"«false»", "«false»",       "«false»", "«false»",
                                              "none",    "fails: type.v", "«false»", "«false»",
                                              "«false»", "«false»"}
                               << notAList << "false false";
        // The shown form is compact JSON with quotes, the printed form has none and puts a blank
        // after each comma and colon. Trimming works on the whole text, so the blanks around x
        // inside the brackets stay. Of the lists, texts keeps « x » and «7» as they are;
        // trimmedShownTexts trims, drops the empty text and null and writes nested values as JSON;
        // textsOrJson keeps all six elements. The objects reader fails at v[0], the first element
        // that is not an object.
        QTest::newRow("list of mixed elements")
            << QJsonValue(kMixedList)
            << QStringList{"«»",
                           "«»",
                           "none",
                           "none",
                           "none",
                           "fails: type.v",
                           R"(«[" x ","",null,7,[1],{"a":1}]»)",
                           "«[ x , , null, 7, [1], {a: 1}]»",
                           "«[ x , , null, 7, [1], {a: 1}]»",
                           "fails: type.v"}
            << QStringList{"[« x »|«7»]", R"([«x»|«7»|«[1]»|«{"a":1}»])",
                           R"([« x »|«»|«null»|«7»|«[1]»|«{"a":1}»])", "6", "fails: v[0]"}
            << "false true";
        // texts skips objects altogether and gives an empty list, whereas the two readers that can
        // write JSON give one text per object, {} for the empty one.
        QTest::newRow("list of objects")
            << QJsonValue(kObjectList)
            << QStringList{"«»",
                           "«»",
                           "none",
                           "none",
                           "none",
                           "fails: type.v",
                           R"(«[{"a":1},{}]»)",
                           "«[{a: 1}, {}]»",
                           "«[{a: 1}, {}]»",
                           "fails: type.v"}
            << QStringList{"[]", R"([«{"a":1}»|«{}»])", R"([«{"a":1}»|«{}»])", "2", "2"}
            << "false true";
        // An object is not taken for a list of one: list and objects fail on v itself, without an
        // index.
        QTest::newRow("object") << QJsonValue(QJsonObject{{"a", 1}})
                                << QStringList{"«»",           "«»",       "none",
                                               "none",         "none",     "fails: type.v",
                                               R"(«{"a":1}»)", "«{a: 1}»", "«{a: 1}»",
                                               "fails: type.v"}
                                << notAList << "false true";
    }
    void everyReaderKeepsItsRule()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, lists);
        QFETCH(QString, flags);
        const QJsonObject object = holding(value);
        const QString within = QStringLiteral("type");
        // The readers must be called in the order of the texts column, because the results are
        // matched by position only.
        const QStringList readTexts{
            written(json::text(object, "v")),
            written(json::textOrNone(object, "v")),
            written(json::nonEmptyOrNone(object, "v")),
            written(json::trimmedOrNone(object, "v")),
            written(json::stringOrNone(object, "v")),
            failureOr([&] { return written(json::strictStringOrNone(object, "v", within)); }),
            written(json::trimmedShownOrNone(object, "v")),
            written(json::printedOrNone(object, "v")),
            written(json::trimmedPrintedOrNone(object, "v")),
            failureOr([&] { return written(json::scalarTextOrNone(object, "v", within)); }),
        };
        QCOMPARE(readTexts, texts);
        const QStringList readLists{
            written(json::texts(object, "v")),
            written(json::trimmedShownTexts(object, "v")),
            written(json::textsOrJson(object, "v")),
            failureOr([&] { return QString::number(json::list(object, "v").size()); }),
            failureOr([&] { return QString::number(json::objects(object, "v").size()); }),
        };
        QCOMPARE(readLists, lists);
        const QString readFlags =
            QStringLiteral("%1 %2").arg(json::isTrue(object, "v") ? "true" : "false",
                                        json::isNotFalse(object, "v") ? "true" : "false");
        QCOMPARE(readFlags, flags);
    }

    // Of several keys the first present one is read, even when it then reads empty or blank;
    // missing and null keys are passed over. Only firstTrimmedPrintedOrNone passes a blank one
    // over too.
    void ofSeveralKeysTheFirstPresentIsRead_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("textOrNone");
        QTest::addColumn<QString>("trimmedOrNone");
        QTest::addColumn<QString>("printedOrNone");
        QTest::addColumn<QString>("trimmedPrintedOrNone");
        QTest::addColumn<QString>("firstTrimmedPrintedOrNone");
        // The tests ask for a and then b. With a missing, the value of b is read under each
        // reader's own rule, so only the trimming ones remove its blanks.
        QTest::newRow("first missing") << QJsonObject{{"b", " y "}} << "« y »"
                                       << "« y »"
                                       << "«y»"
                                       << "« y »"
                                       << "«y»"
                                       << "«y»";
        // A null under a does not count as present, and the 2 under b is converted to text as it
        // would be under a single key.
        QTest::newRow("first null") << QJsonObject{{"a", QJsonValue::Null}, {"b", 2}} << "«2»"
                                    << "«2»"
                                    << "«2»"
                                    << "«2»"
                                    << "«2»"
                                    << "«2»";
        // The blank under a settles the matter for the first five readers: text returns the blank
        // and trimmedOrNone says none, though b holds a usable y. The last reader goes on and
        // finds it.
        QTest::newRow("first blank") << QJsonObject{{"a", " "}, {"b", "y"}} << "« »"
                                     << "« »"
                                     << "none"
                                     << "« »"
                                     << "none"
                                     << "«y»";
        // A key that was not asked for is not used: c is ignored, text falls back to an empty text
        // and the others to none.
        QTest::newRow("none present") << QJsonObject{{"c", "z"}} << "«»"
                                      << "none"
                                      << "none"
                                      << "none"
                                      << "none"
                                      << "none";
    }
    void ofSeveralKeysTheFirstPresentIsRead()
    {
        QFETCH(QJsonObject, object);
        QFETCH(QString, text);
        QFETCH(QString, textOrNone);
        QFETCH(QString, trimmedOrNone);
        QFETCH(QString, printedOrNone);
        QFETCH(QString, trimmedPrintedOrNone);
        QFETCH(QString, firstTrimmedPrintedOrNone);
        QCOMPARE(written(json::text(object, {"a", "b"})), text);
        QCOMPARE(written(json::textOrNone(object, {"a", "b"})), textOrNone);
        QCOMPARE(written(json::trimmedOrNone(object, {"a", "b"})), trimmedOrNone);
        QCOMPARE(written(json::printedOrNone(object, {"a", "b"})), printedOrNone);
        QCOMPARE(written(json::trimmedPrintedOrNone(object, {"a", "b"})), trimmedPrintedOrNone);
        QCOMPARE(written(json::firstTrimmedPrintedOrNone(object, {"a", "b"})),
                 firstTrimmedPrintedOrNone);
    }

    void aShapeFailureNamesTheMemberAndCarriesTheReadersMessage()
    {
        // The message is optional. Without one it is empty, and toString still ends in the colon
        // and blank that would come before it.
        const JsonShapeFailure bare(QStringLiteral("events[2]"));
        QCOMPARE(bare.key(), "events[2]");
        QCOMPARE(bare.message(), QString());
        QCOMPARE(bare.toString(), "JsonShapeFailure(events[2]): ");
        const JsonShapeFailure told(QStringLiteral("company/public-profile"),
                                    QStringLiteral("Пустой ответ"));
        QCOMPARE(told.message(), "Пустой ответ");
        QCOMPARE(told.toString(), "JsonShapeFailure(company/public-profile): Пустой ответ");
        // Separately built failures with the same contents are equal, so comparison goes by value
        // and not by identity.
        QVERIFY(bare == JsonShapeFailure(QStringLiteral("events[2]")));
        QVERIFY(!(bare == told));
    }

    // The strict number and flag readers: a number cut toward zero and held within 64 bits, a
    // flag as sent; absent and null are none; any other kind fails naming the member.
    void strictNumbersAndFlagsFailOnAnyOtherKind_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("flag");
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << "none"
                                << "none";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "none"
                              << "none";
        // A number is not read as a flag, nor a flag as a number further down: each reader accepts
        // its own kind only.
        QTest::newRow("whole") << QJsonValue(1439) << "«1439»"
                               << "fails: row.v";
        // The fraction is cut and not rounded, or 1439.9 would become 1440.
        QTest::newRow("fraction cut") << QJsonValue(1439.9) << "«1439»"
                                      << "fails: row.v";
        // Rounding down would give -2; cutting toward zero gives -1.
        QTest::newRow("negative fraction cut toward zero") << QJsonValue(-1.7) << "«-1»"
                                                           << "fails: row.v";
        // This is 2 to the power of 32, one more than an unsigned 32-bit number can hold, so a
        // narrower type on the way would lose it.
        QTest::newRow("beyond 32 bits") << QJsonValue(4294967296.0) << "«4294967296»"
                                        << "fails: row.v";
        // 1e20 is above the largest 64-bit value, 9223372036854775807, and is held at it. The
        // limit has to be applied before the conversion, since in C++ turning a double that is out
        // of range into an integer is undefined. The next row checks the lower end in the same
        // way.
        QTest::newRow("beyond 64 bits") << QJsonValue(1e20) << "«9223372036854775807»"
                                        << "fails: row.v";
        QTest::newRow("far below 64 bits") << QJsonValue(-1e20) << "«-9223372036854775808»"
                                           << "fails: row.v";
        // The strict reader does not parse texts, so "3" fails although it looks like a number;
        // the text "true" fails as a flag for the same reason.
        QTest::newRow("digits in a text") << QJsonValue("3") << "fails: row.v"
                                          << "fails: row.v";
        QTest::newRow("true") << QJsonValue(true) << "fails: row.v"
                              << "«true»";
        QTest::newRow("false") << QJsonValue(false) << "fails: row.v"
                               << "«false»";
        QTest::newRow("the text true") << QJsonValue("true") << "fails: row.v"
                                       << "fails: row.v";
        // A list is not unwrapped, even when its one element is a number that would be accepted by
        // itself.
        QTest::newRow("list") << QJsonValue(QJsonArray{1}) << "fails: row.v"
                              << "fails: row.v";
        QTest::newRow("object") << QJsonValue(QJsonObject{{"a", 1}}) << "fails: row.v"
                                << "fails: row.v";
    }

    void strictNumbersAndFlagsFailOnAnyOtherKind()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, number);
        QFETCH(QString, flag);
        const QJsonObject object = holding(value);
        const QString within = QStringLiteral("row");
        QCOMPARE(failureOr([&] {
                     const std::optional<qint64> read =
                         json::strictWholeNumberOrNone(object, "v", within);
                     // Writes the number in decimal digits so that it shares the text column with
                     // none and the failures. A 0 would still be written «0», since the test is
                     // for presence and not for the value.
                     return written(read ? std::optional(QString::number(*read)) : std::nullopt);
                 }),
                 number);
        QCOMPARE(failureOr([&] {
                     const std::optional<bool> read = json::strictFlagOrNone(object, "v", within);
                     // The outer condition asks whether a flag was sent, the inner one what it
                     // says. This keeps a false flag, written «false», apart from none.
                     return written(
                         read ? std::optional(QString::fromLatin1(*read ? "true" : "false"))
                              : std::nullopt);
                 }),
                 flag);
    }
};

ZT_TEST_MAIN(JsonReadersTest)

#include "JsonReadersTest.moc"
