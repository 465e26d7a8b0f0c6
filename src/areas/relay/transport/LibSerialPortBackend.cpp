/*
 * Drives real serial ports through libserialport and turns its C return codes into exceptions. The
 * backend's open() finds the port, opens it, hands it to a device object and only then applies the
 * line settings, so that the device's destructor cleans up after a refused setting. Calls that can
 * fail mostly pass through checkedLibSerial(), which throws on a negative code and otherwise
 * returns the count. Listing ports is separate and reports an error as an empty list.
 */
#include "areas/relay/transport/SerialDevice.h"

#include <libserialport.h>

#include <utility>

namespace zt {

namespace {

// The library's text for a failed call; only SP_ERR_FAIL leaves a system message.
QString libSerialErrorText(sp_return code)
{
    switch (code) {
    case SP_ERR_ARG:
        return QStringLiteral("invalid argument");
    case SP_ERR_MEM:
        return QStringLiteral("out of memory");
    case SP_ERR_SUPP:
        return QStringLiteral("operation not supported");
    case SP_ERR_FAIL: {
        // The library allocates this message, so it is copied into the QString and then given back
        // with the library's own free function.
        char* message = sp_last_error_message();
        QString text = QString::fromLocal8Bit(message).trimmed();
        sp_free_error_message(message);
        // A blank system message would tell the user nothing, so the system's error number stands
        // in for it.
        return text.isEmpty() ? QStringLiteral("error %1").arg(sp_last_error_code()) : text;
    }
    case SP_OK:
        break;
    }
    // Reached by codes without a text of their own, which are shown by number.
    return QStringLiteral("error %1").arg(int(code));
}

// libserialport returns errors as negative values and byte counts as zero or more: 5 comes back as
// 5, while SP_ERR_ARG throws "invalid argument".
int checkedLibSerial(sp_return result)
{
    if (result < 0)
        throw SerialDeviceError(libSerialErrorText(result));
    return int(result);
}

sp_parity libSerialParity(SerialParity parity)
{
    switch (parity) {
    case SerialParity::even:
        return SP_PARITY_EVEN;
    case SerialParity::odd:
        return SP_PARITY_ODD;
    case SerialParity::none:
        break;
    }
    // Also the result for a value outside the enumeration.
    return SP_PARITY_NONE;
}

// Sole owner of an open sp_port, which must be both closed and freed. A null m_port means close()
// has already done so.
class LibSerialDevice : public SerialDevice
{
public:
    explicit LibSerialDevice(sp_port* port) : m_port(port) {}
    ~LibSerialDevice() override
    {
        if (m_port != nullptr) {
            sp_close(m_port);
            sp_free_port(m_port);
        }
    }

    int inputWaiting() override { return checkedLibSerial(sp_input_waiting(m_port)); }
    QByteArray readNonBlocking(int count) override
    {
        // Sized for the most that may arrive, then cut to what the read returned; the
        // uninitialized tail never leaves this method.
        QByteArray bytes(count, Qt::Uninitialized);
        bytes.resize(checkedLibSerial(sp_nonblocking_read(m_port, bytes.data(), size_t(count))));
        return bytes;
    }
    int writeNonBlocking(const QByteArray& bytes) override
    {
        return checkedLibSerial(
            sp_nonblocking_write(m_port, bytes.constData(), size_t(bytes.size())));
    }
    void close() override
    {
        // Cleared first, so that the destructor does not close and free the port a second time,
        // even when this call throws.
        sp_port* port = std::exchange(m_port, nullptr);
        const sp_return result = sp_close(port);
        sp_free_port(port);
        // Checked only after the port is freed, so a failed close leaks nothing.
        checkedLibSerial(result);
    }

private:
    sp_port* m_port;
};

class LibSerialBackend : public SerialBackend
{
public:
    std::unique_ptr<SerialDevice> open(const SerialPortSettings& settings) override
    {
        sp_port* port = nullptr;
        const QByteArray name = settings.portName.toLocal8Bit();
        if (const sp_return found = sp_get_port_by_name(name.constData(), &port); found < 0)
            throw SerialNoSuchPort(libSerialErrorText(found));
        if (const sp_return opened = sp_open(port, SP_MODE_READ_WRITE); opened < 0) {
            // The text is taken before the port is freed, because the system's last error may be
            // overwritten by later calls.
            const QString text = libSerialErrorText(opened);
            sp_free_port(port);
            throw SerialOpenError(text);
        }
        // From here the device owns the port: a refused setting closes and frees it.
        auto device = std::make_unique<LibSerialDevice>(port);
        sp_port_config* config = nullptr;
        // Outside the try block: if this fails there is no configuration to free, and the device
        // releases the port.
        checkedLibSerial(sp_new_config(&config));
        try {
            checkedLibSerial(sp_set_config_baudrate(config, settings.baudRate));
            checkedLibSerial(sp_set_config_bits(config, settings.dataBits));
            checkedLibSerial(sp_set_config_stopbits(config, settings.stopBits));
            checkedLibSerial(sp_set_config_parity(config, libSerialParity(settings.parity)));
            checkedLibSerial(sp_set_config_flowcontrol(config, SP_FLOWCONTROL_NONE));
            // The calls above only fill the configuration object; this one applies it to the port.
            checkedLibSerial(sp_set_config(port, config));
        } catch (...) {
            // The configuration is a plain C allocation without an owner, so it is freed on the
            // failing path as well as below.
            sp_free_config(config);
            throw;
        }
        sp_free_config(config);
        return device;
    }
};

} // namespace

SerialBackend& libSerialPortBackend()
{
    // Created on the first call and kept until the program ends, so transports may hold the
    // reference.
    static LibSerialBackend backend;
    return backend;
}

QStringList listSerialPorts()
{
    sp_port** ports = nullptr;
    if (sp_list_ports(&ports) < 0 || ports == nullptr)
        return {};
    QStringList names;
    // The library ends the array with a null pointer instead of giving a count.
    for (sp_port** port = ports; *port != nullptr; ++port) {
        if (const char* name = sp_get_port_name(*port))
            names.append(QString::fromLocal8Bit(name));
    }
    // Frees the ports together with their names, which is why the names were copied first.
    sp_free_port_list(ports);
    return names;
}

} // namespace zt
