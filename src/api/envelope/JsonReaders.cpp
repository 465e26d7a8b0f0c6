/*
 * Reads single members of a JSON object under different rules for absent, null, blank and wrongly
 * typed values. Each reader fetches its member, directly or through firstPresent(), and passes it
 * to a converter: jsonText() for the text form, textValue() for the printed form, shownText() for
 * display. Lenient readers turn what they cannot use into none or an empty result, while strict
 * ones throw a failure built from the key. No state is kept between calls.
 */
#include "api/envelope/JsonReaders.h"

#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

#include <cmath>
#include <limits>

namespace zt::json {

namespace {

QJsonValue member(const QJsonObject& object, const char* key)
{
    // A missing key gives an undefined value rather than an error, which lets the readers treat it
    // like null.
    return object.value(QLatin1String(key));
}

std::optional<QString> presentText(const QJsonValue& value)
{
    // Presence is tested before conversion, because jsonText() gives the empty text for null and
    // for a list alike; only here can the first become none and the second stay an empty text.
    if (!isPresent(value))
        return std::nullopt;
    return jsonText(value);
}

JsonShapeFailure shapeFailure(const char* key, const QString& within)
{
    const QString name = QLatin1String(key);
    // The key "name" within "type" is reported as "type.name", without a parent as "name".
    return JsonShapeFailure(within.isEmpty() ? name : within + u'.' + name);
}

std::optional<QString> printed(const QJsonValue& value)
{
    if (!isPresent(value))
        return std::nullopt;
    return textValue(value);
}

QString shownText(const QJsonValue& value)
{
    // Lists and objects take the compact JSON way because jsonText() would read them as empty and
    // they would vanish.
    QString text = value.isArray() || value.isObject() ? compactJson(value) : jsonText(value);
    text = text.trimmed();
    // Compared after trimming and with case: " null " counts as not set, "Null" stays a text.
    return text == QLatin1String("null") ? QString() : text;
}

} // namespace

QString text(const QJsonObject& object, const char* key)
{
    return jsonText(member(object, key));
}

QString text(const QJsonObject& object, Keys keys)
{
    // The choice falls on presence, not content: with keys a and b, {"a": "", "b": "x"} reads as
    // the empty text.
    return jsonText(firstPresent(object, keys));
}

std::optional<QString> textOrNone(const QJsonObject& object, const char* key)
{
    return presentText(member(object, key));
}

std::optional<QString> textOrNone(const QJsonObject& object, Keys keys)
{
    return presentText(firstPresent(object, keys));
}

std::optional<QString> nonEmptyOrNone(const QJsonObject& object, const char* key)
{
    QString read = text(object, key);
    if (read.isEmpty())
        return std::nullopt;
    return read;
}

std::optional<QString> trimmedOrNone(const QJsonObject& object, const char* key)
{
    return trimToNull(text(object, key));
}

std::optional<QString> trimmedOrNone(const QJsonObject& object, Keys keys)
{
    return trimToNull(text(object, keys));
}

std::optional<QString> printedOrNone(const QJsonObject& object, const char* key)
{
    return printed(member(object, key));
}

std::optional<QString> printedOrNone(const QJsonObject& object, Keys keys)
{
    return printed(firstPresent(object, keys));
}

std::optional<QString> trimmedPrintedOrNone(const QJsonObject& object, const char* key)
{
    return trimToNull(printedOrNone(object, key));
}

std::optional<QString> trimmedPrintedOrNone(const QJsonObject& object, Keys keys)
{
    return trimToNull(printedOrNone(object, keys));
}

std::optional<QString> firstTrimmedPrintedOrNone(const QJsonObject& object, Keys keys)
{
    // Each key is read and trimmed in turn, so {"a": " ", "b": "x"} gives "x", where
    // trimmedPrintedOrNone() with the same keys stops at the blank and gives none.
    for (const char* key : keys) {
        if (std::optional<QString> read = trimmedPrintedOrNone(object, key))
            return read;
    }
    return std::nullopt;
}

std::optional<QString> stringOrNone(const QJsonObject& object, const char* key)
{
    const QJsonValue value = member(object, key);
    if (value.isString())
        return value.toString();
    return std::nullopt;
}

std::optional<QString> strictStringOrNone(const QJsonObject& object, const char* key,
                                          const QString& within)
{
    const QJsonValue value = member(object, key);
    if (value.isString())
        return value.toString();
    // Absence is ruled out before the throw, so an optional member may be missing or null but not
    // of another type.
    if (!isPresent(value))
        return std::nullopt;
    throw shapeFailure(key, within);
}

std::optional<qint64> strictWholeNumberOrNone(const QJsonObject& object, const char* key,
                                              const QString& within)
{
    const QJsonValue value = member(object, key);
    if (value.isDouble()) {
        // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
        const double number = std::trunc(value.toDouble());
        // 2^63 is the first double past the range; the cast of anything beyond is undefined.
        constexpr double kPastTop = 9223372036854775808.0;
        if (number >= kPastTop)
            return std::numeric_limits<qint64>::max();
        // Strictly below, unlike the upper check: -2^63 is itself the lowest qint64 and can be
        // cast. A value such as -1e19 ends here and gives that bound.
        if (number < -kPastTop)
            return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(number);
    }
    if (!isPresent(value))
        return std::nullopt;
    throw shapeFailure(key, within);
}

std::optional<bool> strictFlagOrNone(const QJsonObject& object, const char* key,
                                     const QString& within)
{
    const QJsonValue value = member(object, key);
    if (value.isBool())
        return value.toBool();
    if (!isPresent(value))
        return std::nullopt;
    throw shapeFailure(key, within);
}

std::optional<QString> scalarTextOrNone(const QJsonObject& object, const char* key,
                                        const QString& within)
{
    const QJsonValue value = member(object, key);
    // Refused before presentText(), which would pass a list or an object on as an empty text and
    // hide the wrong shape.
    if (value.isArray() || value.isObject())
        throw shapeFailure(key, within);
    return presentText(value);
}

std::optional<QString> trimmedShownOrNone(const QJsonObject& object, const char* key)
{
    QString shown = shownText(member(object, key));
    if (shown.isEmpty())
        return std::nullopt;
    return shown;
}

QStringList texts(const QJsonValue& list)
{
    QStringList read;
    // toArray() gives an empty array for anything but a list, so no type check is needed. Dropped
    // elements shift the rest: [" a ", null, 5] gives " a " and "5", so positions do not match the
    // source.
    for (const QJsonValue& element : list.toArray()) {
        QString elementText = jsonText(element);
        if (!elementText.isEmpty())
            read.append(std::move(elementText));
    }
    return read;
}

QStringList texts(const QJsonObject& object, const char* key)
{
    return texts(member(object, key));
}

QStringList trimmedShownTexts(const QJsonObject& object, const char* key)
{
    QStringList read;
    // Elements go through shownText(), so [" x ", "null", {"a": 1}] gives "x" and {"a":1}.
    for (const QJsonValue& element : member(object, key).toArray()) {
        QString shown = shownText(element);
        if (!shown.isEmpty())
            read.append(std::move(shown));
    }
    return read;
}

QStringList textsOrJson(const QJsonObject& object, const char* key)
{
    QStringList read;
    for (const QJsonValue& element : member(object, key).toArray()) {
        // Null is not counted as scalar, since jsonText() would make it empty; as compact JSON it
        // reads "null", and the result keeps one text for each element, in order.
        const bool scalar = element.isString() || element.isDouble() || element.isBool();
        read.append(scalar ? jsonText(element) : compactJson(element));
    }
    return read;
}

QJsonArray list(const QJsonObject& object, const char* key)
{
    const QJsonValue value = member(object, key);
    // Tested before the type, because null is no array either and would otherwise fail instead of
    // reading as empty.
    if (!isPresent(value))
        return {};
    if (!value.isArray())
        throw JsonShapeFailure(QLatin1String(key));
    return value.toArray();
}

QList<QJsonObject> objects(const QJsonObject& object, const char* key)
{
    const QJsonArray read = list(object, key);
    QList<QJsonObject> found;
    found.reserve(read.size());
    // One bad element throws and discards the objects read so far. The index is passed on for the
    // failure's name: a text in third place of "events" is reported as "events[2]".
    for (qsizetype i = 0; i < read.size(); ++i)
        found.append(objectAt(read, i, QLatin1String(key)));
    return found;
}

QJsonObject objectAt(const QJsonArray& list, qsizetype index, const QString& key)
{
    // An index out of range gives an undefined value, which is no object and so fails the same
    // way.
    const QJsonValue element = list.at(index);
    if (!element.isObject())
        throw JsonShapeFailure(key + u'[' + QString::number(index) + u']');
    return element.toObject();
}

bool isTrue(const QJsonObject& object, const char* key)
{
    // The whole value is compared, type included, so the text "true" and the number 1 are not
    // true.
    return member(object, key) == QJsonValue(true);
}

bool isNotFalse(const QJsonObject& object, const char* key)
{
    // A missing key or null differs from false as well, so a flag read here is on unless switched
    // off explicitly.
    return member(object, key) != QJsonValue(false);
}

} // namespace zt::json
