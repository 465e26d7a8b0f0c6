#pragma once

#include <optional>
#include <utility>

namespace zt {

// Qt has no hash for std::optional; a value class hashes this pair in its place. The presence
// flag keeps an absent value apart from an empty one, as equality does.
template <class T> std::pair<bool, T> optionalHashKey(const std::optional<T>& value)
{
    return {value.has_value(), value.value_or(T{})};
}

} // namespace zt
