/*
 * Pins the names and declaration order of several relay enumerations, and the labels, bytes and
 * letters derived from their values. A function ending in _data fills a table, and Qt Test then
 * runs the test function of the same name once per row. QFETCH finds a column by its name, so that
 * name must match the addColumn call, and the values streamed into a row must follow the order and
 * types of the columns. The transport labels have two cases and are checked without a table.
 */
#include "areas/relay/api/RelayConfigFailure.h"
#include "areas/relay/model/RelayTransportKind.h"
#include "areas/relay/model/SerialParity.h"
#include "areas/relay/model/SurgardTerminator.h"
#include "areas/relay/protocols/ReplyKind.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

class RelayEnumerationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The receiver editor offers the last three in this order, and stores them by name.
    void declarationOrder_data()
    {
        // Both sides are string lists, so different enumeration types share one table. The
        // comparison is ordered: the right names in another order fail the row.
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ReplyKind")
            << declared<ReplyKind>() << qualified("ReplyKind", {"ack", "nak", "unknown"});
        QTest::newRow("RelayConfigFailure")
            << declared<RelayConfigFailure>()
            << qualified("RelayConfigFailure", {"notRegistered", "forbidden", "unavailable"});
        QTest::newRow("RelayTransportKind")
            << declared<RelayTransportKind>() << qualified("RelayTransportKind", {"tcp", "serial"});
        QTest::newRow("SerialParity")
            << declared<SerialParity>() << qualified("SerialParity", {"none", "even", "odd"});
        QTest::newRow("SurgardTerminator")
            << declared<SurgardTerminator>()
            << qualified("SurgardTerminator", {"dc4", "cr", "crlf", "none"});
    }
    void declarationOrder()
    {
        QFETCH(QStringList, actual);
        QFETCH(QStringList, expected);
        QCOMPARE(actual, expected);
    }

    void terminators_data()
    {
        QTest::addColumn<SurgardTerminator>("terminator");
        // The label is optional so that having no label stays distinct from having an empty one.
        QTest::addColumn<std::optional<QString>>("label");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("dc4") << SurgardTerminator::dc4 << std::optional<QString>("0x14 (DC4)")
                             << QByteArray("\x14");
        QTest::newRow("cr") << SurgardTerminator::cr << std::optional<QString>("CR (0x0D)")
                            << QByteArray("\x0D");
        QTest::newRow("crlf") << SurgardTerminator::crlf << std::optional<QString>("CR+LF")
                              << QByteArray("\x0D\x0A");
        // With no terminator there is nothing to show and nothing to send: the label is absent and
        // the byte array is empty.
        QTest::newRow("none has neither")
            << SurgardTerminator::none << std::optional<QString>() << QByteArray();
    }
    void terminators()
    {
        QFETCH(SurgardTerminator, terminator);
        QFETCH(std::optional<QString>, label);
        QFETCH(QByteArray, bytes);
        QCOMPARE(terminatorLabel(terminator), label);
        QCOMPARE(terminatorBytes(terminator), bytes);
    }

    void parityCodes_data()
    {
        QTest::addColumn<SerialParity>("parity");
        QTest::addColumn<QString>("code");
        // Qt Test stores a streamed string literal as a QString, which is why the column is
        // declared with that type.
        QTest::newRow("none") << SerialParity::none << "N";
        QTest::newRow("even") << SerialParity::even << "E";
        QTest::newRow("odd") << SerialParity::odd << "O";
    }
    void parityCodes()
    {
        QFETCH(SerialParity, parity);
        QFETCH(QString, code);
        QCOMPARE(parityCode(parity), code);
    }

    void transportLabels()
    {
        QCOMPARE(transportLabel(RelayTransportKind::tcp), std::optional<QString>("TCP/IP"));
        // The label for serial must be absent, not an empty string, since an optional holding an
        // empty string would fail here.
        QVERIFY(!transportLabel(RelayTransportKind::serial));
    }
};

ZT_TEST_MAIN(RelayEnumerationsTest)
#include "RelayEnumerationsTest.moc"
