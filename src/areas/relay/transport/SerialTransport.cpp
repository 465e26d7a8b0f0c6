/*
 * Carries bytes over a serial port by polling it from a repeating timer. open() gets a device from
 * the backend and starts the timer, poll() passes on whatever is waiting, and close() stops the
 * timer before releasing the device. The work is done before each call returns, so the futures
 * handed out are already finished or failed. A null m_device means not open, which write() and
 * poll() check first.
 */
#include "areas/relay/transport/SerialTransport.h"

#include "app/log/AppLogger.h"
#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSource.h"
#include "areas/relay/texts/RelayTransportTexts.h"
#include "areas/relay/transport/RelayTransportException.h"
#include "areas/relay/transport/SerialDevice.h"

#include <QtCore/QPromise>

#include <utility>

namespace zt {

namespace {

QFuture<void> doneSerialFuture()
{
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

} // namespace

// The backend is chosen by m_settings.portName because the settings parameter has been moved from
// by then; this relies on m_settings being declared before m_backend.
SerialTransport::SerialTransport(SerialPortSettings settings, TimeSource& time,
                                 SerialBackend* backend, QObject* parent)
    : RelayTransport(parent), m_settings(std::move(settings)), m_time(time),
      m_backend(backend != nullptr ? *backend : serialBackendFor(m_settings.portName))
{
}

SerialTransport::~SerialTransport()
{
    // The timer goes first, as its callback uses this object and the device.
    m_poll.reset();
    // The device closes itself when dropped.
    m_device.reset();
}

QFuture<void> SerialTransport::open()
{
    // SerialOpenError must be caught before its base class. It gets a text that names the port,
    // while a missing port or a refused setting falls to the second handler and keeps the
    // library's words.
    try {
        m_device = m_backend.open(m_settings);
    } catch (const SerialOpenError& e) {
        return failedTransportFuture(
            RelayTransportFailure::openFailed,
            RelayTransportTexts::comOpenFailed().arg(m_settings.portName, e.text()));
    } catch (const SerialDeviceError& e) {
        return failedTransportFuture(RelayTransportFailure::openFailed, e.text());
    }
    // Started only once the device exists, so a failed open leaves no timer running.
    m_poll = m_time.startRepeating(pollIntervalMs, [this] { poll(); });
    return doneSerialFuture();
}

QFuture<void> SerialTransport::write(const QByteArray& bytes)
{
    if (!m_device)
        return failedTransportFuture(RelayTransportFailure::notOpen,
                                     RelayTransportTexts::comPortClosed());
    int written = 0;
    try {
        written = m_device->writeNonBlocking(bytes);
    } catch (const SerialDeviceError& e) {
        return failedTransportFuture(RelayTransportFailure::writeFailed, e.text());
    }
    // If the driver takes 6 of 10 bytes, the write fails and the message gives both numbers; those
    // 6 bytes are not taken back.
    if (written != bytes.size())
        return failedTransportFuture(
            RelayTransportFailure::writeFailed,
            RelayTransportTexts::comWriteIncomplete().arg(written).arg(bytes.size()));
    return doneSerialFuture();
}

QFuture<void> SerialTransport::close()
{
    m_poll.reset();
    // Moved into a local, so m_device is already null if closing throws, and a second close()
    // skips this block. The device is destroyed at the end of it.
    if (std::unique_ptr<SerialDevice> device = std::move(m_device)) {
        try {
            device->close();
        } catch (const SerialDeviceError& e) {
            // Logged only: the caller is done with the port, and close() must still end the
            // stream.
            appLogger().warning(QStringLiteral("Ошибка при закрытии ") + m_settings.portName +
                                QStringLiteral(": ") + e.text());
        }
    }
    endReceiving();
    return doneSerialFuture();
}

void SerialTransport::poll()
{
    // The second test matters after a read failure, when the device still exists and the timer
    // keeps firing.
    if (!m_device || receiveHasEnded())
        return;
    try {
        const int waiting = m_device->inputWaiting();
        if (waiting <= 0)
            return;
        // Delivering comes last, because a receiver of the chunk may call close(), which destroys
        // the device.
        deliver(m_device->readNonBlocking(waiting));
    } catch (const SerialDeviceError& e) {
        appLogger().warning(QStringLiteral("COM-порт ") + m_settings.portName +
                            QStringLiteral(" перестал читаться: ") + e.text());
        // The timer goes on until close(); the stream has ended, so it reads nothing more.
        endReceiving();
    }
}

} // namespace zt
