/*
 * Pins down the receiver settings: their JSON form in both directions, the values derived from
 * them, and the search for a running receiver that already holds the same channel. Reading is
 * lenient about missing keys, nulls and unknown enumeration names, but throws for numbers and
 * booleans of the wrong type. The derived channel key links the parts, since the conflict rows
 * depend on the same trimming and case folding that the derived value rows check. Most tests are
 * driven by tables, each row giving an input and the exact result.
 */
#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/records/RelayRecordException.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "areas/relay/validation/ChannelConflict.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using namespace std::chrono_literals;

namespace {

// Every field away from its default, so that a field the JSON form forgets shows.
ReceiverConfig everyFieldChanged()
{
    ReceiverConfig r;
    r.id = QStringLiteral("r-7");
    r.name = QStringLiteral("Пульт «Центр»");
    r.enabled = false;
    // The transport is serial, yet the TCP host, port and backup are filled in too: the JSON form
    // has to carry both sets whichever one is in use.
    r.transport = RelayTransportKind::serial;
    r.host = QStringLiteral("cms.example");
    r.port = 10001;
    r.backupHost = QStringLiteral("10.0.0.2");
    r.backupPort = 10002;
    r.serial = SerialPortSettings{QStringLiteral("COM7"), 19200, 7, 2, SerialParity::odd};
    r.protocolId = QStringLiteral("sia-dc09");
    r.receiverNumber = QStringLiteral("12");
    r.lineNumber = QStringLiteral("3");
    r.objectNumberLength = 6;
    r.waitForAck = false;
    r.ackTimeout = 25s;
    r.keepaliveEnabled = true;
    r.keepaliveInterval = 90s;
    r.keepaliveHex = QStringLiteral("06");
    r.testEnabled = false;
    r.testInterval = 240min;
    r.testObjectNumber = QStringLiteral("9999");
    r.testEventCode = 601;
    r.surgardSpaceBeforeType = false;
    r.surgardTerminator = SurgardTerminator::crlf;
    r.onlyMappedObjects = true;
    return r;
}

} // namespace

class ReceiverConfigTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void localJsonFormOfTheDefaults()
    {
        // The whole object is compared, so a key that is added, dropped or renamed fails here, as
        // does a changed default. The order of the keys does not matter to QJsonObject.
        ReceiverConfig r;
        r.id = QStringLiteral("r1");
        QCOMPARE(r.toJson(), jsonObject(R"({"id": "r1", "name": "", "enabled": true,
            "transport": "tcp", "host": "127.0.0.1", "port": 9000, "backupHost": "",
            "backupPort": 0, "serial": {"portName": "", "baudRate": 9600, "dataBits": 8,
            "stopBits": 1, "parity": "none"}, "protocolId": "surgard", "receiverNumber": "00",
            "lineNumber": "0", "objectNumberLength": 4, "waitForAck": true,
            "ackTimeoutSeconds": 10, "keepaliveEnabled": false, "keepaliveIntervalSeconds": 60,
            "keepaliveHex": "0614", "testEnabled": true, "testIntervalMinutes": 60,
            "testObjectNumber": "000", "testEventCode": 602, "onlyMappedObjects": false,
            "surgardSpaceBeforeType": true, "surgardTerminator": "dc4"})"));
    }

    void everyFieldSurvivesItsJsonForm()
    {
        // A key missing from the writer or the reader brings the field back as its default, which
        // differs from the value set here. A new field is only covered once everyFieldChanged()
        // gives it a value other than its default.
        const ReceiverConfig r = everyFieldChanged();
        QCOMPARE(ReceiverConfig::fromJson(r.toJson()), r);
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<ReceiverConfig>("expected");
        // The base for the rows below: each expected receiver is this one or a copy with just the
        // fields the row is about changed.
        ReceiverConfig onlyId;
        onlyId.id = QStringLiteral("r1");

        QTest::newRow("only an id: every other field its default")
            << QByteArray(R"({"id": "r1"})") << onlyId;
        // Null counts as a missing key, also for numbers and booleans, where any other wrong type
        // is an error.
        QTest::newRow("null reads as the default")
            << QByteArray(R"({"id": "r1", "port": null, "enabled": null, "host": null,
                "serial": null, "ackTimeoutSeconds": null})")
            << onlyId;
        // An unknown name does not throw, unlike a wrong number or boolean, so the receiver can
        // still be read.
        QTest::newRow("unknown transport and terminator fall back to tcp and dc4")
            << QByteArray(R"({"id": "r1", "transport": "udp", "surgardTerminator": "etx"})")
            << onlyId;
        // "Serial" with a capital is not "serial" and gives tcp; a number in place of a name gives
        // dc4.
        QTest::newRow("enumeration names are matched exactly")
            << QByteArray(R"({"id": "r1", "transport": "Serial", "surgardTerminator": 2})")
            << onlyId;
        QTest::newRow("a serial that is a string gives the default COM settings")
            << QByteArray(R"({"id": "r1", "serial": "COM3"})") << onlyId;
        QTest::newRow("a serial object without parity name gives none")
            << QByteArray(R"({"id": "r1", "serial": {"parity": "mark"}})") << onlyId;

        // 7.9 becomes 7, 2.99 becomes 2 and -12.7 becomes -12, where rounding down would give -13.
        // The negative port is read without an error: reading does not check the port range,
        // hasValidAddress() does.
        ReceiverConfig truncated = onlyId;
        truncated.ackTimeout = 7s;
        truncated.port = -12;
        truncated.testInterval = 2min;
        QTest::newRow("fractions are truncated towards zero")
            << QByteArray(R"({"id": "r1", "ackTimeoutSeconds": 7.9, "port": -12.7,
                "testIntervalMinutes": 2.99})")
            << truncated;

        // Text fields convert what they find, so 42 is read as "42" and true as "true", while a
        // number field rejects the string "9000".
        ReceiverConfig texts = onlyId;
        texts.host = QStringLiteral("42");
        texts.receiverNumber = QStringLiteral("true");
        QTest::newRow("texts take the text form of any value")
            << QByteArray(R"({"id": "r1", "host": 42, "receiverNumber": true})") << texts;

        ReceiverConfig serial = onlyId;
        serial.transport = RelayTransportKind::serial;
        serial.serial =
            SerialPortSettings{QStringLiteral("COM3"), 115200, 8, 1, SerialParity::even};
        // The data bits and stop bits are not in the stored object and come out as the defaults 8
        // and 1.
        QTest::newRow("serial settings, missing keys defaulted")
            << QByteArray(R"({"id": "r1", "transport": "serial",
                "serial": {"portName": "COM3", "baudRate": 115200, "parity": "even"}})")
            << serial;
    }
    void reading()
    {
        QFETCH(QByteArray, stored);
        QFETCH(ReceiverConfig, expected);
        QCOMPARE(ReceiverConfig::fromJson(jsonObject(stored)), expected);
    }

    void wrongTypesAreErrors_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("key");
        QTest::addColumn<RecordProblem>("problem");
        QTest::newRow("port as a string")
            << QByteArray(R"({"id": "r1", "port": "9000"})") << "port" << RecordProblem::notNumber;
        // There is no conversion from 1 to true.
        QTest::newRow("enabled as a number")
            << QByteArray(R"({"id": "r1", "enabled": 1})") << "enabled" << RecordProblem::notBool;
        // The exception names the inner key alone, without "serial" in front of it.
        QTest::newRow("baud rate inside serial")
            << QByteArray(R"({"id": "r1", "serial": {"baudRate": "fast"}})") << "baudRate"
            << RecordProblem::notNumber;
        QTest::newRow("a duration as a list")
            << QByteArray(R"({"id": "r1", "keepaliveIntervalSeconds": [60]})")
            << "keepaliveIntervalSeconds" << RecordProblem::notNumber;
        // 1e40 is a valid JSON number, so the problem is its size and not its type. It has to be
        // caught before the conversion, because turning a double that does not fit into an integer
        // is undefined in C++.
        QTest::newRow("a port beyond any integer")
            << QByteArray(R"({"id": "r1", "port": 1e40})") << "port" << RecordProblem::outOfRange;
    }
    void wrongTypesAreErrors()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, key);
        QFETCH(RecordProblem, problem);
        try {
            ReceiverConfig::fromJson(jsonObject(stored));
            // Reached only when fromJson() returned instead of throwing.
            QFAIL("read a receiver with a value of the wrong type");
        } catch (const RelayRecordException& failure) {
            QCOMPARE(failure.key(), key);
            QCOMPARE(failure.problem(), problem);
        }
    }

    // The remainder is cut off, not rounded: 1500 ms gives 1 second, 59999 ms gives 59 and 119 s
    // gives 1 minute. A duration finer than its unit therefore does not survive being written and
    // read back.
    void durationsAreWrittenInWholeUnits()
    {
        ReceiverConfig r;
        r.ackTimeout = 1500ms;
        r.keepaliveInterval = 59999ms;
        r.testInterval = 119s;
        const QJsonObject written = r.toJson();
        // toInteger() returns 0 for a number with a fraction, so a value written as 1.5 would fail
        // as well.
        QCOMPARE(written.value("ackTimeoutSeconds").toInteger(), 1);
        QCOMPARE(written.value("keepaliveIntervalSeconds").toInteger(), 59);
        QCOMPARE(written.value("testIntervalMinutes").toInteger(), 1);
    }

    // The change function gets a receiver it may alter freely, but the id and onlyMappedObjects of
    // the original win afterwards. Here it sets them to "other" and false, and the copy still has
    // "r-7" and true.
    void copyWithKeepsIdentityAndServerOption()
    {
        const ReceiverConfig original = everyFieldChanged();
        const ReceiverConfig copy = original.copyWith([](ReceiverConfig& r) {
            r.id = QStringLiteral("other");
            r.onlyMappedObjects = false;
            r.port = 1;
            r.name = QStringLiteral("Новое имя");
        });
        QCOMPARE(copy.id, original.id);
        QCOMPARE(copy.onlyMappedObjects, true);
        QCOMPARE(copy.port, 1);
        QCOMPARE(copy.name, QStringLiteral("Новое имя"));
        // Setting the port and the name back gives a receiver equal to the original, which shows
        // that copyWith() left every other compared field alone.
        QCOMPARE(copy.copyWith([&](ReceiverConfig& r) { r.port = original.port; })
                     .copyWith([&](ReceiverConfig& r) { r.name = original.name; }),
                 original);
    }

    void derivedValues_data()
    {
        QTest::addColumn<ReceiverConfig>("receiver");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("addressLabel");
        QTest::addColumn<QString>("channelKey");
        QTest::addColumn<bool>("validAddress");
        QTest::addColumn<bool>("backupAddress");

        // A name of blanks only counts as no name, so displayName() falls back to the address
        // label.
        ReceiverConfig defaults;
        defaults.name = QStringLiteral("   ");
        QTest::newRow("a blank name shows the address") << defaults << "127.0.0.1:9000"
                                                        << "127.0.0.1:9000"
                                                        << "tcp:127.0.0.1:9000" << true << false;

        // Three treatments of blanks meet here. The display name is trimmed, the label shows the
        // host as typed with its trailing blank, and the key is trimmed and lower-cased so that
        // different spellings of a host give the same channel.
        ReceiverConfig named = ReceiverBuilder("r").at("Example.LAN ", 9000).build();
        named.name = QStringLiteral("  Пульт-1 ");
        QTest::newRow("the key lower-cases and trims the host, the label keeps it")
            << named << "Пульт-1"
            << "Example.LAN :9000"
            << "tcp:example.lan:9000" << true << false;

        // Valid ports run from 1 to 65535. This row and the next two stand at the edges; port 1 is
        // accepted in the backup rows. The label and the key are still formed for an address that
        // is not valid.
        QTest::newRow("port 0 is no address") << ReceiverBuilder("r").at("h", 0).build() << "h:0"
                                              << "h:0"
                                              << "tcp:h:0" << false << false;
        QTest::newRow("port 65536 is no address")
            << ReceiverBuilder("r").at("h", 65536).build() << "h:65536"
            << "h:65536"
            << "tcp:h:65536" << false << false;
        QTest::newRow("port 65535 is an address")
            << ReceiverBuilder("r").at("h", 65535).build() << "h:65535"
            << "h:65535"
            << "tcp:h:65535" << true << false;
        // The host is trimmed before it is tested. The key is left with an empty host between its
        // two colons.
        QTest::newRow("a blank host is no address")
            << ReceiverBuilder("r").at("  ", 9000).build() << "  :9000"
            << "  :9000"
            << "tcp::9000" << false << false;

        // A backup address needs both a host and a port in range, here the highest one, 65535.
        ReceiverConfig backup = ReceiverBuilder("r").at("h", 1).build();
        backup.backupHost = QStringLiteral("b");
        backup.backupPort = 65535;
        QTest::newRow("backup address") << backup << "h:1"
                                        << "h:1"
                                        << "tcp:h:1" << true << true;
        // The row above holds its own copy of the receiver, so changing the variable now does not
        // alter it.
        backup.backupPort = 0;
        QTest::newRow("backup host without a port") << backup << "h:1"
                                                    << "h:1"
                                                    << "tcp:h:1" << true << false;

        // The label keeps the blanks around the port name, while the key trims it and turns it to
        // upper case, the opposite of a host. The backup host and port would make a valid address
        // for TCP but are ignored for a serial receiver.
        ReceiverConfig serial = ReceiverBuilder("r").onComPort(" com3 ").build();
        serial.backupHost = QStringLiteral("b");
        serial.backupPort = 9001;
        QTest::newRow("a COM port never has a backup address") << serial << " com3  · 9600-8-N-1"
                                                               << " com3  · 9600-8-N-1"
                                                               << "serial:COM3" << true << false;
        // The label lists baud rate, data bits, parity letter and stop bits, hence 0-8-E-2. The
        // key holds the port name alone: these settings give the same "serial:COM3" as 9600-8-N-1
        // above, so receivers on one port share a channel even when their line settings differ.
        ReceiverConfig slow = ReceiverBuilder("r").onComPort("COM3").build();
        slow.serial.baudRate = 0;
        slow.serial.parity = SerialParity::even;
        slow.serial.stopBits = 2;
        QTest::newRow("baud rate 0 is no address") << slow << "COM3 · 0-8-E-2"
                                                   << "COM3 · 0-8-E-2"
                                                   << "serial:COM3" << false << false;
        QTest::newRow("no port name is no address")
            << ReceiverBuilder("r").onComPort(" ").build() << "  · 9600-8-N-1"
            << "  · 9600-8-N-1"
            << "serial:" << false << false;
    }
    void derivedValues()
    {
        QFETCH(ReceiverConfig, receiver);
        QFETCH(QString, displayName);
        QFETCH(QString, addressLabel);
        QFETCH(QString, channelKey);
        QFETCH(bool, validAddress);
        QFETCH(bool, backupAddress);
        QCOMPARE(receiver.displayName(), displayName);
        QCOMPARE(receiver.addressLabel(), addressLabel);
        QCOMPARE(receiver.channelKey(), channelKey);
        QCOMPARE(receiver.hasValidAddress(), validAddress);
        QCOMPARE(receiver.hasBackupAddress(), backupAddress);
    }

    // Characters that are not hexadecimal digits are dropped first, and what remains is read in
    // pairs from the left. A digit without a partner at the end is left out.
    void keepaliveBytes_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("default") << "0614" << QByteArray("\x06\x14");
        QTest::newRow("blanks are dropped") << "06 14" << QByteArray("\x06\x14");
        QTest::newRow("a last single digit is ignored") << "061" << QByteArray("\x06");
        // Dropping the x leaves "014", which pairs as 01 and a lone 4. The result is the byte
        // 0x01, not 0x14.
        QTest::newRow("0x14: the x goes, the 4 stands alone") << "0x14" << QByteArray("\x01");
        QTest::newRow("either case") << "fFaA" << QByteArray("\xFF\xAA");
        // The length is given explicitly, as QByteArray("\0") would be empty.
        QTest::newRow("a zero byte is a byte") << "00" << QByteArray(1, '\0');
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("no hexadecimal digit at all") << "zz, ЖЖ" << QByteArray();
        // Unicode counts these as decimal digits, so a test such as QChar::isDigit() would let
        // them through; only the ASCII forms are accepted.
        QTest::newRow("full-width digits are not hexadecimal") << "０６" << QByteArray();
    }
    void keepaliveBytes()
    {
        QFETCH(QString, hex);
        QFETCH(QByteArray, bytes);
        ReceiverConfig r;
        r.keepaliveHex = hex;
        QCOMPARE(r.keepaliveBytes(), bytes);
    }

    // Each row is asked on behalf of a receiver "me" at "Host ", port 9000, whose key is
    // "tcp:host:9000". The answer is the display name of the holder, or no value when the channel
    // is free.
    void channelConflict_data()
    {
        QTest::addColumn<QList<ReceiverConfig>>("receivers");
        QTest::addColumn<QStringList>("busy");
        QTest::addColumn<std::optional<QString>>("holder");

        // "HOST" here, "host" below and "Host " in the question all come down to one key. Only the
        // first receiver has a name, so the answer tells which of the two was found.
        ReceiverConfig first = ReceiverBuilder("a").at("HOST", 9000).build();
        first.name = QStringLiteral("Первый");
        ReceiverConfig second = ReceiverBuilder("b").at("host", 9000).build();
        QTest::newRow("a running receiver on the same channel holds it")
            << QList{first, second} << QStringList{"a", "b"} << std::optional<QString>("Первый");
        // The same two receivers as above, but no id is busy: sharing a channel is a conflict only
        // while the other receiver runs.
        QTest::newRow("a stopped one does not")
            << QList{first, second} << QStringList{} << std::optional<QString>();
        // Both are busy and both match, so the order of the list decides, not that of the busy
        // ids. The second receiver has no name and is reported by its address.
        QTest::newRow("the first holder in list order answers")
            << QList{second, first} << QStringList{"a", "b"} << std::optional<QString>("host:9000");
        QTest::newRow("another port is another channel")
            << QList{ReceiverBuilder("a").at("host", 9001).build()} << QStringList{"a"}
            << std::optional<QString>();
        // Its channel matches and it is busy, so only the equal id keeps a running receiver from
        // conflicting with itself.
        QTest::newRow("the receiver itself is no conflict")
            << QList{ReceiverBuilder("me").at("host", 9000).build()} << QStringList{"me"}
            << std::optional<QString>();
    }
    void channelConflict()
    {
        QFETCH(QList<ReceiverConfig>, receivers);
        QFETCH(QStringList, busy);
        QFETCH(std::optional<QString>, holder);
        // The table holds a list because it is easy to write in a row; the search takes a set of
        // ids.
        const QSet<QString> busyIds(busy.begin(), busy.end());
        QCOMPARE(findChannelConflict(ReceiverBuilder("me").at("Host ", 9000).build(), receivers,
                                     busyIds),
                 holder);
    }

    void comPortNamesShareAChannelWhateverTheirCase()
    {
        const QList<ReceiverConfig> receivers{ReceiverBuilder("a").onComPort("COM3").build()};
        // The two names meet in the key "serial:COM3". The answer is the label of the holder, with
        // its own spelling "COM3", not that of the receiver asking.
        QCOMPARE(findChannelConflict(ReceiverBuilder("me").onComPort("com3").build(), receivers,
                                     {QStringLiteral("a")}),
                 std::optional<QString>("COM3 · 9600-8-N-1"));
    }
};

ZT_TEST_MAIN(ReceiverConfigTest)
#include "ReceiverConfigTest.moc"
