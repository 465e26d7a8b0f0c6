#pragma once

#include "areas/relay/model/SurgardTerminator.h"
#include "areas/relay/validation/ReceiverIssue.h"
#include "base/ValueType.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct ReceiverConfig;

// What the codecs need of one receiver, taken when its channel starts.
struct FrameSettings
{
    // Longer accounts than this are no receiver's format; they would only make frames huge.
    static constexpr int maxObjectNumberLength = 32;

    QString receiverNumber = QStringLiteral("00");
    QString lineNumber = QStringLiteral("0");
    int objectNumberLength = 4;
    bool surgardSpaceBeforeType = true;
    SurgardTerminator surgardTerminator = SurgardTerminator::dc4;
    QByteArray keepaliveBytes = QByteArray("\x06\x14", 2);
    QString testObjectNumber = QStringLiteral("000");

    static FrameSettings fromReceiver(const ReceiverConfig& receiver);

    // The first field that cannot go into a frame unchanged: a character outside printable
    // Latin-1 (frames carry one byte per character) or an absurd account length. A codec refuses
    // such settings rather than send a frame with a character replaced or dropped.
    std::optional<ReceiverIssue> framingIssue() const;

    ZT_VALUE(FrameSettings, receiverNumber, lineNumber, objectNumberLength, surgardSpaceBeforeType,
             surgardTerminator, keepaliveBytes, testObjectNumber);
};

} // namespace zt
