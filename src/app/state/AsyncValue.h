#pragma once

#include <QtCore/QString>

#include <optional>

namespace zt {

// A value that arrives later: loading, then the value or the error that kept it away.
template <class T> struct AsyncValue
{
    bool loading = true;
    std::optional<T> value;
    std::optional<QString> error;

    static AsyncValue ready(T v) { return {false, std::move(v), std::nullopt}; }
    static AsyncValue failed(QString why) { return {false, std::nullopt, std::move(why)}; }

    bool operator==(const AsyncValue&) const = default;
};

} // namespace zt
