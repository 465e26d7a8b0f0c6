#pragma once

#include <QtCore/QHashFunctions>

#include <optional>
#include <tuple>
#include <type_traits>

namespace zt {

template <class T> size_t hashField(size_t seed, const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return qHashMulti(seed, static_cast<std::underlying_type_t<T>>(value));
    else
        return qHashMulti(seed, value);
}

// Qt has no hash for std::optional. The presence flag keeps an absent value apart from an empty
// one, as equality does.
template <class T> size_t hashField(size_t seed, const std::optional<T>& value)
{
    seed = qHashMulti(seed, value.has_value());
    return value ? hashField(seed, *value) : seed;
}

// The hash of a type declared with ZT_VALUE, over the same fields as its equality. Only types
// that something hashes (a QHash key, a provider family's argument) define a qHash with it.
template <class T> size_t hashFields(const T& value, size_t seed)
{
    std::apply([&seed](const auto&... field) { ((seed = hashField(seed, field)), ...); },
               value.fields());
    return seed;
}

} // namespace zt
