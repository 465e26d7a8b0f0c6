#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFuture>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace zt {

// A byte link to one receiver, for one connection: created closed, opened once, written any
// number of times, closed once, then dropped; a new attempt takes a new object. It moves bytes
// unchanged and knows nothing of frames.
//
// What the receiver sends arrives as received() chunks until receiveEnded(), which comes once,
// when either side closes the link or it fails; chunks after it are dropped.
class RelayTransport : public QObject
{
    Q_OBJECT

public:
    ~RelayTransport() override;

    // Completes when the link is usable; fails with a RelayTransportException otherwise.
    virtual QFuture<void> open() = 0;
    // Completes when the bytes are handed to the link; fails with a RelayTransportException.
    virtual QFuture<void> write(const QByteArray& bytes) = 0;
    // Releases the link and ends the received stream; never fails.
    virtual QFuture<void> close() = 0;
    // "10.0.0.5:9000", or "COM3 · 9600-8-N-1": for log lines and the receiver's status.
    virtual QString label() const = 0;

    bool receiveHasEnded() const { return m_receiveEnded; }

Q_SIGNALS:
    void received(const QByteArray& chunk);
    void receiveEnded();

protected:
    explicit RelayTransport(QObject* parent = nullptr);

    void deliver(const QByteArray& chunk);
    // At most once; later calls and later chunks are ignored.
    void endReceiving();

private:
    bool m_receiveEnded = false;
};

} // namespace zt
