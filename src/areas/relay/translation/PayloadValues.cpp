#include "areas/relay/translation/PayloadValues.h"

#include "areas/relay/records/DateTimeText.h"
#include "areas/relay/records/RecordFields.h"
#include "base/TextForm.h"

#include <limits>

namespace zt::payload {

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

std::optional<int> decimalInt(const QString& text)
{
    qsizetype start = 0;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-'))
        start = 1;
    if (start == text.size())
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (!isAsciiDigit(text.at(i)))
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

std::optional<QString> text(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    QString trimmed = (value.isString() ? value.toString() : textValue(value)).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

std::optional<int> integer(const QJsonValue& value)
{
    if (value.isDouble())
        return record::truncatedInt(value.toDouble());
    if (const std::optional<QString> t = text(value))
        return decimalInt(*t);
    return std::nullopt;
}

std::optional<QDateTime> date(const QJsonValue& value)
{
    if (const std::optional<QString> t = text(value))
        return parseWritableIsoDateTime(*t);
    return std::nullopt;
}

QJsonValue firstPresent(const QJsonObject& payload, std::initializer_list<QLatin1StringView> keys)
{
    for (QLatin1StringView key : keys) {
        const QJsonValue value = payload.value(key);
        if (!value.isUndefined() && !value.isNull())
            return value;
    }
    return QJsonValue(QJsonValue::Undefined);
}

std::optional<QString> firstText(const QJsonObject& payload,
                                 std::initializer_list<QLatin1StringView> keys)
{
    for (QLatin1StringView key : keys) {
        if (std::optional<QString> t = text(payload.value(key)))
            return t;
    }
    return std::nullopt;
}

QString digitsOnly(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    for (QChar c : text) {
        if (isAsciiDigit(c))
            digits.append(c);
    }
    return digits;
}

} // namespace zt::payload
