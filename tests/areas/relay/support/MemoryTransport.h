#pragma once

#include "app/async/Futures.h"
#include "areas/relay/transport/RelayTransport.h"
#include "areas/relay/transport/RelayTransportException.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

namespace zt::testing {

// A transport without a wire: it opens at once, keeps what is written and hands over what the
// test says the receiver sent. Being synchronous, it lets a run repeat exactly.
class MemoryTransport : public RelayTransport
{
public:
    explicit MemoryTransport(QString label) : m_label(std::move(label)) {}

    QFuture<void> open() override
    {
        m_open = true;
        return readyFuture();
    }
    QFuture<void> write(const QByteArray& bytes) override
    {
        if (!m_open || receiveHasEnded())
            return failedTransportFuture(RelayTransportFailure::notOpen, QStringLiteral("closed"));
        written.append(bytes);
        return readyFuture();
    }
    QFuture<void> close() override
    {
        m_open = false;
        endReceiving();
        return readyFuture();
    }
    QString label() const override { return m_label; }

    // What the far end sends, and its hanging up.
    void push(const QByteArray& chunk) { deliver(chunk); }
    void hangUp() { endReceiving(); }

    QList<QByteArray> written;

private:
    QString m_label;
    bool m_open = false;
};

} // namespace zt::testing
