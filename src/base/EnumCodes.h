#pragma once

#include "base/Enumeration.h"

#include <QtCore/QLatin1StringView>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zt {

namespace detail {

// The declaration text of ZT_ENUM read at compile time, the way EnumInfo reads it at run time.
constexpr int enumEntryCount(std::string_view declaration)
{
    int count = declaration.find_first_not_of(" \t\n") == std::string_view::npos ? 0 : 1;
    for (char c : declaration)
        count += c == ',' ? 1 : 0;
    return count;
}

constexpr int enumValueAt(std::string_view declaration, int index)
{
    int next = 0;
    int entry = 0;
    for (std::size_t at = 0; at <= declaration.size(); ++at) {
        const std::size_t end = std::min(declaration.find(',', at), declaration.size());
        const std::string_view text = declaration.substr(at, end - at);
        if (const std::size_t eq = text.find('='); eq != std::string_view::npos) {
            int sign = 1;
            next = 0;
            for (char c : text.substr(eq + 1)) {
                if (c == '-')
                    sign = -1;
                else if (c >= '0' && c <= '9')
                    next = next * 10 + (c - '0');
            }
            next *= sign;
        }
        if (entry == index)
            return next;
        ++next;
        ++entry;
        at = end;
    }
    return next;
}

// Not constexpr: a table that calls them does not compile, and the error names the rule.
void everyValueNeedsExactlyOneCode();
void noTwoValuesMayShareACode();

} // namespace detail

template <class E> struct EnumCode
{
    E value;
    // ASCII, as the wire carries it.
    std::string_view code;
};

// One code per value of a ZT_ENUM enumeration, read both ways; made by enumCodes() beside the
// enumeration. A value without a code, or a code given twice, stops the build.
template <class E, std::size_t N> class EnumCodes
{
public:
    consteval explicit EnumCodes(const EnumCode<E> (&entries)[N])
    {
        constexpr std::string_view declaration = ztEnumDeclaration(E{});
        if (detail::enumEntryCount(declaration) != int(N))
            detail::everyValueNeedsExactlyOneCode();
        for (std::size_t i = 0; i < N; ++i) {
            bool declared = false;
            for (int k = 0; k < int(N); ++k)
                declared = declared || detail::enumValueAt(declaration, k) == int(entries[i].value);
            if (!declared)
                detail::everyValueNeedsExactlyOneCode();
            for (std::size_t j = 0; j < i; ++j) {
                if (entries[j].value == entries[i].value)
                    detail::everyValueNeedsExactlyOneCode();
                if (entries[j].code == entries[i].code)
                    detail::noTwoValuesMayShareACode();
            }
            m_entries[i] = entries[i];
        }
    }

    QString code(E value) const
    {
        for (const EnumCode<E>& entry : m_entries) {
            if (entry.value == value)
                return QString::fromLatin1(entry.code.data(), qsizetype(entry.code.size()));
        }
        return {};
    }

    // Exact: letter case and blanks count.
    std::optional<E> fromCode(QStringView code) const
    {
        for (const EnumCode<E>& entry : m_entries) {
            if (code == QLatin1StringView(entry.code.data(), qsizetype(entry.code.size())))
                return entry.value;
        }
        return std::nullopt;
    }

private:
    std::array<EnumCode<E>, N> m_entries{};
};

template <class E, std::size_t N>
consteval EnumCodes<E, N> enumCodes(const EnumCode<E> (&entries)[N])
{
    return EnumCodes<E, N>(entries);
}

} // namespace zt
