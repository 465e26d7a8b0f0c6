#include "areas/relay/widgets/editor/PeriodicTestNote.h"

#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/protocols/FrameFields.h"
#include "areas/relay/protocols/SiaDc09Protocol.h"
#include "areas/relay/texts/ReceiverEditorTexts.h"

namespace zt {

QString periodicTestNote(const ReceiverConfig& receiver)
{
    // The SIA DC-09 codec writes a link test as a NULL message with an empty data block.
    if (receiver.protocolId == SiaDc09Protocol::instance().id())
        return ReceiverEditorTexts::periodicTestNullNote();
    QByteArray digits;
    frame::appendLastDigits(digits, receiver.testEventCode, 3);
    return ReceiverEditorTexts::periodicTestEventNote().arg(QString::fromLatin1(digits));
}

} // namespace zt
