/*
 * Words a feed entry for display: texts and colours are settled here, so the model and the
 * delegate only read them.
 */
#include "areas/relay/widgets/RelayFeedRowLook.h"

#include "areas/relay/model/ExchangeLogText.h"
#include "areas/relay/model/RelayTimeText.h"
#include "areas/relay/routing/FeedDelivery.h"
#include "areas/relay/texts/RelayDiagnosticsTexts.h"
#include "base/Palette.h"
#include "base/TextRoom.h"

namespace zt {

namespace {

// A text that came with the event or from a receiver's settings, as one line can show it.
QString feedLineText(const QString& text)
{
    // The cut comes first, so visibleLogText works only on the text that is kept.
    return visibleLogText(cutToRoom(text, text_room::line));
}

} // namespace

RelayFeedRowLook RelayFeedRowLook::of(const RelayFeedEntry& entry)
{
    const int sent = sentCount(entry);
    const auto total = int(entry.routings.size());
    RelayFeedRowLook look;
    look.time = relayTimeText(entry.time);
    // With nothing sent there is no code to show. Otherwise the badge is the code commonCode
    // finds, or the mixed text when it finds none.
    if (sent == 0)
        look.badge = QStringLiteral("—");
    else
        look.badge = commonCode(entry).value_or(RelayDiagnosticsTexts::mixedCodes());
    look.badgeInAccent = sent > 0;
    look.title = feedLineText(entry.title);
    look.summary =
        RelayDiagnosticsTexts::sentOf().arg(QString::number(sent), QString::number(total));
    // Two sent of three turns the summary amber; three of three leaves it muted, and so does an
    // entry without routings, where both counts are 0.
    look.summaryColour = sent == total ? palette::mutedText : palette::warningAmber;
    for (const ReceiverRouting& routing : entry.routings)
        look.lines.append({feedLineText(routing.receiverName + QStringLiteral(": ") +
                                        deliveryStatusText(routing)),
                           routing.deliveredAt ? palette::accentBlue : palette::mutedText});
    return look;
}

} // namespace zt
