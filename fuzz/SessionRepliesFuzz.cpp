// A channel session between a durable queue and a receiver that may send anything at any time:
// replies cut anywhere, hang-ups, time jumping past every wait, new events and test requests in
// between. Whatever happens, every queued event is delivered, set aside or still queued, never
// lost and never counted twice, and a stop always ends the loop.

#include "FuzzSupport.h"
#include "areas/relay/channel/ChannelSession.h"
#include "areas/relay/protocols/FrameCodec.h"
#include "areas/relay/protocols/FrameSettings.h"
#include "areas/relay/protocols/ProtocolRegistry.h"
#include "areas/relay/spool/EventSpoolQueue.h"
#include "areas/relay/support/MemoryTransport.h"
#include "support/FakeTime.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>

#include <cstdint>

using namespace zt;
using namespace zt::fuzz;
using namespace std::chrono_literals;

namespace {

constexpr int kMaxEvents = 8;

// Built on the first call and kept for the whole process. QCoreApplication refers to argc and argv
// for as long as it lives, so they are static too.
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "SessionRepliesFuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // The session logs every step; the fuzzer's output is for its findings.
    quietAppLog();
    return app;
}

// Queued work can queue more work, so the event loop is turned several times. The count is fixed;
// nothing checks that no work is left.
void settle()
{
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
}

CmsEvent eventNumber(int n)
{
    CmsEvent e;
    e.id = QStringLiteral("fuzz-%1").arg(n);
    e.createdAt = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    e.objectNumber = QStringLiteral("1234");
    e.code = 130;
    e.zone = n;
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    application();
    if (size < 1)
        return 0;
    // The first byte only configures the run: 0x0B means sia-dc09, waiting for ACK and periodic
    // tests, without keepalives.
    const uint8_t flags = data[0];

    QTemporaryDir dir;
    testing::FakeTime time;
    auto queue = std::make_shared<EventSpoolQueue>(dir.filePath(QStringLiteral("q")), time);
    queue->prepare();

    ChannelSessionSetup setup;
    setup.name = QStringLiteral("fuzz");
    setup.waitForAck = (flags & 0x02) != 0;
    if (flags & 0x04)
        setup.keepaliveInterval = 30s;
    if (flags & 0x08) {
        setup.testInterval = 60s;
        setup.testEventFactory = [] {
            CmsEvent test = eventNumber(0);
            test.id = QStringLiteral("test");
            test.linkTest = true;
            return test;
        };
    }
    int delivered = 0;
    int setAside = 0;
    ChannelSessionHooks hooks;
    // A delivered event must be gone from queue->count() by the end, or the final sum would hold
    // it twice; removeRecord is called at once.
    hooks.onDelivered = [&](const CmsEvent&, int attempts, std::optional<QDateTime>,
                            std::function<void()> removeRecord) {
        require(attempts >= 1);
        ++delivered;
        removeRecord();
    };
    hooks.onRefused = [&](const CmsEvent&, int, const QString&) {
        ++setAside;
        return true;
    };
    // The factory gives the transport away, so this pointer does not own it. It turns null when
    // the transport is destroyed, which is why it is tested before each use.
    QPointer<testing::MemoryTransport> current;
    QList<ChannelSession::TransportFactory> factories;
    factories.append([&current] {
        auto transport = std::make_unique<testing::MemoryTransport>(QStringLiteral("memory"));
        current = transport.get();
        return transport;
    });
    const QString protocol =
        (flags & 0x01) ? QStringLiteral("sia-dc09") : QStringLiteral("surgard");
    ChannelSession session(setup, hooks, queue,
                           protocolFor(protocol)->createCodec(FrameSettings(), time), factories,
                           time);

    int queued = 0;
    // A refused event does not raise the count, so the next call tries the same number again. Test
    // events do not pass through here and have no share in the final sum.
    const auto enqueue = [&] {
        if (queued < kMaxEvents && session.enqueue(eventNumber(queued + 1)))
            ++queued;
    };
    enqueue();
    enqueue();
    session.start();
    settle();

    for (size_t at = 1; at < size;) {
        const uint8_t op = data[at++];
        // The argument is only peeked at: operations that use it step over it, while 5, 6 and 7
        // leave it to be the next operation. Bytes 05 04 08 queue an event, then advance time by 8
        // * 250 = 2000 ms.
        const uint8_t arg = at < size ? data[at] : 0;
        switch (op % 8) {
        case 4:
            ++at;
            time.advanceMs(qint64(arg) * 250);
            break;
        case 5:
            enqueue();
            break;
        case 6:
            if (current)
                current->hangUp();
            break;
        case 7:
            session.requestTest();
            break;
        default: {
            // Cut to what follows the argument: with size 10, the operation at 5 and an argument
            // of 9, ten bytes are wanted but three remain. If the operation was the last byte, the
            // inner min keeps the unsigned subtraction at zero instead of wrapping.
            const size_t length = std::min<size_t>(1 + arg % 64, size - std::min(size, at + 1));
            ++at;
            if (current && length > 0)
                current->push(
                    QByteArray(reinterpret_cast<const char*>(data) + at, qsizetype(length)));
            // Skipped even when there is no transport, so the split of the input into operations
            // does not depend on the session's state.
            at += length;
            break;
        }
        }
        settle();
    }
    // Long enough for every wait to end at least once.
    for (int i = 0; i < 4; ++i) {
        // Each jump exceeds both the 30 s keepalive and the 60 s test interval, and settling in
        // between lets waits begun after one jump end in the next.
        time.advanceMs(61'000);
        settle();
    }

    require(delivered + setAside + queue->count() == queued);
    require(session.status().queueSize == queue->count());
    // Time is not advanced after this, so the stop has to finish without any wait running out.
    const QFuture<void> stopped = session.stop();
    settle();
    require(stopped.isFinished());
    require(session.status() == ChannelStatus::idle());
    return 0;
}
