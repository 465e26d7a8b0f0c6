#pragma once

#include <QtCore/QString>

#include <optional>

namespace zt {

// The number an operator types for an object at a receiver. Forwarding sends a stored number as
// it stands, and receivers take the account as digits, so only digits are kept: the text is
// trimmed, and one with any other character is refused.
struct ReceiverObjectNumber
{
    // Why the typed text cannot be stored, in the UI language; none when it can. Empty text is
    // fine: it removes the object's number.
    static std::optional<QString> problem(const QString& typed);
};

} // namespace zt
