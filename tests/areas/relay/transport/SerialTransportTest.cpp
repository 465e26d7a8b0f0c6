/*
 * Runs SerialTransport against two kinds of port. A pseudo-terminal pair lets the kernel apply the
 * settings and carry real bytes, while a scripted backend forces short writes and failing reads or
 * closes. Each transport here is built on a FakeTime, so the port is polled when a test advances
 * the clock and not while real time passes. The count of repeating timers shows whether polling is
 * running: one after a good open, none after a failed open or a close. Failures come back inside
 * futures, and transportFailureOf turns them into an optional that the tests inspect.
 */
#include "areas/relay/transport/SerialTransport.h"
#include "TransportFailure.h"
#include "areas/relay/transport/RelayTransportException.h"
#include "areas/relay/transport/SerialDevice.h"
#include "areas/relay/transport/TermiosSerialBackend.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include <QtTest/QSignalSpy>

#include <cstdlib>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

using namespace zt;
using namespace zt::testing;

namespace serialtransporttest {

// A pseudo-terminal pair: the transport opens the slave by name as it would a COM port, the
// test plays the receiver on the master. A second descriptor on the slave lets the test see
// its settings and wait for bytes without taking them.
struct PtyPair
{
    // -1 marks a descriptor that is not open, both for ready() and for the destructor.
    int master = -1;
    int probe = -1;
    QString slaveName;

    PtyPair()
    {
        // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal, and
        // O_NONBLOCK keeps a read on an empty master from hanging the test. The slave can be
        // opened only after grantpt and unlockpt, hence the order here.
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        // On failure the name stays empty and probe stays -1, so ready() is false. Tests check it
        // before they use the pair.
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            return;
        // ptsname returns a pointer to a static buffer that a later call may overwrite, so the
        // name is copied into a QString.
        slaveName = QString::fromLocal8Bit(::ptsname(master));
        probe = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_NONBLOCK);
    }
    ~PtyPair()
    {
        if (probe >= 0)
            ::close(probe);
        // A test that closes the master itself must leave -1 here, or the same descriptor number
        // would be closed a second time.
        if (master >= 0)
            ::close(master);
    }
    bool ready() const { return master >= 0 && probe >= 0; }

    // Waits, at most a second, until the kernel has passed count bytes to the slave side.
    bool slaveHolds(int count) const
    {
        // The bound comes from 1000 turns that each sleep for at most 1 ms in poll.
        for (int turn = 0; turn < 1000; ++turn) {
            int waiting = 0;
            // FIONREAD reports how many bytes are queued without taking them, so they are still
            // there for the transport to read.
            if (::ioctl(probe, FIONREAD, &waiting) == 0 && waiting >= count)
                return true;
            pollfd readable{probe, POLLIN, 0};
            ::poll(&readable, 1, 1);
        }
        return false;
    }
    // Collects output until count bytes have come or 1000 turns of up to 1 ms have passed. It
    // returns whatever it has, so a shortfall shows up as a failed comparison in the caller.
    QByteArray readMaster(int count) const
    {
        QByteArray got;
        for (int turn = 0; turn < 1000 && got.size() < count; ++turn) {
            pollfd readable{master, POLLIN, 0};
            if (::poll(&readable, 1, 1) > 0) {
                char buffer[256];
                const ssize_t n = ::read(master, buffer, sizeof(buffer));
                // A failed or empty read adds nothing, and the loop tries again until its turns
                // run out.
                if (n > 0)
                    got.append(buffer, qsizetype(n));
            }
        }
        return got;
    }
};

// The defaults give 9600-8-N-1. The scripted tests use this helper too, with a name that is never
// opened as a real device.
SerialPortSettings ptySettings(const QString& name, int baud = 9600, int bits = 8,
                               SerialParity parity = SerialParity::none, int stopBits = 1)
{
    SerialPortSettings settings;
    settings.portName = name;
    settings.baudRate = baud;
    settings.dataBits = bits;
    settings.parity = parity;
    settings.stopBits = stopBits;
    return settings;
}

// A port whose driver takes only so many bytes, and whose reads or close can fail.
struct ScriptedSerial : SerialBackend
{
    // 1 << 20 is 1,048,576 bytes, far more than a test writes, so writes go through whole unless a
    // test lowers it.
    int accepts = 1 << 20;
    bool readsFail = false;
    bool closeFails = false;

    struct Device : SerialDevice
    {
        // A reference and not a copy, so a flag that a test flips after open takes effect on the
        // device's next call. The script must therefore outlive the transport, which is why tests
        // declare it first.
        ScriptedSerial& script;
        explicit Device(ScriptedSerial& s) : script(s) {}
        int inputWaiting() override
        {
            if (script.readsFail)
                throw SerialDeviceError(QStringLiteral("Input/output error"));
            // Nothing is ever waiting, so a healthy scripted port stays idle through a poll.
            return 0;
        }
        QByteArray readNonBlocking(int) override { return {}; }
        int writeNonBlocking(const QByteArray& bytes) override
        {
            // With accepts at 8, a write of 12 bytes returns min(12, 8) = 8, a short write, while
            // a write of 8 returns 8 and is whole.
            return std::min(int(bytes.size()), script.accepts);
        }
        void close() override
        {
            if (script.closeFails)
                throw SerialDeviceError(QStringLiteral("Bad file descriptor"));
        }
    };

    std::unique_ptr<SerialDevice> open(const SerialPortSettings&) override
    {
        return std::make_unique<Device>(*this);
    }
};

} // namespace serialtransporttest

using namespace serialtransporttest;

// Qt Test finds the private slots by name and feeds a test from the slot of the same name ending
// in _data. A Q_OBJECT class defined in a .cpp needs the .moc include at the end of the file.
class SerialTransportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so a language chosen by one row does not leak into
    // the next.
    void init() { setCurrentTexts(AppTextsEn); }

    void thePortTakesTheReceiversSettings_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("bits");
        QTest::addColumn<SerialParity>("parity");
        QTest::addColumn<int>("stopBits");
        QTest::addColumn<speed_t>("speed");
        QTest::addColumn<tcflag_t>("size");
        // The casts are needed because a value's type must match its column's type exactly, and
        // the B and CS macros are plain integers.
        QTest::newRow("9600-8-N-1")
            << 9600 << 8 << SerialParity::none << 1 << speed_t(B9600) << tcflag_t(CS8);
        QTest::newRow("19200-7-E-2")
            << 19200 << 7 << SerialParity::even << 2 << speed_t(B19200) << tcflag_t(CS7);
        QTest::newRow("115200-8-O-1")
            << 115200 << 8 << SerialParity::odd << 1 << speed_t(B115200) << tcflag_t(CS8);
    }
    void thePortTakesTheReceiversSettings()
    {
        QFETCH(int, baud);
        QFETCH(int, bits);
        QFETCH(SerialParity, parity);
        QFETCH(int, stopBits);
        QFETCH(speed_t, speed);
        QFETCH(tcflag_t, size);
        PtyPair pty;
        QVERIFY(pty.ready());
        FakeTime time;
        SerialTransport transport(ptySettings(pty.slaveName, baud, bits, parity, stopBits), time);
        QVERIFY(!transportFailureOf(transport.open()));

        termios mode{};
        // Terminal settings belong to the device and not to a descriptor, so the probe reads back
        // what the transport set through its own descriptor.
        QCOMPARE(::tcgetattr(pty.probe, &mode), 0);
        QCOMPARE(::cfgetospeed(&mode), speed);
        QCOMPARE(::cfgetispeed(&mode), speed);
        QCOMPARE(bool(mode.c_cflag & CSTOPB), stopBits == 2);
        // A pseudo-terminal always keeps 8 bits without parity: the mode set on it shows them.
        termios wanted{};
        // Starting from a zeroed struct means that the bits found below were put there by
        // setTermiosMode.
        setTermiosMode(wanted, transport.settings());
        // The size is a field of several bits, so it is masked with CSIZE and compared whole.
        QCOMPARE(wanted.c_cflag & CSIZE, size);
        QCOMPARE(bool(wanted.c_cflag & PARENB), parity != SerialParity::none);
        QCOMPARE(bool(wanted.c_cflag & PARODD), parity == SerialParity::odd);
        // Raw bytes, no flow control: a frame's control characters pass unchanged.
        QVERIFY(!(mode.c_cflag & CRTSCTS));
        // ICRNL would turn "\r" into "\n" on input, and IXON and IXOFF would give two byte values
        // to flow control. Below, ICANON would hold input back until a line ends, ECHO would send
        // it back, and OPOST allows output to be rewritten.
        QVERIFY(!(mode.c_iflag & (IXON | IXOFF | ICRNL)));
        QVERIFY(!(mode.c_lflag & (ICANON | ECHO)));
        QVERIFY(!(mode.c_oflag & OPOST));
        QVERIFY(await(transport.close()));
    }

    void bytesPassBothWaysAndArriveByPoll()
    {
        PtyPair pty;
        QVERIFY(pty.ready());
        FakeTime time;
        SerialTransport transport(ptySettings(pty.slaveName), time);
        QSignalSpy chunks(&transport, &RelayTransport::received);
        QVERIFY(!transportFailureOf(transport.open()));
        QCOMPARE(time.repeatingCount(), 1);

        // With output processing on, a terminal may send "\n" as "\r\n", so the exact match on the
        // master also shows that the port is raw.
        const QByteArray frame("\n\x01\x03\r\x14", 5);
        QVERIFY(!transportFailureOf(transport.write(frame)));
        QCOMPARE(pty.readMaster(frame.size()), frame);

        // Two writes between polls come as one chunk, and only when the poll runs.
        QCOMPARE(::write(pty.master, "AB", 2), 2);
        QCOMPARE(::write(pty.master, "\r\n", 2), 2);
        // Without this wait the poll could run after the first write had arrived but before the
        // second, and the chunk would be cut short.
        QVERIFY(pty.slaveHolds(4));
        // Real time has passed while waiting, but the fake clock has not moved, so nothing may
        // have been read yet.
        QVERIFY(chunks.isEmpty());
        time.advanceMs(SerialTransport::pollIntervalMs);
        QCOMPARE(chunks.size(), 1);
        QCOMPARE(chunks.first().first().toByteArray(), QByteArray("AB\r\n"));

        QVERIFY(await(transport.close()));
        QCOMPARE(time.repeatingCount(), 0);
        QVERIFY(transport.receiveHasEnded());
    }

    void aPseudoTerminalWhoseFarSideClosesEndsTheStream()
    {
        LogRecorder log;
        PtyPair pty;
        QVERIFY(pty.ready());
        FakeTime time;
        SerialTransport transport(ptySettings(pty.slaveName), time);
        QSignalSpy ended(&transport, &RelayTransport::receiveEnded);
        QVERIFY(!transportFailureOf(transport.open()));
        // A poll with the master still open shows that a silent port is not taken for an ended
        // one.
        time.advanceMs(SerialTransport::pollIntervalMs);
        QVERIFY(ended.isEmpty());

        ::close(std::exchange(pty.master, -1));
        time.advanceMs(SerialTransport::pollIntervalMs);
        QCOMPARE(ended.size(), 1);
        // The log line is Russian although init chose English texts, so the search is for Russian
        // words.
        QCOMPARE(log.matching(QStringLiteral("перестал читаться")).size(), 1);
        QVERIFY(await(transport.close()));
    }

    void aMissingPortFailsOpenAndTheNextAttemptTriesAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("pseudo-terminal") << QStringLiteral("/dev/pts/999999");
        QTest::newRow("serial device") << QStringLiteral("/dev/ttyNoSuchPort9");
    }
    void aMissingPortFailsOpenAndTheNextAttemptTriesAgain()
    {
        QFETCH(QString, name);
        FakeTime time;
        SerialTransport missing(ptySettings(name), time);
        const auto failure = transportFailureOf(missing.open());
        QVERIFY(failure);
        QCOMPARE(failure->kind(), RelayTransportFailure::openFailed);
        QVERIFY(!failure->message().isEmpty());
        // A failed open must not leave a poll timer behind.
        QCOMPARE(time.repeatingCount(), 0);

        PtyPair pty;
        QVERIFY(pty.ready());
        // The failed transport is still alive and shares the clock, so this also shows that it
        // does not get in the way of a later one.
        SerialTransport next(ptySettings(pty.slaveName), time);
        QVERIFY(!transportFailureOf(next.open()));
        QVERIFY(await(next.close()));
    }

    void anUnsupportedSettingFailsOpen()
    {
        PtyPair pty;
        QVERIFY(pty.ready());
        FakeTime time;
        // The port exists and can be opened, so the 9 data bits are the one reason left for the
        // failure.
        SerialTransport transport(ptySettings(pty.slaveName, 9600, 9), time);
        const auto failure = transportFailureOf(transport.open());
        QVERIFY(failure);
        QCOMPARE(failure->kind(), RelayTransportFailure::openFailed);
        QCOMPARE(time.repeatingCount(), 0);
    }

    void writesGoWholeOrFail_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("text");
        QTest::newRow("partial, en") << AppLocale::en << true << "Wrote 8 of 12 bytes to the port";
        QTest::newRow("partial, ru") << AppLocale::ru << true << "В порт ушло 8 из 12 байт";
        // Kazakh names the total before the part, 12 and then 8, so the numbers must be placed by
        // meaning and not by order.
        QTest::newRow("partial, kk") << AppLocale::kk << true << "Портқа 12 ішінен 8 байт кетті";
        QTest::newRow("closed, en") << AppLocale::en << false << "The port is closed";
        QTest::newRow("closed, ru") << AppLocale::ru << false << "Порт закрыт";
        QTest::newRow("closed, kk") << AppLocale::kk << false << "Порт жабық";
    }
    void writesGoWholeOrFail()
    {
        QFETCH(AppLocale, locale);
        QFETCH(bool, open);
        QFETCH(QString, text);
        setCurrentTexts(appTextsFor(locale));
        FakeTime time;
        ScriptedSerial script;
        script.accepts = 8;
        SerialTransport transport(ptySettings(QStringLiteral("/dev/ttyUSB0")), time, &script);
        if (open)
            QVERIFY(!transportFailureOf(transport.open()));
        const auto failure = transportFailureOf(transport.write(QByteArray(12, 'x')));
        QVERIFY(failure);
        QCOMPARE(failure->kind(),
                 open ? RelayTransportFailure::writeFailed : RelayTransportFailure::notOpen);
        QCOMPARE(failure->message(), text);
        // On the open port 8 bytes fit the limit of 8 and the write succeeds, even after the short
        // one. On the closed port it fails again, so both sides are false.
        QVERIFY(!transportFailureOf(transport.write(QByteArray(8, 'x'))) == open);
    }

    void aReadFailureEndsTheStreamAndIsLogged()
    {
        LogRecorder log;
        FakeTime time;
        ScriptedSerial script;
        SerialTransport transport(ptySettings(QStringLiteral("/dev/ttyUSB0")), time, &script);
        QSignalSpy ended(&transport, &RelayTransport::receiveEnded);
        QVERIFY(!transportFailureOf(transport.open()));
        time.advanceMs(SerialTransport::pollIntervalMs);
        QVERIFY(ended.isEmpty());

        script.readsFail = true;
        // Three intervals give the broken port three chances to report, yet the end is signalled
        // and logged once.
        time.advanceMs(3 * SerialTransport::pollIntervalMs);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(log.matching(QStringLiteral("перестал читаться")),
                 QStringList{QStringLiteral(
                     "COM-порт /dev/ttyUSB0 перестал читаться: Input/output error")});
        // The timer runs on until close, which ends nothing twice.
        QCOMPARE(time.repeatingCount(), 1);
        // A device that fails to close still lets close() finish and stop the timer; the error
        // goes to the log.
        script.closeFails = true;
        QVERIFY(await(transport.close()));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(time.repeatingCount(), 0);
        QCOMPARE(
            log.matching(QStringLiteral("Ошибка при закрытии")),
            QStringList{QStringLiteral("Ошибка при закрытии /dev/ttyUSB0: Bad file descriptor")});
    }

    void listedPortsAreDevicePaths()
    {
        // On a machine without serial ports the list may be empty, and the test then passes
        // without checking a name.
        for (const QString& name : listSerialPorts())
            QVERIFY2(name.startsWith(QStringLiteral("/dev/")), qPrintable(name));
    }
};

ZT_TEST_MAIN(SerialTransportTest)
#include "SerialTransportTest.moc"
