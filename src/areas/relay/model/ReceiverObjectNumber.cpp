/*
 * Rejects a typed number at its first character outside 0 to 9; outer spaces and empty input pass.
 */
#include "areas/relay/model/ReceiverObjectNumber.h"

#include "areas/relay/texts/ObjectForwardingTexts.h"

namespace zt {

std::optional<QString> ReceiverObjectNumber::problem(const QString& typed)
{
    for (QChar c : typed.trimmed()) {
        if (c < u'0' || c > u'9')
            return ObjectForwardingTexts::digitsOnly();
    }
    return std::nullopt;
}

} // namespace zt
