#pragma once

#include "areas/relay/model/SerialPortSettings.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <stdexcept>

namespace zt {

// What a serial library said went wrong, in its own words; the transport puts it into the
// user's text.
class SerialDeviceError : public std::runtime_error
{
public:
    explicit SerialDeviceError(const QString& text)
        : std::runtime_error(text.toStdString()), m_text(text)
    {
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// One open COM port. Every call returns at once: reads and writes never wait for the device.
// Failures throw SerialDeviceError.
class SerialDevice
{
public:
    virtual ~SerialDevice() = default;

    virtual int inputWaiting() = 0;
    // Up to count bytes, possibly fewer.
    virtual QByteArray readNonBlocking(int count) = 0;
    // How many of the bytes the driver took.
    virtual int writeNonBlocking(const QByteArray& bytes) = 0;
    virtual void close() = 0;
};

// The seam under the COM transport: real ports go through libserialport, pseudo-terminals,
// which that library cannot open, through termios. Tests put a device of their own in place.
class SerialBackend
{
public:
    virtual ~SerialBackend() = default;

    // Opens the port for reading and writing with the settings, no flow control. A port that
    // does not exist throws SerialNoSuchPort; one that cannot be opened SerialOpenError; a
    // setting the port refuses SerialDeviceError. Nothing is left open when it throws.
    virtual std::unique_ptr<SerialDevice> open(const SerialPortSettings& settings) = 0;
};

class SerialNoSuchPort : public SerialDeviceError
{
    using SerialDeviceError::SerialDeviceError;
};

class SerialOpenError : public SerialDeviceError
{
    using SerialDeviceError::SerialDeviceError;
};

// libserialport's backend for real ports.
SerialBackend& libSerialPortBackend();
// The termios backend, for pseudo-terminals.
SerialBackend& termiosSerialBackend();
// The backend for a port name: termios for a pseudo-terminal, libserialport for the rest.
SerialBackend& serialBackendFor(const QString& portName);

// The names of the serial ports present (device paths such as /dev/ttyS0 or /dev/ttyUSB0), in
// the library's order; an error gives an empty list.
QStringList listSerialPorts();

} // namespace zt
