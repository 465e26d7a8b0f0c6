// Journal-entry payloads come from the live alerts channel: any JSON the back end sends, and
// whatever a broken message decodes to.

#include "FuzzSupport.h"
#include "areas/relay/EventTranslator.h"
#include "areas/relay/ReceiverConfig.h"
#include "areas/relay/RelayRecordException.h"
#include "areas/relay/protocols/FrameSettingsException.h"
#include "areas/relay/protocols/SiaDc09Codec.h"
#include "areas/relay/protocols/SurgardCodec.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QTimeZone>

#include <cstdint>
#include <cstdlib>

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
    return 0;
}
