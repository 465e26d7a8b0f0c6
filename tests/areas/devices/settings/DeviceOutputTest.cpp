/*
 * Checks how loosely typed JSON becomes DeviceOutput records. The tests climb from a single
 * integer, through one record, to a whole list, and end with the questions a record answers about
 * its type. An integer that can't be read becomes 0, while a wrong kind in a text, flag or list
 * key throws JsonShapeFailure with the name of that key. Records are compared whole, so a field
 * that changed by accident fails a test as surely as a wrong value does.
 */
#include "areas/devices/settings/DeviceOutput.h"
#include "api/envelope/JsonShapeFailure.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <climits>

using namespace zt;
using namespace zt::testing;

// Reading the outputs list: integers leniently, the typed keys strictly, the list bare or under
// "data", sorted by number.
class DeviceOutputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void integersReadLeniently_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("read");
        QTest::newRow("a whole number") << QJsonValue(250) << 250;
        QTest::newRow("a fraction truncated") << QJsonValue(250.9) << 250;
        // Cut towards zero: rounding down would give -3.
        QTest::newRow("a negative fraction truncated") << QJsonValue(-2.7) << -2;
        QTest::newRow("a text") << QJsonValue("2") << 2;
        // Blanks around the number and a leading plus are accepted in a text.
        QTest::newRow("a text with blanks and a sign") << QJsonValue("  +12 ") << 12;
        QTest::newRow("a negative text") << QJsonValue("-4") << -4;
        QTest::newRow("hexadecimal") << QJsonValue("0x1F") << 31;
        // The sign stands before the prefix, and prefix and digits may be in either case: 0xFF is
        // 15 * 16 + 15 = 255, then negated.
        QTest::newRow("hexadecimal in capitals with a sign") << QJsonValue(" -0XfF") << -255;
        QTest::newRow("a word") << QJsonValue("abc") << 0;
        // A text with a fraction isn't cut as a number is: 2.5 inside quotes reads 0, while the
        // number 250.9 above reads 250.
        QTest::newRow("a fraction in a text") << QJsonValue("2.5") << 0;
        QTest::newRow("a bare 0x") << QJsonValue("0x") << 0;
        QTest::newRow("empty") << QJsonValue("") << 0;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 0;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << 0;
        // A flag isn't taken as 1; it reads 0 like other kinds that hold no number.
        QTest::newRow("a flag") << QJsonValue(true) << 0;
        QTest::newRow("a list") << QJsonValue(QJsonArray{1}) << 0;
        // Converting a double beyond int's range is undefined in C++, so the limit has to be
        // applied before the conversion.
        QTest::newRow("beyond the range saturates") << QJsonValue(1e20) << INT_MAX;
        QTest::newRow("below the range saturates") << QJsonValue(-1e20) << INT_MIN;
        // This one is too long even for 64 bits, so the reader must saturate when the parse itself
        // overflows, and not only when a parsed value exceeds int.
        QTest::newRow("a long text saturates") << QJsonValue("99999999999999999999999") << INT_MAX;
        QTest::newRow("a long negative text saturates")
            << QJsonValue("-99999999999999999999999") << INT_MIN;
        // This value fits in 64 bits but not in int. Keeping just its low 32 bits would read -1
        // instead of the maximum.
        QTest::newRow("a long hexadecimal saturates") << QJsonValue("0xFFFFFFFFFFFF") << INT_MAX;
        // One more than INT_MAX, the first value that has to saturate.
        QTest::newRow("just past the range") << QJsonValue("2147483648") << INT_MAX;
    }
    void integersReadLeniently()
    {
        QFETCH(QJsonValue, value);
        QFETCH(int, read);
        // Each value is read twice, here by the helper alone and below as delayS of a record, so
        // that the field is shown to follow the same rules.
        QCOMPARE(readOutputInt(value), read);
        QJsonObject record{{"outputNum", 1}};
        // For the absent row the key is left out, which makes the record take the path of a
        // missing field.
        if (!value.isUndefined())
            record.insert("delayS", value);
        QCOMPARE(readDeviceOutput(record).delayS, read);
    }

    void aRecordReadsEveryField()
    {
        // The values mix kinds on purpose of the rules: outputNum is a text, pulseMs has a
        // fraction to cut, and delayS is a word that reads 0. The keys pattern and groupsMask
        // leave no trace in the compared record.
        const DeviceOutput output = readDeviceOutput(
            jsonObject(R"({"outputNum": "2", "type": "ZAP", "src": 2, "sid": 12, "ev": 9,
                "inverted": true, "pulseMs": 250.9, "mode": 6, "delayS": "abc", "timeS": 30,
                "options": 7, "restore": true, "behavior": 3, "partitions": [1, "2", null],
                "pattern": "x", "groupsMask": 5})"));
        DeviceOutput expected;
        expected.outputNum = 2;
        expected.type = "ZAP";
        expected.src = 2;
        expected.sid = 12;
        expected.ev = 9;
        expected.inverted = true;
        expected.pulseMs = 250;
        expected.mode = 6;
        expected.delayS = 0;
        expected.timeS = 30;
        expected.options = 7;
        expected.restore = true;
        expected.behavior = 3;
        // The elements follow the lenient integer rules too. The null becomes a 0 in its place and
        // isn't dropped, so the list keeps its length.
        expected.partitions = {1, 2, 0};
        QCOMPARE(output, expected);
        // Absent and null keys take their defaults.
        const DeviceOutput bare =
            readDeviceOutput(jsonObject(R"({"type": null, "inverted": null, "partitions": null})"));
        QCOMPARE(bare, DeviceOutput{});
        // Stated apart because the comparison above would hold whatever the default type was.
        QCOMPARE(bare.type, QString("PCN"));
    }

    // A wrong JSON kind in a typed key fails the record and with it the whole list.
    void aWrongKindFailsTheList_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("type a number") << "type" << QJsonValue(3);
        QTest::newRow("type a list") << "type" << QJsonValue(QJsonArray{"LAMP"});
        // The kind of "pattern" is checked even though the key adds nothing to the record compared
        // in aRecordReadsEveryField().
        QTest::newRow("pattern a flag") << "pattern" << QJsonValue(true);
        // Flags are strict here: neither the numbers 0 and 1 nor the text "true" stands in for a
        // JSON boolean.
        QTest::newRow("inverted a number") << "inverted" << QJsonValue(1);
        QTest::newRow("inverted a text") << "inverted" << QJsonValue("true");
        QTest::newRow("restore a number") << "restore" << QJsonValue(0);
        QTest::newRow("partitions a number") << "partitions" << QJsonValue(3);
        QTest::newRow("partitions an object") << "partitions" << QJsonValue(QJsonObject{});
    }
    void aWrongKindFailsTheList()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonObject bad{{"outputNum", 4}};
        bad.insert(key, value);
        // A good record comes first, to show that the records read before the bad one aren't
        // returned as a partial list.
        const QJsonArray list{QJsonObject{{"outputNum", 1}}, bad};
        try {
            readOutputList(list);
            // Reached only when nothing was thrown. Without it a reader that accepted the bad
            // record would pass in silence.
            QFAIL("the list read");
        } catch (const JsonShapeFailure& failure) {
            QCOMPARE(failure.key(), key);
        }
    }

    // Ints of the wrong kind are no fault: every integer field given a list or a flag reads 0.
    void integerFieldsOfAnyKindRead_data()
    {
        QTest::addColumn<QString>("key");
        // An integer field added to the record needs its key in this list to be covered.
        for (const char* key : {"outputNum", "src", "sid", "ev", "pulseMs", "mode", "delayS",
                                "timeS", "options", "behavior"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void integerFieldsOfAnyKindRead()
    {
        QFETCH(QString, key);
        for (const QJsonValue& odd :
             {QJsonValue(QJsonArray{1}), QJsonValue(QJsonObject{{"a", 1}}), QJsonValue(false)}) {
            QJsonObject record;
            record.insert(key, odd);
            // The odd field must read 0, which is also its default, and no other field may move.
            QCOMPARE(readDeviceOutput(record), DeviceOutput{});
        }
    }

    void theListIsFoundAndSorted_data()
    {
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<QList<int>>("numbers");
        // The 7 and the "x" are skipped without failing the list, so five elements give three
        // records. Output 0 is an ordinary number and sorts first.
        const QJsonArray list{QJsonObject{{"outputNum", 3}}, QJsonObject{{"outputNum", 0}}, 7, "x",
                              QJsonObject{{"outputNum", 1}}};
        QTest::newRow("bare") << QJsonValue(list) << QList<int>{0, 1, 3};
        QTest::newRow("under data")
            << QJsonValue(QJsonObject{{"data", list}}) << QList<int>{0, 1, 3};
        // A "data" of the wrong kind gives an empty list and no failure, unlike a wrong kind
        // inside a record.
        QTest::newRow("data an object")
            << QJsonValue(QJsonObject{{"data", QJsonObject{}}}) << QList<int>{};
        QTest::newRow("data a text") << QJsonValue(QJsonObject{{"data", "none"}}) << QList<int>{};
        QTest::newRow("an object without data")
            << QJsonValue(QJsonObject{{"items", list}}) << QList<int>{};
        QTest::newRow("nothing") << QJsonValue(QJsonValue::Undefined) << QList<int>{};
        QTest::newRow("two with one number keep their order")
            << QJsonValue(QJsonArray{QJsonObject{{"outputNum", 2}, {"ev", 1}},
                                     QJsonObject{{"outputNum", 1}},
                                     QJsonObject{{"outputNum", 2}, {"ev", 2}}})
            << QList<int>{1, 2, 2};
    }
    void theListIsFoundAndSorted()
    {
        QFETCH(QJsonValue, body);
        QFETCH(QList<int>, numbers);
        QList<int> read;
        const QList<DeviceOutput> outputs = readOutputList(body);
        for (const DeviceOutput& output : outputs)
            read.append(output.outputNum);
        QCOMPARE(read, numbers);
        // The numbers alone can't show that the sort is stable, since both records are number 2.
        // Their ev values tell which of them came first in the input.
        if (numbers == QList<int>{1, 2, 2}) {
            QCOMPARE(outputs.at(1).ev, 1);
            QCOMPARE(outputs.at(2).ev, 2);
        }
    }

    void sixtyFourOutputsRead()
    {
        QJsonArray list;
        // Filled from 63 down to 0, the exact reverse of the expected order, so an unsorted result
        // would fail at both ends.
        for (int n = 63; n >= 0; --n)
            list.append(QJsonObject{{"outputNum", n}});
        const QList<DeviceOutput> outputs = readOutputList(list);
        // Checked before first() and last(), which need a list that isn't empty.
        QCOMPARE(outputs.size(), 64);
        QCOMPARE(outputs.first().outputNum, 0);
        QCOMPARE(outputs.last().outputNum, 63);
    }

    // The kinds are told by exact type, letter case included.
    void kindsByExactType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("lampOrSiren");
        QTest::addColumn<bool>("opv");
        QTest::newRow("ZAP") << "ZAP" << true << false << false;
        QTest::newRow("zap") << "zap" << false << false << false;
        QTest::newRow("LAMP") << "LAMP" << false << true << false;
        QTest::newRow("SIREN") << "SIREN" << false << true << false;
        QTest::newRow("Siren") << "Siren" << false << false << false;
        QTest::newRow("OPV") << "OPV" << false << false << true;
        // Types aren't trimmed before the comparison, so one trailing blank makes the output none
        // of the three kinds.
        QTest::newRow("OPV with a blank") << "OPV " << false << false << false;
        // The default type belongs to none of the three kinds.
        QTest::newRow("PCN") << "PCN" << false << false << false;
    }
    void kindsByExactType()
    {
        QFETCH(QString, type);
        QFETCH(bool, start);
        QFETCH(bool, lampOrSiren);
        QFETCH(bool, opv);
        // The rest of the record stays at its defaults, so the answers below rest on the type
        // alone.
        DeviceOutput output;
        output.type = type;
        QCOMPARE(output.isStart(), start);
        QCOMPARE(output.isLampOrSiren(), lampOrSiren);
        QCOMPARE(output.isOpv(), opv);
    }
};

ZT_TEST_MAIN(DeviceOutputTest)
#include "DeviceOutputTest.moc"
