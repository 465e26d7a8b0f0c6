/*
 * Reads a device's outputs from JSON with two degrees of strictness: a few keys must hold the
 * right kind of value or the read throws, while the integer fields never fail and fall back to 0
 * or to an int limit. readOutputList finds the list, gives each object in it to readDeviceOutput
 * and sorts the result. As nothing here catches JsonShapeFailure, one bad record ends the whole
 * read and no partial list comes back.
 */
#include "areas/devices/settings/DeviceOutput.h"

#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <climits>

namespace zt {

namespace device_output {

// Clamps while the number is still 64 bits wide, as narrowing first would lose the high bits:
// 3000000000 gives 2147483647.
int saturated(qlonglong number)
{
    return int(std::clamp<qlonglong>(number, INT_MIN, INT_MAX));
}

int readIntText(const QString& raw)
{
    // Group 1 is the sign, group 2 the hexadecimal digits, group 3 the decimal ones. The anchors
    // demand that the whole text fits, so "12abc", "1.5" and a bare "0x" all read as 0.
    static const QRegularExpression form(
        QStringLiteral("^([+-]?)(?:0[xX]([0-9a-fA-F]+)|([0-9]+))$"));
    const QRegularExpressionMatch match = form.match(raw.trimmed());
    if (!match.hasMatch())
        return 0;
    const bool negative = match.captured(1) == u"-";
    // Only one of the two digit groups can match, so a filled group 2 settles the base: "-0x10"
    // gives -16, "010" gives 10.
    const bool hex = match.capturedLength(2) > 0;
    bool ok = false;
    const qulonglong magnitude =
        hex ? match.captured(2).toULongLong(&ok, 16) : match.captured(3).toULongLong(&ok, 10);
    // Too many digits for any integer: only the sign is left to read.
    if (!ok || magnitude > qulonglong(LLONG_MAX))
        return negative ? INT_MIN : INT_MAX;
    // The check above keeps the magnitude within LLONG_MAX, so neither this cast nor the negation
    // below can overflow.
    const qlonglong number = qlonglong(magnitude);
    return saturated(negative ? -number : number);
}

void requireKind(const QJsonObject& record, const char* key, QJsonValue::Type kind)
{
    const QJsonValue value = record.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull() || value.type() == kind)
        return;
    throw JsonShapeFailure(QString::fromLatin1(key));
}

int intAt(const QJsonObject& record, const char* key)
{
    return readOutputInt(record.value(QLatin1String(key)));
}

} // namespace device_output

int readOutputInt(const QJsonValue& value)
{
    if (value.isDouble())
        return looseInt(value).value_or(0);
    if (value.isUndefined())
        return 0;
    return device_output::readIntText(jsonText(value));
}

DeviceOutput readDeviceOutput(const QJsonObject& record)
{
    using device_output::intAt;
    using device_output::requireKind;
    // The kinds are checked before any field is filled. "pattern" is checked only, as DeviceOutput
    // has no field for it.
    requireKind(record, "type", QJsonValue::String);
    requireKind(record, "pattern", QJsonValue::String);
    requireKind(record, "inverted", QJsonValue::Bool);
    requireKind(record, "restore", QJsonValue::Bool);
    requireKind(record, "partitions", QJsonValue::Array);
    DeviceOutput output;
    output.outputNum = intAt(record, "outputNum");
    // A null or missing type keeps the default "PCN"; without the test, toString() would replace
    // it with an empty text.
    if (const QJsonValue type = record.value(QStringLiteral("type")); type.isString())
        output.type = type.toString();
    output.src = intAt(record, "src");
    output.sid = intAt(record, "sid");
    output.ev = intAt(record, "ev");
    output.inverted = record.value(QStringLiteral("inverted")).toBool(false);
    output.pulseMs = intAt(record, "pulseMs");
    output.mode = intAt(record, "mode");
    output.delayS = intAt(record, "delayS");
    output.timeS = intAt(record, "timeS");
    output.options = intAt(record, "options");
    output.restore = record.value(QStringLiteral("restore")).toBool(false);
    output.behavior = intAt(record, "behavior");
    // A null or missing list gives no groups. An unreadable item is kept as 0, not dropped.
    for (const QJsonValue& item : record.value(QStringLiteral("partitions")).toArray())
        output.partitions.append(readOutputInt(item));
    return output;
}

QList<DeviceOutput> readOutputList(const QJsonValue& body)
{
    QJsonValue list = body;
    // An object without "data" stays as it is, fails the list test below and gives an empty list.
    if (body.isObject() && body.toObject().contains(QStringLiteral("data")))
        list = body.toObject().value(QStringLiteral("data"));
    QList<DeviceOutput> outputs;
    if (!list.isArray())
        return outputs;
    for (const QJsonValue& item : list.toArray()) {
        if (item.isObject())
            outputs.append(readDeviceOutput(item.toObject()));
    }
    // A record without an outputNum has read as 0 and so sorts together with output 0.
    std::stable_sort(
        outputs.begin(), outputs.end(),
        [](const DeviceOutput& a, const DeviceOutput& b) { return a.outputNum < b.outputNum; });
    return outputs;
}

QString DeviceOutput::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
