/*
 * Turns one flag into the value text and colour of a caption row, chosen once in the constructor.
 * An active service borrows the colour of a connected receiver link, so the two look alike.
 */
#include "areas/relay/widgets/ServiceStatusRow.h"

#include "areas/relay/texts/ObjectForwardingTexts.h"
#include "areas/relay/widgets/ReceiverLinkState.h"
#include "base/Palette.h"

namespace zt {

ServiceStatusRow::ServiceStatusRow(const QString& title, bool active, std::function<void()> onTap,
                                   QWidget* parent)
    : CaptionValueRow(
          title, active ? ObjectForwardingTexts::active() : ObjectForwardingTexts::notProvided(),
          active ? colourAt(linkStateColour(ReceiverLinkState::connected))
                 : colourAt(palette::white),
          std::move(onTap), parent)
{
    setObjectName(QStringLiteral("serviceStatusRow"));
}

} // namespace zt
