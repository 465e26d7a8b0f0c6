// Journal-entry payloads come from the live alerts channel: any JSON the back end sends, and
// whatever a broken message decodes to. Each is translated alone and then routed to up to five
// receivers with code tables read from the payload itself, whose queues take it, call it a
// duplicate, do not run or fail, and one of whose translations may break down: every receiver
// must still get its routing in the entry's feed line, and each routing must say what became
// of the entry for that receiver.

#include "FuzzSupport.h"
#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/protocols/FrameSettingsException.h"
#include "areas/relay/protocols/SiaDc09Codec.h"
#include "areas/relay/protocols/SurgardCodec.h"
#include "areas/relay/records/RelayRecordException.h"
#include "areas/relay/routing/EventRouting.h"
#include "areas/relay/spool/SpoolException.h"
#include "areas/relay/texts/RelayTexts.h"
#include "areas/relay/texts/RoutingTexts.h"
#include "areas/relay/translation/EventTranslator.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QTimeZone>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace zt;
using namespace zt::fuzz;

namespace {

TranslationContext context(bool registered)
{
    TranslationContext c;
    if (registered)
        c.registeredObjects =
            RegisteredObjects({RegisteredObject{{"H1", "h1#2", "12", "abc"}, "Склад", "12"}});
    c.codeTable.overrides.insert("R401", CidCodeRule{401, true, false});
    c.codeTable.overrides.insert("CUSTOM", CidCodeRule{-1602, true, true});
    c.mappingIndex = ObjectMappingIndex({{"H1", "4000", std::nullopt}, {"H1", "A-17", 3}});
    return c;
}

void check(const TranslationResult& result)
{
    const FixedClock clock;
    require(result.event.has_value() != result.refusal.has_value());
    require(result.refusal.has_value() == result.refusalText.has_value());
    if (!result.event) {
        require(!result.refusalText->isEmpty());
        return;
    }
    const CmsEvent& event = *result.event;
    require(!event.objectNumber.isEmpty());
    require(!result.sourceCode);
    // The spool must be able to read back every event it is given.
    require(CmsEvent::fromJson(event.toJson()) == event);

    SiaDc09Codec sia(FrameSettings(), clock);
    const QByteArray frame = sia.encode(event);
    require(frame.startsWith('\n') && frame.endsWith('\r'));
    SurgardCodec surgard{FrameSettings()};
    const QByteArray line = surgard.encode(event);
    require(line.endsWith('\x14') && line.count('\x14') == 1);
}

// The same object read as a stored receiver: it either reads or fails as a broken record, and a
// receiver that reads either frames or is refused with a reason.
void checkAsReceiver(const QJsonObject& object)
{
    const FixedClock clock;
    try {
        const ReceiverConfig receiver = ReceiverConfig::fromJson(object);
        require(ReceiverConfig::fromJson(receiver.toJson()).toJson() == receiver.toJson());
        const FrameSettings settings = FrameSettings::fromReceiver(receiver);
        SurgardCodec surgard(settings);
        SiaDc09Codec sia(settings, clock);
        CmsEvent event;
        event.objectNumber = receiver.testObjectNumber;
        event.code = receiver.testEventCode;
        require(!surgard.encode(event).isEmpty());
        require(!sia.encode(event).isEmpty());
        sia.keepaliveFrame();
    } catch (const RelayRecordException&) {
    } catch (const FrameSettingsException& refused) {
        require(!refused.message().isEmpty());
    }
}

// A code table as the store could hold it: the payload's "table" of rules by key, as they
// stand, and its "fallback". Rules that do not read are left out, as the store leaves them.
ReceiverCodeTable tableFrom(const QJsonObject& payload)
{
    ReceiverCodeTable table;
    const QJsonObject rules = payload.value(u"table").toObject();
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        try {
            table.overrides.insert(it.key(), CidCodeRule::fromJson(it.value().toObject()));
        } catch (const RelayRecordException&) {
        }
    }
    if (payload.value(u"fallback").isObject()) {
        try {
            table.fallback = CidCodeRule::fromJson(payload.value(u"fallback").toObject());
        } catch (const RelayRecordException&) {
        }
    }
    return table;
}

enum class Outcome
{
    queued,
    duplicate,
    notRunning,
    queueFails
};

// Who the receivers are and what befalls each, from the payload's "route" number when it has
// one (so that mutations steer it), else from a hash of the input.
struct RoutingSetup
{
    explicit RoutingSetup(quint32 seed)
        : receivers(int(seed % 6)), brokenTranslation(int((seed >> 3) % 8)), bits(seed >> 6)
    {
    }
    Outcome outcome(int i) const { return Outcome((bits >> (2 * i)) & 3); }
    bool enabled(int i) const { return ((bits >> (10 + i)) & 1) == 0; }

    int receivers;
    // Below receivers: that receiver's translation throws.
    int brokenTranslation;
    quint32 bits;
};

RelayState stateFor(const RoutingSetup& setup, const QJsonObject& payload)
{
    RelayState state;
    const ReceiverCodeTable table = tableFrom(payload);
    for (int i = 0; i < setup.receivers; ++i) {
        ReceiverConfig r;
        r.id = QStringLiteral("r%1").arg(i);
        // A blank name shows the address instead.
        r.name = i == 1 ? QStringLiteral("  ") : QStringLiteral("Пульт %1").arg(i);
        r.port = 9000 + i;
        r.enabled = setup.enabled(i);
        state.receivers.append(r);
        if (i % 2 == 0)
            state.codeTables.insert(r.id, table);
        if (i % 3 != 2)
            state.registeredObjects.insert(r.id, context(true).registeredObjects);
        state.serverObjectMappings.insert(r.id, {{"H1", "4000", std::nullopt}});
        if (i % 2 == 1)
            state.localObjectMappings.insert(r.id, {{"H1", "A-17", 3}});
    }
    return state;
}

void checkRouting(const QJsonObject& payload, quint32 seed)
{
    const FixedClock clock;
    const RoutingSetup setup(seed);
    const RelayState state = stateFor(setup, payload);
    int translations = 0;
    RoutingSteps steps;
    steps.translate = [&](const TranslationContext& c, const QJsonObject& p, const Clock& k) {
        if (translations++ == setup.brokenTranslation)
            throw std::runtime_error("translation broke down");
        return translateEvent(c, p, k);
    };
    steps.enqueue = [&](const ReceiverConfig& r, const CmsEvent&) {
        switch (setup.outcome(r.id.mid(1).toInt())) {
        case Outcome::queued:
            return QueueHandover::queued;
        case Outcome::duplicate:
            return QueueHandover::duplicate;
        case Outcome::notRunning:
            return QueueHandover::notRunning;
        case Outcome::queueFails:
            break;
        }
        throw SpoolException(QStringLiteral("No space left on device"));
    };

    const std::optional<RelayFeedEntry> entry = routeToReceivers(state, payload, steps, clock);
    require(entry.has_value() == (setup.receivers > 0));
    if (!entry)
        return;
    require(translations == setup.receivers);
    require(entry->routings.size() == state.receivers.size());
    std::optional<QString> code;
    for (int i = 0; i < setup.receivers; ++i) {
        const ReceiverConfig& receiver = state.receivers.at(i);
        const ReceiverRouting& routing = entry->routings.at(i);
        require(routing.receiverId == receiver.id);
        require(routing.receiverName == receiver.displayName());
        require(!routing.receiverName.isEmpty() && !routing.deliveredAt);
        if (i == setup.brokenTranslation) {
            require(!routing.event &&
                    routing.note == RoutingTexts::translationFailed().arg(
                                        QStringLiteral("translation broke down")));
            continue;
        }
        const TranslationResult alone =
            translateEvent(translationContextFor(state, receiver.id), payload, clock);
        if (!code)
            code = alone.matchedKey   ? alone.matchedKey
                   : alone.sourceCode ? alone.sourceCode
                   : alone.event      ? alone.event->sourceCode
                                      : std::nullopt;
        if (!alone.event) {
            require(!routing.event && routing.note == alone.refusalText);
            continue;
        }
        if (!receiver.enabled) {
            require(!routing.event && routing.note == RoutingTexts::receiverDisabled());
            continue;
        }
        const Outcome outcome = setup.outcome(i);
        require(routing.event.has_value() ==
                (outcome == Outcome::queued || outcome == Outcome::duplicate));
        if (routing.event) {
            require(routing.event->objectNumber == alone.event->objectNumber &&
                    routing.event->code == alone.event->code &&
                    routing.event->restore == alone.event->restore &&
                    routing.event->partition == alone.event->partition &&
                    routing.event->zone == alone.event->zone);
        }
        switch (outcome) {
        case Outcome::queued:
            require(!routing.note);
            break;
        case Outcome::duplicate:
            require(routing.note == RoutingTexts::duplicateQueued());
            break;
        case Outcome::notRunning:
            require(routing.note == RoutingTexts::channelNotRunning());
            break;
        case Outcome::queueFails:
            require(routing.note ==
                    RelayTexts::queueUnavailable().arg(QStringLiteral("No space left on device")));
            break;
        }
    }
    require(entry->code == code);
    require(!entry->title.isNull());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!document.isObject())
        return 0;
    const QJsonObject payload = document.object();
    const FixedClock clock;
    for (bool registered : {false, true})
        check(translateEvent(context(registered), payload, clock));
    checkAsReceiver(payload);
    const QJsonValue route = payload.value(u"route");
    checkRouting(payload,
                 route.isDouble() ? quint32(route.toInteger()) : quint32(qHashBits(data, size)));
    return 0;
}
