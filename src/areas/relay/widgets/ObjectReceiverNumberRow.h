#pragma once

#include "areas/relay/widgets/CaptionValueRow.h"

#include <optional>

namespace zt {

// The number a receiver knows an object by: the label in grey over the number, or, in amber,
// which number goes out in its place.
class ObjectReceiverNumberRow : public CaptionValueRow
{
public:
    // ownNumber: the number forwarding sends without one at the receiver; empty when none.
    ObjectReceiverNumberRow(const QString& label, const std::optional<QString>& numberAtReceiver,
                            const QString& ownNumber, std::function<void()> onEdit,
                            QWidget* parent = nullptr);

    QString label() const { return caption(); }
};

} // namespace zt
