#include "api/envelope/JsonValues.h"

#include <QtCore/QRegularExpression>

#include <QtCore/QJsonDocument>
#include <QtCore/QLocale>

#include <QtCore/QJsonArray>

#include <algorithm>
#include <climits>
#include <cmath>

namespace zt {

QList<QJsonObject> asMapList(const QJsonValue& value)
{
    QList<QJsonObject> maps;
    if (!value.isArray())
        return maps;
    const QJsonArray list = value.toArray();
    for (const QJsonValue& item : list) {
        if (item.isObject())
            maps.append(item.toObject());
    }
    return maps;
}

std::optional<QString> trimToNull(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

std::optional<QString> serverMessage(const QJsonValue& body)
{
    if (!body.isObject())
        return std::nullopt;
    const QJsonValue message = body.toObject().value(QStringLiteral("message"));
    if (!message.isString())
        return std::nullopt;
    return message.toString();
}

QJsonValue firstPresent(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (isPresent(value))
            return value;
    }
    return QJsonValue::Undefined;
}

std::optional<int> looseInt(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double whole = std::trunc(value.toDouble());
        // Checked before the cast: converting a NaN or out-of-range double to int is undefined.
        if (std::isnan(whole))
            return std::nullopt;
        if (whole <= double(INT_MIN))
            return INT_MIN;
        if (whole >= double(INT_MAX))
            return INT_MAX;
        return static_cast<int>(whole);
    }
    // Null, booleans, lists and objects never spell a decimal integer, so only texts are parsed.
    if (!value.isString())
        return std::nullopt;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = value.toString();
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok, 10);
    // Beyond even a long long: only the sign is left to read.
    if (!ok)
        return text.startsWith(u'-') ? INT_MIN : INT_MAX;
    return int(std::clamp<qlonglong>(number, INT_MIN, INT_MAX));
}

QString jsonText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        // An id, a number or a phone sent as a JSON number keeps all its digits: the shortest
        // form of 77000000000 is "7.7e+10". Beyond 2^53 a double holds no exact whole number.
        const double number = value.toDouble();
        if (std::trunc(number) == number && std::abs(number) < 9007199254740992.0)
            return QString::number(qint64(number));
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

QString compactJson(const QJsonValue& value)
{
    // A document holds only objects and arrays, so the value goes inside one and back out.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1).chopped(1));
}

} // namespace zt
