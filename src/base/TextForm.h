#pragma once

#include "base/Enumeration.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <chrono>
#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zt {

// What a credential prints as in every text form: nothing of the value shows through.
inline constexpr QStringView kSecretMask = u"‹hidden›";

// The text of one field value inside a text form: texts unquoted, absent as null, reals with
// at least one digit after the point, lists in [..], maps in {..}, enumerations as "Type.value",
// bytes in hexadecimal ("06 14"), durations in milliseconds ("10000 ms"). Sets and hash maps have
// no order of their own, so they print sorted by text, the same whatever their history.
QString textValue(const QString& text);
QString textValue(bool flag);
QString textValue(double number);
QString textValue(qint64 number);
QString textValue(const QStringList& list);
QString textValue(const QJsonValue& value);
QString textValue(const QJsonObject& map);
QString textValue(const QJsonArray& list);
QString textValue(const QByteArray& bytes);
QString textValue(std::chrono::milliseconds duration);

template <std::integral T>
requires(!std::same_as<T, bool>) QString textValue(T number)
{
    return textValue(static_cast<qint64>(number));
}

template <class E>
requires std::is_enum_v<E> QString textValue(E value)
{
    return enumText(value);
}

template <class T>
requires requires(const T& v)
{
    {
        v.toString()
        } -> std::convertible_to<QString>;
}
QString textValue(const T& value)
{
    return value.toString();
}

// Declared ahead so that each can print the others: a list of maps, an absent list.
template <class T> QString textValue(const std::optional<T>& value);
template <class T> QString textValue(const QList<T>& list);
template <class T> QString textValue(const QSet<T>& set);
template <class K, class V> QString textValue(const QMap<K, V>& map);
template <class K, class V> QString textValue(const QHash<K, V>& map);

template <class T> QString textValue(const std::optional<T>& value)
{
    return value ? textValue(*value) : QStringLiteral("null");
}

template <class T> QString textValue(const QList<T>& list)
{
    QStringList parts;
    for (const T& item : list)
        parts.append(textValue(item));
    return u'[' + parts.join(u", ") + u']';
}

template <class T> QString textValue(const QSet<T>& set)
{
    QStringList parts;
    for (const T& item : set)
        parts.append(textValue(item));
    parts.sort();
    return u'[' + parts.join(u", ") + u']';
}

template <class K, class V> QString textValue(const QMap<K, V>& map)
{
    QStringList parts;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        parts.append(textValue(it.key()) + QStringLiteral(": ") + textValue(it.value()));
    return u'{' + parts.join(u", ") + u'}';
}

template <class K, class V> QString textValue(const QHash<K, V>& map)
{
    QMap<QString, QString> sorted;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        sorted.insert(textValue(it.key()), textValue(it.value()));
    return textValue(sorted);
}

// Whether textValue() prints a T. The containers print when their items do, which an overload
// of textValue() alone cannot tell: it matches every list.
template <class T> inline constexpr bool hasTextValue = requires(const T& value)
{
    textValue(value);
};
template <class T> inline constexpr bool hasTextValue<std::optional<T>> = hasTextValue<T>;
template <class T> inline constexpr bool hasTextValue<QList<T>> = hasTextValue<T>;
template <class T> inline constexpr bool hasTextValue<QSet<T>> = hasTextValue<T>;
template <class K, class V>
inline constexpr bool hasTextValue<QMap<K, V>> = (hasTextValue<K> && hasTextValue<V>);
template <class K, class V>
inline constexpr bool hasTextValue<QHash<K, V>> = (hasTextValue<K> && hasTextValue<V>);

// Builds "ClassName(first: value, second: value)": field by field, or all at once from a type
// declared with ZT_VALUE, whose fields secret() and raw() then print in their own way. A field
// of a type without a textValue() must be given its text with raw().
class TextForm
{
public:
    explicit TextForm(const char* className);

    template <class T>
    requires requires { T::ztFieldNames; }
    explicit TextForm(const T& value) : TextForm(T::ztTypeName)
    {
        const QStringList names = fieldNames(T::ztFieldNames);
        qsizetype at = 0;
        const auto add = [&](const auto& field) {
            if constexpr (hasTextValue<std::decay_t<decltype(field)>>)
                raw(names.at(at++), textValue(field));
            else
                m_fields.append({names.at(at++), std::nullopt});
        };
        std::apply([&](const auto&... field) { (add(field), ...); }, value.fields());
    }

    template <class T> TextForm& field(const char* name, const T& value)
    {
        return raw(name, textValue(value));
    }
    // Masks the field of that name, or adds one that shows only the mask.
    TextForm& secret(const char* name);
    // Replaces the text of the field of that name, or adds a field with it.
    TextForm& raw(const char* name, const QString& text);
    TextForm& raw(const QString& name, const QString& text);

    QString str() const;

private:
    explicit TextForm(std::string_view className);
    // "a, m_b, c" as ZT_VALUE writes it: {"a", "b", "c"}.
    static QStringList fieldNames(std::string_view list);

    QString m_className;
    // No text yet: a field that waits for raw().
    QList<std::pair<QString, std::optional<QString>>> m_fields;
};

} // namespace zt
