/*
 * Checks how values print in the project's text form: single values and containers through
 * textValue, named fields through TextForm, and enumerations by name. The table's rows print their
 * value while the table is being built, so values of unlike types can share one test that compares
 * two strings.
 */
#include "base/TextForm.h"
#include "base/Enumeration.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

namespace zt {
// Numbering goes on from an explicit value, so fourth is 6. The underscore at the end of second_
// is not part of its printed name.
ZT_ENUM(Sample, first, second_, third = 5, fourth)
} // namespace zt

using namespace zt;
using namespace zt::testing;

class TextFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesPrintInTheirTextForm_data()
    {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text unquoted") << textValue(QString("a b")) << "a b";
        QTest::newRow("absent") << textValue(std::optional<QString>()) << "null";
        QTest::newRow("flag") << textValue(false) << "false";
        QTest::newRow("whole number") << textValue(-42) << "-42";
        QTest::newRow("whole real keeps a decimal") << textValue(1.0) << "1.0";
        QTest::newRow("shortest real") << textValue(43.2567) << "43.2567";
        // The sum is not exactly 0.3 as a double, and the text has to show the digits that tell it
        // from 0.3.
        QTest::newRow("tiny real") << textValue(0.1 + 0.2) << "0.30000000000000004";
        QTest::newRow("list") << textValue(QStringList{"a", "b"}) << "[a, b]";
        QTest::newRow("empty list") << textValue(QStringList{}) << "[]";
        QTest::newRow("enumeration") << textValue(Sample::second_) << "Sample.second";
        // A whole number inside JSON prints as 1, while a C++ double of the same value prints as
        // 1.0.
        QTest::newRow("nested json")
            << textValue(jsonObject(R"({"a": [1, 2.5, null], "b": {"c": true}})"))
            << "{a: [1, 2.5, null], b: {c: true}}";
        // The length is given explicitly, and each byte prints as two hex digits.
        QTest::newRow("bytes") << textValue(QByteArray("\x06\x14", 2)) << "06 14";
        QTest::newRow("no bytes") << textValue(QByteArray()) << "";
        QTest::newRow("duration") << textValue(std::chrono::seconds(10)) << "10000 ms";
        // A QSet has no fixed order, so the text is sorted to be repeatable. Capitals come first
        // because the comparison goes by character code.
        QTest::newRow("set, sorted") << textValue(QSet<QString>{"b", "a", "B"}) << "[B, a, b]";
        // Sorted as finished lines, "h1#2: Y" would come before "h1: X", since # is lower than the
        // colon. Sorted by key, h1 comes first as the shorter of the two.
        QTest::newRow("hash map, sorted by key rather than by line")
            << textValue(QHash<QString, QString>{{"h1#2", "Y"}, {"h1", "X"}}) << "{h1: X, h1#2: Y}";
        QTest::newRow("map keyed by an enumeration")
            << textValue(QMap<Sample, double>{{Sample::fourth, 2}, {Sample::first, 0.5}})
            << "{Sample.first: 0.5, Sample.fourth: 2.0}";
        QTest::newRow("absent list") << textValue(std::optional<QList<int>>()) << "null";
        QTest::newRow("list of maps")
            << textValue(QList<QMap<QString, int>>{{{"a", 1}}, {}}) << "[{a: 1}, {}]";
    }
    void valuesPrintInTheirTextForm()
    {
        QFETCH(QString, printed);
        QFETCH(QString, expected);
        QCOMPARE(printed, expected);
    }

    void textFormJoinsFieldsAndMasksSecrets()
    {
        // secret() takes only the field's name, so the value cannot reach the text. The expected
        // text uses kSecretMask and holds whatever the mask is.
        const QString form = TextForm("LoginRequest")
                                 .field("username", QString("op@example.test"))
                                 .secret("password")
                                 .str();
        QCOMPARE(form,
                 QString("LoginRequest(username: op@example.test, password: %1)").arg(kSecretMask));
        QCOMPARE(TextForm("Empty").str(), QString("Empty()"));
    }

    void enumerationsKeepOrderNamesAndExplicitIndexes()
    {
        QCOMPARE(enumValues<Sample>(),
                 (QList<Sample>{Sample::first, Sample::second_, Sample::third, Sample::fourth}));
        QCOMPARE(enumIndex(Sample::third), 5);
        QCOMPARE(enumIndex(Sample::fourth), 6);
        QCOMPARE(enumName(Sample::second_), QString("second"));
        // Reading goes by the printed name, so the spelling used in the code, second_, finds
        // nothing.
        QCOMPARE(enumFromName<Sample>(u"fourth"), Sample::fourth);
        QCOMPARE(enumFromName<Sample>(u"second_"), std::nullopt);
    }
};

ZT_TEST_MAIN(TextFormTest)
#include "TextFormTest.moc"
