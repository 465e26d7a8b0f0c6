/*
 * Opens serial devices directly through POSIX termios and wraps each descriptor in a device whose
 * reads and writes return without waiting. Opening checks the path, opens it, hands the descriptor
 * to the device object and then applies speed and framing, so a caller only receives a device that
 * is already configured. Failed system calls become exceptions with the errno text, except that a
 * read or write that would block or was interrupted counts as no progress. A port name under
 * /dev/pts/ is routed here, other names to the libserialport backend.
 */
#include "areas/relay/transport/TermiosSerialBackend.h"

#include "areas/relay/transport/SerialDevice.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace zt {

namespace {

QString termiosErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The B constants are codes that need not equal the rate, so the number cannot be passed on as it
// is. A rate outside the list, such as 14400, gives nullopt, which setTermiosMode turns into an
// exception.
std::optional<speed_t> termiosSpeed(int baudRate)
{
    switch (baudRate) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    default:
        return std::nullopt;
    }
}

} // namespace

void setTermiosMode(termios& mode, const SerialPortSettings& settings)
{
    ::cfmakeraw(&mode);
    const std::optional<speed_t> speed = termiosSpeed(settings.baudRate);
    if (!speed || ::cfsetispeed(&mode, *speed) != 0 || ::cfsetospeed(&mode, *speed) != 0)
        throw SerialDeviceError(QStringLiteral("unsupported baud rate %1").arg(settings.baudRate));
    // The size bits must be cleared first: cfmakeraw has set CS8, which on Linux fills the whole
    // mask, so adding CS7 to it would still mean 8 bits.
    mode.c_cflag &= ~tcflag_t(CSIZE);
    switch (settings.dataBits) {
    case 5:
        mode.c_cflag |= CS5;
        break;
    case 6:
        mode.c_cflag |= CS6;
        break;
    case 7:
        mode.c_cflag |= CS7;
        break;
    case 8:
        mode.c_cflag |= CS8;
        break;
    default:
        throw SerialDeviceError(QStringLiteral("unsupported data bits %1").arg(settings.dataBits));
    }
    if (settings.stopBits == 2)
        mode.c_cflag |= CSTOPB;
    else if (settings.stopBits == 1)
        mode.c_cflag &= ~tcflag_t(CSTOPB);
    else
        throw SerialDeviceError(QStringLiteral("unsupported stop bits %1").arg(settings.stopBits));
    // With both bits cleared, a parity that is neither even nor odd ends up as none. PARENB alone
    // means even; PARODD turns it into odd.
    mode.c_cflag &= ~tcflag_t(PARENB | PARODD);
    if (settings.parity == SerialParity::even)
        mode.c_cflag |= PARENB;
    else if (settings.parity == SerialParity::odd)
        mode.c_cflag |= PARENB | PARODD;
    // No flow control of either kind.
    mode.c_cflag &= ~tcflag_t(CRTSCTS);
    mode.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
    // CLOCAL ignores the modem status lines, so a cable without carrier detect still works;
    // without CREAD no input would be received.
    mode.c_cflag |= CLOCAL | CREAD;
}

namespace {

void applyTermiosSettings(int fd, const SerialPortSettings& settings)
{
    // Starts from the current mode, so that what setTermiosMode leaves alone keeps its value. If
    // that throws, the half-filled copy never reaches the device.
    termios mode{};
    if (::tcgetattr(fd, &mode) != 0)
        throw SerialDeviceError(termiosErrnoText(errno));
    setTermiosMode(mode, settings);
    if (::tcsetattr(fd, TCSANOW, &mode) != 0)
        throw SerialDeviceError(termiosErrnoText(errno));
}

class TermiosDevice : public SerialDevice
{
public:
    explicit TermiosDevice(int fd) : m_fd(fd) {}
    ~TermiosDevice() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int inputWaiting() override
    {
        int waiting = 0;
        if (::ioctl(m_fd, FIONREAD, &waiting) != 0)
            throw SerialDeviceError(termiosErrnoText(errno));
        return waiting;
    }
    QByteArray readNonBlocking(int count) override
    {
        QByteArray bytes(count, Qt::Uninitialized);
        const ssize_t got = ::read(m_fd, bytes.data(), size_t(count));
        if (got < 0) {
            if (errno == EAGAIN || errno == EINTR)
                return {};
            throw SerialDeviceError(termiosErrnoText(errno));
        }
        // Cuts off the uninitialized tail: with a count of 64 and 10 bytes read, 10 remain.
        bytes.resize(qsizetype(got));
        return bytes;
    }
    int writeNonBlocking(const QByteArray& bytes) override
    {
        // The kernel may take only part, say 4 of 10 bytes; the caller has to offer the rest
        // again. A full buffer returns 0.
        const ssize_t put = ::write(m_fd, bytes.constData(), size_t(bytes.size()));
        if (put < 0) {
            if (errno == EAGAIN || errno == EINTR)
                return 0;
            throw SerialDeviceError(termiosErrnoText(errno));
        }
        return int(put);
    }
    void close() override
    {
        // Forgets the descriptor before closing it, so the destructor does not close it a second
        // time even when this throws.
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0)
            throw SerialDeviceError(termiosErrnoText(errno));
    }

private:
    int m_fd;
};

class TermiosBackend : public SerialBackend
{
public:
    std::unique_ptr<SerialDevice> open(const SerialPortSettings& settings) override
    {
        const QByteArray name = settings.portName.toLocal8Bit();
        struct stat info
        {
        };
        if (::stat(name.constData(), &info) != 0)
            throw SerialNoSuchPort(termiosErrnoText(errno));
        // O_NONBLOCK is what makes the device's reads and writes return at once; O_NOCTTY keeps
        // the port from becoming the controlling terminal, and O_CLOEXEC keeps it out of programs
        // started later.
        const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            throw SerialOpenError(termiosErrnoText(errno));
        // From here the device owns the descriptor: a refused setting closes it.
        auto device = std::make_unique<TermiosDevice>(fd);
        applyTermiosSettings(fd, settings);
        return device;
    }
};

} // namespace

SerialBackend& termiosSerialBackend()
{
    static TermiosBackend backend;
    return backend;
}

SerialBackend& serialBackendFor(const QString& portName)
{
    // Unix 98 pseudo-terminals live under /dev/pts; libserialport 0.1.1 cannot open them.
    if (portName.startsWith(QStringLiteral("/dev/pts/")))
        return termiosSerialBackend();
    return libSerialPortBackend();
}

} // namespace zt
