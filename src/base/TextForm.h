#pragma once

#include "base/Enumeration.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <concepts>
#include <optional>
#include <type_traits>

namespace zt {

// What a credential prints as in every text form: nothing of the value shows through.
inline constexpr QStringView kSecretMask = u"‹hidden›";

// The text of one field value inside a text form: texts unquoted, absent as null, reals with
// at least one digit after the point, lists in [..], maps in {..}, enumerations as "Type.value".
QString textValue(const QString& text);
QString textValue(bool flag);
QString textValue(double number);
QString textValue(qint64 number);
QString textValue(const QStringList& list);
QString textValue(const QJsonValue& value);
QString textValue(const QJsonObject& map);
QString textValue(const QJsonArray& list);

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

// Builds "ClassName(first: value, second: value)".
class TextForm
{
public:
    explicit TextForm(const char* className);

    template <class T> TextForm& field(const char* name, const T& value)
    {
        return raw(name, textValue(value));
    }
    TextForm& secret(const char* name);
    TextForm& raw(const char* name, const QString& text);

    QString str() const;

private:
    QString m_text;
    bool m_first = true;
};

} // namespace zt
