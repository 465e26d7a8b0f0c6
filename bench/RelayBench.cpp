// Frames per second of the forwarding codecs and events per second of translation, as a
// receiver with a busy object would see them.

#include "areas/relay/protocols/SiaDc09Codec.h"
#include "areas/relay/protocols/SurgardCodec.h"
#include "areas/relay/translation/EventTranslator.h"

#include <QtCore/QJsonDocument>

#include <benchmark/benchmark.h>

using namespace zt;

namespace {

// Measures the relay's codecs and event translation on their own, in memory, with no sockets or
// spool. Small helpers supply fixed settings and a numbered event, and each benchmark builds its
// codec, context and payload before the timed loop, so setup stays out of the figures. Encoders
// and translation count one item per iteration, while the parsers count the replies that
// parseReplies returns.
FrameSettings settings()
{
    FrameSettings s;
    s.receiverNumber = QStringLiteral("12");
    s.lineNumber = QStringLiteral("3");
    return s;
}

// The fields follow from i alone, so runs are comparable: event(1) gives code 131, restore true,
// partition 2 and zone 1.
CmsEvent event(int i)
{
    CmsEvent e;
    e.id = QString::number(i);
    e.objectNumber = QStringLiteral("1234");
    e.code = 130 + i % 7;
    e.restore = (i & 1) != 0;
    e.partition = 1 + i % 4;
    e.zone = i % 64;
    return e;
}

void framesPerSecond(benchmark::State& state)
{
    // Called after the timed loop, when iterations() holds the full count; kIsRate then divides
    // that count by the measured time.
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void siaEncode(benchmark::State& state)
{
    SiaDc09Codec codec(settings(), systemClock());
    const CmsEvent e = event(1);
    int i = 0;
    for (auto _ : state) {
        // The copy and the new id are inside the loop, so their cost is part of the SIA figure;
        // the Sur-Gard benchmark reuses one event unchanged.
        CmsEvent next = e;
        next.id = QString::number(++i);
        benchmark::DoNotOptimize(codec.encode(next));
    }
    framesPerSecond(state);
}
BENCHMARK(siaEncode);

void surgardEncode(benchmark::State& state)
{
    SurgardCodec codec(settings());
    const CmsEvent e = event(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(codec.encode(e));
    framesPerSecond(state);
}
BENCHMARK(surgardEncode);

// A stream of acknowledgements and refusals cut into reads of the given size, as a socket
// delivers them.
void siaParse(benchmark::State& state)
{
    const QByteArray ack = "\n9A2D0014\"ACK\"0000R12L3#1234[]\r";
    const QByteArray nak = "\n7B1C0030\"NAK\"0000R0L0A0#0[]_10:00:00,12-14-2026\r";
    QByteArray stream;
    // Every eighth frame is a refusal: 56 ack and 8 nak, 2128 bytes in all.
    for (int i = 0; i < 64; ++i)
        stream += (i % 8 == 7) ? nak : ack;
    const qsizetype chunk = state.range(0);
    SiaDc09Codec codec(settings(), systemClock());
    qint64 replies = 0;
    for (auto _ : state) {
        // The last read may be shorter: with 64-byte reads there are 33 full ones and one of 16
        // bytes, and 4096 takes the whole stream at once. At 1 or 7 bytes each frame spans several
        // calls on the same codec.
        for (qsizetype at = 0; at < stream.size(); at += chunk)
            replies += codec
                           .parseReplies(QByteArrayView(stream).sliced(
                               at, std::min(chunk, stream.size() - at)))
                           .size();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(replies), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(siaParse)->Arg(1)->Arg(7)->Arg(64)->Arg(4096);

void surgardParse(benchmark::State& state)
{
    const QByteArray stream = QByteArray(1024, '\x06');
    SurgardCodec codec(settings());
    qint64 replies = 0;
    // Summing the sizes also uses each result, so the parsing cannot be discarded as dead work.
    for (auto _ : state)
        replies += codec.parseReplies(stream).size();
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(replies), benchmark::Counter::kIsRate);
}
BENCHMARK(surgardParse);

void translate(benchmark::State& state)
{
    TranslationContext context;
    context.registeredObjects = RegisteredObjects({RegisteredObject{{"H1"}, "Склад", "1234"}});
    context.mappingIndex = ObjectMappingIndex({{"H1", "4000", std::nullopt}});
    // Parsed once up front, so JSON parsing is not counted as translation.
    const QJsonObject payload =
        QJsonDocument::fromJson(R"({"id": "j-1", "eventCode": "ALARM_INTRUSION", "hubId": "H1",
            "objectNumber": "1234", "partitionNum": 1, "zoneNum": 5,
            "eventDate": "2024-05-01T10:14:58Z", "event": "Проникновение"})")
            .object();
    for (auto _ : state)
        benchmark::DoNotOptimize(translateEvent(context, payload));
    state.counters["events/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(translate);

// Translation and the frame, end to end, for each protocol.
void translateAndEncode(benchmark::State& state)
{
    TranslationContext context;
    context.registeredObjects = RegisteredObjects({RegisteredObject{{"H1"}, "Склад", "1234"}});
    const QJsonObject payload =
        QJsonDocument::fromJson(R"({"eventCode": "ARMED", "hubId": "H1", "objectNumber": "1234",
            "partitionNum": 1, "eventDate": "2024-05-01T10:14:58Z"})")
            .object();
    SiaDc09Codec sia(settings(), systemClock());
    SurgardCodec surgard(settings());
    // The cast gives both branches the common base type; argument 0 selects SIA and 1 Sur-Gard.
    FrameCodec& codec = state.range(0) == 0 ? static_cast<FrameCodec&>(sia) : surgard;
    for (auto _ : state)
        benchmark::DoNotOptimize(codec.encode(*translateEvent(context, payload).event));
    // The event is dereferenced without a check, so the payload and registered object above must
    // keep yielding one.
    framesPerSecond(state);
}
BENCHMARK(translateAndEncode)->ArgName("surgard")->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
