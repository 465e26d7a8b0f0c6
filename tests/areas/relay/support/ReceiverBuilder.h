#pragma once

#include "areas/relay/model/ReceiverConfig.h"

#include <QtCore/QString>

#include <functional>

class QTestData;

namespace zt::testing {

// How the relay tests write a receiver: its id, then only what the test is about. Every step
// gives a new builder, so that one a test keeps as its starting point stays as it was:
//
//   const ReceiverBuilder kNamed = ReceiverBuilder("r1").named("Пульт");
//   const ReceiverConfig offline = ReceiverBuilder("r").named().at(0);
//   QTest::newRow("port 0") << kNamed.with([](ReceiverConfig& r) { r.port = 0; });
class ReceiverBuilder
{
public:
    // Only the id; every other setting is ReceiverConfig's default (Sur-Gard over TCP to
    // 127.0.0.1:9000, enabled, with periodic link tests).
    explicit ReceiverBuilder(const QString& id) { m_receiver.id = id; }

    // What the engine tests start against a TestReceiver: named, at its port on loopback,
    // without the periodic link tests that would put frames of their own between the events.
    static ReceiverBuilder onLoopback(const QString& id, int port)
    {
        return ReceiverBuilder(id).named().at(port).withoutLinkTests();
    }

    // "Пульт <id>".
    ReceiverBuilder named() const { return named(QStringLiteral("Пульт ") + m_receiver.id); }
    ReceiverBuilder named(const QString& name) const
    {
        return changed([&](ReceiverConfig& r) { r.name = name; });
    }
    // A TCP port on the default host, or on the given one.
    ReceiverBuilder at(int port) const
    {
        return changed([&](ReceiverConfig& r) { r.port = port; });
    }
    ReceiverBuilder at(const QString& host, int port) const
    {
        return changed([&](ReceiverConfig& r) {
            r.host = host;
            r.port = port;
        });
    }
    // A COM port with the default line settings.
    ReceiverBuilder onComPort(const QString& portName) const
    {
        return changed([&](ReceiverConfig& r) {
            r.transport = RelayTransportKind::serial;
            r.serial.portName = portName;
        });
    }
    // "surgard" or "sia-dc09".
    ReceiverBuilder protocol(const QString& protocolId) const
    {
        return changed([&](ReceiverConfig& r) { r.protocolId = protocolId; });
    }
    ReceiverBuilder enabled(bool on) const
    {
        return changed([&](ReceiverConfig& r) { r.enabled = on; });
    }
    ReceiverBuilder withoutLinkTests() const
    {
        return changed([](ReceiverConfig& r) { r.testEnabled = false; });
    }
    // The receiver, with one more change of the test's own.
    ReceiverConfig with(const std::function<void(ReceiverConfig&)>& change) const
    {
        return changed(change).m_receiver;
    }

    ReceiverConfig build() const { return m_receiver; }
    operator ReceiverConfig() const { return m_receiver; }

private:
    ReceiverBuilder changed(const std::function<void(ReceiverConfig&)>& change) const
    {
        ReceiverBuilder next = *this;
        change(next.m_receiver);
        return next;
    }

    ReceiverConfig m_receiver;
};

// A data row's column holds the receiver, not its builder: a row takes build().
QTestData& operator<<(QTestData& data, const ReceiverBuilder& builder) = delete;

} // namespace zt::testing
