/*
 * Pins down the device enumerations through data tables: the order and names of their constants,
 * the codes, labels, colours and bits attached to them, and how event bits combine into a mask. Qt
 * Test calls each _data function first and then runs the slot of the matching name once per row.
 * The first two tests turn their values into string lists, so enumerations of different types
 * share the same two columns and one comparison. The mask test keeps typed columns because its
 * input is a list of events.
 */
#include "areas/devices/EngineerDeviceApiMode.h"
#include "areas/devices/NodaNetMode.h"
#include "areas/devices/NodaRgbPreset.h"
#include "areas/devices/PollApplyState.h"
#include "areas/devices/ScheduleValidationError.h"
#include "areas/devices/SmsEvent.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

namespace {

// The width of 6 with '0' as fill keeps leading zeros: 0x00FF00 becomes "#00FF00", where an
// unpadded number would give "#FF00".
QString hexColour(quint32 rgb)
{
    // The digits come out in lower case, so toUpper is what makes them match the expected
    // "#FFEB3B" style.
    return QStringLiteral("#%1").arg(rgb, 6, 16, QChar(u'0')).toUpper();
}

} // namespace

class DeviceEnumerationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Lists are compared whole, so a missing name, an extra one and two swapped neighbours each
    // fail the row.
    void declarationOrder_data()
    {
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("NodaRgbPreset")
            << declared<NodaRgbPreset>()
            << qualified("NodaRgbPreset", {"coldWhite", "warmWhite", "amber", "green"});
        QTest::newRow("SmsEvent") << declared<SmsEvent>()
                                  << qualified("SmsEvent", {"intrusion", "fire", "trouble", "arm",
                                                            "disarm", "duress", "power", "tamper"});
        // The text is "auto" although the constant is spelt auto_, since auto is a C++ keyword.
        QTest::newRow("NodaNetMode")
            << declared<NodaNetMode>() << qualified("NodaNetMode", {"auto", "g2", "lte", "g2lte"});
        QTest::newRow("PollApplyState")
            << declared<PollApplyState>()
            << qualified("PollApplyState", {"pending", "applied", "failed"});
        QTest::newRow("ScheduleValidationError")
            << declared<ScheduleValidationError>()
            << qualified("ScheduleValidationError",
                         {"slotOutOfRange", "timeOutOfRange", "armTimeRequired", "dateRequired",
                          "daysRequired", "daysInvalid", "partitionRequired"});
        QTest::newRow("EngineerDeviceApiMode")
            << declared<EngineerDeviceApiMode>()
            << qualified("EngineerDeviceApiMode", {"hub", "noda", "virtualObject"});
    }
    void declarationOrder()
    {
        QFETCH(QStringList, actual);
        QFETCH(QStringList, expected);
        QCOMPARE(actual, expected);
    }

    // What each value carries, in declaration order of the constants.
    void carriedConstants_data()
    {
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("expected");
        // The row is named after the constant's own text. The buffer behind qPrintable lasts until
        // the end of the statement, which is enough because newRow copies the name.
        const auto preset = [](NodaRgbPreset p, const QString& code, const QString& colour) {
            QTest::newRow(qPrintable(enumText(p)))
                << QStringList{rgbPresetCode(p), hexColour(rgbPresetColour(p))}
                << QStringList{code, colour};
        };
        preset(NodaRgbPreset::coldWhite, "COLD_WHITE", "#FFFFFF");
        preset(NodaRgbPreset::warmWhite, "WARM_WHITE", "#FFEB3B");
        preset(NodaRgbPreset::amber, "AMBER", "#FF6A00");
        preset(NodaRgbPreset::green, "GREEN", "#00FF00");
        // Code and stored label agree only for AUTO; the other three rows, such as "G2" against
        // "2G", would expose the two being swapped.
        const auto mode = [](NodaNetMode m, const QString& code, const QString& label) {
            QTest::newRow(qPrintable(enumText(m)))
                << QStringList{netModeCode(m), netModeStoredLabel(m)} << QStringList{code, label};
        };
        mode(NodaNetMode::auto_, "AUTO", "AUTO");
        mode(NodaNetMode::g2, "G2", "2G");
        mode(NodaNetMode::lte, "LTE", "4G");
        mode(NodaNetMode::g2lte, "G2_LTE", "2G+LTE");
        // The bit is written as a decimal text to fit the shared string columns.
        const auto bit = [](SmsEvent e, int value) {
            QTest::newRow(qPrintable(enumText(e))) << QStringList{QString::number(smsEventBit(e))}
                                                   << QStringList{QString::number(value)};
        };
        // Bits double in declaration order, from 1 for the first event to 128 for the eighth.
        bit(SmsEvent::intrusion, 1);
        bit(SmsEvent::fire, 2);
        bit(SmsEvent::trouble, 4);
        bit(SmsEvent::arm, 8);
        bit(SmsEvent::disarm, 16);
        bit(SmsEvent::duress, 32);
        bit(SmsEvent::power, 64);
        bit(SmsEvent::tamper, 128);
    }
    void carriedConstants()
    {
        QFETCH(QStringList, actual);
        QFETCH(QStringList, expected);
        QCOMPARE(actual, expected);
    }

    void smsMask_data()
    {
        QTest::addColumn<QList<SmsEvent>>("events");
        QTest::addColumn<int>("mask");
        QTest::newRow("none") << QList<SmsEvent>{} << 0;
        // 1 + 128 = 129, the lowest and the highest bit together.
        QTest::newRow("intrusion and tamper")
            << QList<SmsEvent>{SmsEvent::intrusion, SmsEvent::tamper} << 129;
        QTest::newRow("alarms") << QList<SmsEvent>{SmsEvent::intrusion, SmsEvent::fire} << 3;
        // Bits must be joined with OR: adding them would turn two duress events into 64, which is
        // the bit of power.
        QTest::newRow("a repeated event counts once")
            << QList<SmsEvent>{SmsEvent::duress, SmsEvent::duress} << 32;
        // 1 + 2 + 4 + ... + 128 = 255. The list comes from the enumeration itself, so a ninth
        // event with its own bit would fail this row.
        QTest::newRow("all eight") << enumValues<SmsEvent>() << 255;
    }
    void smsMask()
    {
        QFETCH(QList<SmsEvent>, events);
        QFETCH(int, mask);
        QCOMPARE(smsEventMask(events), mask);
    }
};

ZT_TEST_MAIN(DeviceEnumerationsTest)
#include "DeviceEnumerationsTest.moc"
