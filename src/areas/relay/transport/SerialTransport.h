#pragma once

#include "areas/relay/model/SerialPortSettings.h"
#include "areas/relay/transport/RelayTransport.h"

#include <memory>

namespace zt {

class RepeatingTimer;
class SerialBackend;
class SerialDevice;
class TimeSource;

// A COM port to a receiver. Everything stays on the event loop: the port is polled every 20 ms
// and read and written without blocking, so no call waits for the device.
class SerialTransport : public RelayTransport
{
public:
    static constexpr int pollIntervalMs = 20;

    // The time source drives the polling; it and the backend must outlive the transport. Without
    // a backend the port name chooses one (serialBackendFor).
    SerialTransport(SerialPortSettings settings, TimeSource& time, SerialBackend* backend = nullptr,
                    QObject* parent = nullptr);
    ~SerialTransport() override;

    QFuture<void> open() override;
    // All bytes in one non-blocking call, never retried: a partial write fails.
    QFuture<void> write(const QByteArray& bytes) override;
    QFuture<void> close() override;
    QString label() const override { return m_settings.label(); }

    const SerialPortSettings& settings() const { return m_settings; }

private:
    void poll();

    SerialPortSettings m_settings;
    TimeSource& m_time;
    SerialBackend& m_backend;
    std::unique_ptr<SerialDevice> m_device;
    std::unique_ptr<RepeatingTimer> m_poll;
};

} // namespace zt
