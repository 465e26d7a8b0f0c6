/*
 * Passes received bytes and the end of the stream on as signals, with one flag that keeps chunks
 * from following the end.
 */
#include "areas/relay/transport/RelayTransport.h"

namespace zt {

RelayTransport::RelayTransport(QObject* parent) : QObject(parent) {}

RelayTransport::~RelayTransport() = default;

void RelayTransport::deliver(const QByteArray& chunk)
{
    if (m_receiveEnded || chunk.isEmpty())
        return;
    Q_EMIT received(chunk);
}

void RelayTransport::endReceiving()
{
    if (m_receiveEnded)
        return;
    // Set before the signal, so that a handler calling close() cannot cause a second one.
    m_receiveEnded = true;
    Q_EMIT receiveEnded();
}

} // namespace zt
