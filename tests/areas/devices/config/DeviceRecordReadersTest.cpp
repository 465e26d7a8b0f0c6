/*
 * Checks how loosely typed JSON from a device record is turned into numbers, texts, flags and
 * partition lists. Each test is a pair of slots: the one ending in _data fills a table, and its
 * namesake runs once per row and fetches the columns by name. Rows hold JSON as raw bytes, which
 * record() parses into an object and value() into a single JSON value. Rows share no state, so an
 * expected result follows from its own row alone.
 */
#include "areas/devices/config/DeviceRecordReaders.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>

using namespace zt;
using namespace Qt::Literals::StringLiterals;

namespace device_record_readers_test {

// JSON that does not parse, or whose top level is not an object, comes back as an empty object
// instead of an error. A typing mistake in a row therefore looks like a record without keys.
QJsonObject record(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Wraps the fragment as member "v" so that a bare null, 0.5 or text can go through record() too:
// 0.5 is parsed as {"v":0.5} and read back. A malformed fragment ends up Undefined, which is not
// the same as JSON null.
QJsonValue value(const char* json)
{
    return record((QByteArray(R"({"v":)") + json + '}').constData()).value("v");
}

} // namespace device_record_readers_test

using namespace device_record_readers_test;

using OptionalInt = std::optional<int>;
using PartitionNames = QMap<int, QString>;

class DeviceRecordReadersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty OptionalInt means that no zone key held a usable number. A key that is present but
    // unusable does not end the search, it only hands over to the next key.
    void zoneNumbers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<OptionalInt>("number");
        QTest::newRow("integer") << QByteArray(R"({"zoneNum":5})") << OptionalInt(5);
        QTest::newRow("fraction truncated") << QByteArray(R"({"zoneNum":5.9})") << OptionalInt(5);
        QTest::newRow("integer text") << QByteArray(R"({"zoneNum":"7"})") << OptionalInt(7);
        // A JSON number loses its fraction, but a text has to be a whole number: 5.9 gives 5,
        // while "5.0" is refused and id supplies 3.
        QTest::newRow("fraction text skipped to the next key")
            << QByteArray(R"({"zoneNum":"5.0","id":3})") << OptionalInt(3);
        QTest::newRow("word skipped") << QByteArray(R"({"zoneNum":"abc"})") << OptionalInt();
        // 1e20 is far outside int, where a plain cast would be undefined in C++, so the result is
        // held at INT_MAX.
        QTest::newRow("huge saturates")
            << QByteArray(R"({"zoneNum":1e20})") << OptionalInt(INT_MAX);
        QTest::newRow("negative kept") << QByteArray(R"({"number":-2})") << OptionalInt(-2);
        QTest::newRow("null passed over")
            << QByteArray(R"({"zoneNum":null,"num":"4"})") << OptionalInt(4);
        // zoneId wins although id is written first: the order belongs to the reader, not to the
        // record.
        QTest::newRow("order of keys") << QByteArray(R"({"id":9,"zoneId":8})") << OptionalInt(8);
        QTest::newRow("flag is no number") << QByteArray(R"({"zoneNum":true})") << OptionalInt();
        QTest::newRow("text with a leading zero")
            << QByteArray(R"({"zoneNum":"03"})") << OptionalInt(3);
        QTest::newRow("negative text") << QByteArray(R"({"zoneNum":"-4"})") << OptionalInt(-4);
        QTest::newRow("blank text passed over")
            << QByteArray(R"({"zoneNum":"   ","number":6})") << OptionalInt(6);
        QTest::newRow("text with blanks around")
            << QByteArray(R"({"zoneNum":" 7 "})") << OptionalInt(7);
        // Inside the raw string \t and \n are still two characters each; the JSON parser turns
        // them into the tab and the line break that get trimmed.
        QTest::newRow("text with a tab and a line break around")
            << QByteArray(R"({"zoneNum":"\t-2\n","id":9})") << OptionalInt(-2);
        QTest::newRow("blank inside is no number, the next key is read")
            << QByteArray(R"({"zoneNum":"1 2","id":9})") << OptionalInt(9);
        QTest::newRow("missing") << QByteArray(R"({"name":"Hall"})") << OptionalInt();
        // The mode picks the set of keys, so a group row read as a zone gives nothing rather than
        // the number of its partition.
        QTest::newRow("partition key is not a zone key")
            << QByteArray(R"({"partitionNum":2})") << OptionalInt();
    }
    void zoneNumbers()
    {
        QFETCH(QByteArray, json);
        QFETCH(OptionalInt, number);
        QCOMPARE(recordNumber(record(json.constData()), DeviceConfigMode::zones), number);
    }

    // The partition a group row arms: the first of its six keys that holds a whole number.
    void partitionNumbers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<OptionalInt>("number");
        QTest::newRow("partitionNum") << QByteArray(R"({"partitionNum":2})") << OptionalInt(2);
        QTest::newRow("text") << QByteArray(R"({"partitionNumber":"3"})") << OptionalInt(3);
        QTest::newRow("fraction truncated")
            << QByteArray(R"({"partitionId":4.7})") << OptionalInt(4);
        QTest::newRow("word passed over to a later key")
            << QByteArray(R"({"partitionNum":"two","num":5})") << OptionalInt(5);
        // The keys are written in reverse, and partitionId still wins with 6 over num, number and
        // id.
        QTest::newRow("the keys in their order")
            << QByteArray(R"({"id":9,"number":8,"num":7,"partitionId":6})") << OptionalInt(6);
        QTest::newRow("id last") << QByteArray(R"({"id":"11"})") << OptionalInt(11);
        QTest::newRow("missing") << QByteArray(R"({"name":"Office"})") << OptionalInt();
        QTest::newRow("a zone key is not a partition key")
            << QByteArray(R"({"zoneNum":2})") << OptionalInt();
    }
    void partitionNumbers()
    {
        QFETCH(QByteArray, json);
        QFETCH(OptionalInt, number);
        QCOMPARE(recordNumber(record(json.constData()), DeviceConfigMode::partitions), number);
    }

    void firstTextSkipsBlanksAndKeepsTheText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        // Blankness is judged on the trimmed text, but the text is returned as written: "  " is
        // skipped and " Hall " keeps its blanks.
        QTest::newRow("first non-blank, untrimmed")
            << QByteArray(R"({"name":"  ","title":" Hall "})") << u" Hall "_s;
        QTest::newRow("number") << QByteArray(R"({"title":12})") << u"12"_s;
        // QString treats null and empty as equal in comparisons, so this row accepts either.
        QTest::newRow("none") << QByteArray(R"({"name":null})") << QString();
    }
    void firstTextSkipsBlanksAndKeepsTheText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        QCOMPARE(firstTextOf(record(json.constData()), {"name"_L1, "title"_L1}), text);
    }

    // From "true" to "text 1" the fallback is the opposite of the result, so a parser that merely
    // returned its fallback would fail there. Null and an unknown word are the rows that do give
    // the fallback.
    void flexibleBool_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("result");
        QTest::newRow("null gives the fallback") << QByteArray("null") << true << true;
        QTest::newRow("true") << QByteArray("true") << false << true;
        QTest::newRow("zero") << QByteArray("0") << true << false;
        // Anything but zero is true; 0.5 must not be truncated to 0 first.
        QTest::newRow("fraction") << QByteArray("0.5") << false << true;
        QTest::newRow("Yes with blanks") << QByteArray(R"(" Yes ")") << false << true;
        QTest::newRow("NO") << QByteArray(R"("NO")") << true << false;
        QTest::newRow("text 1") << QByteArray(R"("1")") << false << true;
        QTest::newRow("other text") << QByteArray(R"("maybe")") << true << true;
        QTest::newRow("list") << QByteArray("[1]") << false << false;
    }
    void flexibleBool()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, fallback);
        QFETCH(bool, result);
        QCOMPARE(parseFlexibleBool(value(json.constData()), fallback), result);
    }

    void enabledRecords_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing said") << QByteArray("{}") << true;
        QTest::newRow("false") << QByteArray(R"({"enabled":false})") << false;
        QTest::newRow("zero") << QByteArray(R"({"enabled":0})") << false;
        // This reader is stricter than parseFlexibleBool, which takes "Yes" as true. The two
        // cannot be swapped without changing which records count as enabled.
        QTest::newRow("text yes is disabled") << QByteArray(R"({"enabled":"yes"})") << false;
        QTest::newRow("text TRUE") << QByteArray(R"({"enabled":" TRUE "})") << true;
        // Null counts as a missing key, so active decides.
        QTest::newRow("null passes to active")
            << QByteArray(R"({"enabled":null,"active":false})") << false;
        QTest::newRow("isActive last") << QByteArray(R"({"isActive":"0"})") << false;
        QTest::newRow("a map counts as enabled") << QByteArray(R"({"enabled":{}})") << true;
    }
    void enabledRecords()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, enabled);
        QCOMPARE(isRecordEnabled(record(json.constData())), enabled);
    }

    // An empty map of names means no filter; a filled one keeps only the numbers that are among
    // its keys.
    void partitionLists_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<PartitionNames>("known");
        QTest::addColumn<QList<int>>("numbers");
        const PartitionNames none;
        QTest::newRow("not a list") << QByteArray(R"("1,2")") << none << QList<int>();
        QTest::newRow("sorted without duplicates")
            << QByteArray(R"([3,"1",3,2])") << none << QList<int>{1, 2, 3};
        QTest::newRow("texts with blanks around read as their numbers")
            << QByteArray(R"([" 2 ","\t3",2])") << none << QList<int>{2, 3};
        // A fraction is dropped here, whereas recordNumber truncates it: 1.5 does not become
        // partition 1.
        QTest::newRow("words, fractions, nulls dropped")
            << QByteArray(R"(["x",1.5,null,{},4])") << none << QList<int>{4};
        QTest::newRow("zero and 99 are numbers like any other without names")
            << QByteArray(R"([99,0,null,"2",2])") << none << QList<int>{0, 2, 99};
        QTest::newRow("zero and 99 are dropped when the names do not know them")
            << QByteArray(R"([99,0,1])") << PartitionNames{{1, u"Hall"_s}} << QList<int>{1};
        // Membership goes by key, not by name: 5 stays although its name is null, and 2 is dropped
        // because it has no entry.
        QTest::newRow("only known ones")
            << QByteArray("[1,2,5]") << PartitionNames{{1, u"Hall"_s}, {5, QString()}}
            << QList<int>{1, 5};
    }
    void partitionLists()
    {
        QFETCH(QByteArray, json);
        // The alias keeps the comma of QMap<int, QString> out of the macro, where the preprocessor
        // would split it into two arguments.
        QFETCH(PartitionNames, known);
        QFETCH(QList<int>, numbers);
        QCOMPARE(parsePartitionList(value(json.constData()), known), numbers);
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same translation unit.
ZT_TEST_MAIN(DeviceRecordReadersTest)
#include "DeviceRecordReadersTest.moc"
