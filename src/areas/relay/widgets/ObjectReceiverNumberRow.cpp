/*
 * Chooses the text and colour of a receiver's number row from the number set there and the
 * object's own number, and leaves the display to the base row.
 */
#include "areas/relay/widgets/ObjectReceiverNumberRow.h"

#include "areas/relay/texts/ObjectForwardingTexts.h"
#include "areas/relay/widgets/ReceiverLinkState.h"
#include "base/Palette.h"

namespace zt {

namespace {

// An empty string counts as not set, just like no value. A true result also makes it valid to
// dereference the optional.
bool isSet(const std::optional<QString>& number)
{
    return number && !number->isEmpty();
}

} // namespace

// With "12" at the receiver the row shows "12" in white. With none there and an own number of
// "34", it shows the not-set text with "34" filled in, in the colour of a stopped link.
ObjectReceiverNumberRow::ObjectReceiverNumberRow(const QString& label,
                                                 const std::optional<QString>& numberAtReceiver,
                                                 const QString& ownNumber,
                                                 std::function<void()> onEdit, QWidget* parent)
    : CaptionValueRow(
          label,
          isSet(numberAtReceiver)
              ? *numberAtReceiver
              : ObjectForwardingTexts::numberNotSet().arg(
                    ownNumber.isEmpty() ? ObjectForwardingTexts::noOwnNumberInRow() : ownNumber),
          isSet(numberAtReceiver) ? colourAt(palette::white)
                                  : colourAt(linkStateColour(ReceiverLinkState::stopped)),
          std::move(onEdit), parent)
{
    setObjectName(QStringLiteral("objectReceiverNumberRow"));
}

} // namespace zt
