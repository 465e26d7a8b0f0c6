/*
 * Gives enumerations names, text forms and lists of their values. ZT_ENUM declares the enumeration
 * and, beside it, two functions overloaded on its type: ztEnumInfo() for run time and
 * ztEnumDeclaration() for compile time. The templates reach the first by argument-dependent
 * lookup, so the macro belongs at namespace scope, in any namespace.
 */
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <optional>
#include <string_view>

namespace zt {

// Names, order and text form of one enumeration, parsed once from its declaration text.
// Entries may carry an explicit value ("general = 0, monitoring = 3"); a trailing underscore
// only dodges a C++ keyword ("auto_" is named "auto").
class EnumInfo
{
public:
    EnumInfo(const char* typeName, const char* declaration);

    const QString& typeName() const { return m_typeName; }
    const QList<int>& values() const { return m_values; }
    QString name(int value) const;
    std::optional<int> valueOf(QStringView name) const;

private:
    // m_values and m_names run in step: the same index is the same entry, in declaration order.
    QString m_typeName;
    QList<int> m_values;
    QStringList m_names;
};

// E{} only selects the overload; its value is never used, so the enumeration needs no entry equal
// to 0.
template <class E> QString enumName(E value)
{
    return ztEnumInfo(E{}).name(static_cast<int>(value));
}

// "AppLocale.kk"
template <class E> QString enumText(E value)
{
    return ztEnumInfo(E{}).typeName() + u'.' + enumName(value);
}

// The underlying value, not the position: with "general = 0, monitoring = 3", monitoring gives 3.
template <class E> int enumIndex(E value)
{
    return static_cast<int>(value);
}

template <class E> QList<E> enumValues()
{
    QList<E> out;
    for (int v : ztEnumInfo(E{}).values())
        out.append(static_cast<E>(v));
    return out;
}

// Takes the name without its trailing underscore: "auto" finds auto_, while "auto_" finds nothing.
template <class E> std::optional<E> enumFromName(QStringView name)
{
    if (auto v = ztEnumInfo(E{}).valueOf(name))
        return static_cast<E>(*v);
    return std::nullopt;
}

} // namespace zt

// The entries are both compiled and turned into text from the same argument, so names and values
// cannot drift from the enum. The EnumInfo is a function-local static, parsed at the first call
// and shared from then on. TextName is what enumText() puts before the dot, for a type whose text
// form differs from its C++ name.
#define ZT_ENUM_AS(Type, TextName, ...)                                                            \
    enum class Type                                                                                \
    {                                                                                              \
        __VA_ARGS__                                                                                \
    };                                                                                             \
    inline const ::zt::EnumInfo& ztEnumInfo(Type)                                                  \
    {                                                                                              \
        static const ::zt::EnumInfo info(TextName, #__VA_ARGS__);                                  \
        return info;                                                                               \
    }                                                                                              \
    constexpr std::string_view ztEnumDeclaration(Type)                                             \
    {                                                                                              \
        return #__VA_ARGS__;                                                                       \
    }

#define ZT_ENUM(Type, ...) ZT_ENUM_AS(Type, #Type, __VA_ARGS__)
