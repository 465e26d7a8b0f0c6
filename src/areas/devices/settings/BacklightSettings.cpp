/*
 * Converts the backlight between the service's JSON and typed values. Reading is strict about
 * flags, the preset and the author, where a wrong kind abandons the whole read, but lenient about
 * numbers and the time, where it only leaves the field unset. Writing puts in just the fields a
 * change has set.
 */
#include "areas/devices/settings/BacklightSettings.h"

#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "areas/devices/texts/BacklightTexts.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

namespace zt {

namespace backlight_settings {

// A missing key already reads as Undefined, so mapping null to it leaves the callers a single test
// for "nothing there".
QJsonValue present(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isNull() ? QJsonValue(QJsonValue::Undefined) : value;
}

std::optional<bool> flagAt(const QJsonObject& object, const char* key)
{
    const QJsonValue value = present(object, key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isBool())
        throw JsonShapeFailure(QString::fromLatin1(key));
    return value.toBool();
}

std::optional<int> numberAt(const QJsonObject& object, const char* key)
{
    const QJsonValue value = present(object, key);
    // A flag, list or object in a number's place gives none here instead of throwing as flagAt()
    // does.
    if (!value.isDouble() && !value.isString())
        return std::nullopt;
    return looseInt(value);
}

} // namespace backlight_settings

QString BacklightSettings::toString() const
{
    return TextForm(*this).str();
}

QString BacklightChange::toString() const
{
    return TextForm(*this).str();
}

std::optional<NodaRgbPreset> parseRgbPreset(const QString& text)
{
    // Compares with rgbPresetCode(), which body() also writes with, so reading and writing share
    // one spelling.
    for (NodaRgbPreset preset : enumValues<NodaRgbPreset>()) {
        if (rgbPresetCode(preset) == text)
            return preset;
    }
    return std::nullopt;
}

QString rgbPresetLabel(NodaRgbPreset preset)
{
    switch (preset) {
    case NodaRgbPreset::coldWhite:
        return BacklightTexts::coldWhite();
    case NodaRgbPreset::warmWhite:
        return BacklightTexts::warmWhite();
    case NodaRgbPreset::amber:
        return BacklightTexts::amber();
    case NodaRgbPreset::green:
        return BacklightTexts::green();
    }
    return {};
}

BacklightSettings readBacklightSettings(const QJsonObject& object)
{
    using namespace backlight_settings;
    BacklightSettings settings;
    // Absent counts as false here, while enabled and autoMode keep "not told" apart from false.
    settings.configured = flagAt(object, "configured").value_or(false);
    settings.enabled = flagAt(object, "enabled");
    settings.autoMode = flagAt(object, "auto");
    if (const QJsonValue preset = present(object, "preset"); !preset.isUndefined()) {
        if (!preset.isString())
            throw JsonShapeFailure(QStringLiteral("preset"));
        // A text that names no known preset is not a failure: the preset is left unset and the
        // other fields are still read.
        settings.preset = parseRgbPreset(preset.toString());
    }
    settings.red = numberAt(object, "red");
    settings.green = numberAt(object, "green");
    settings.blue = numberAt(object, "blue");
    settings.brightness = numberAt(object, "brightness");
    // Any other kind is passed over without a throw, unlike updatedBy below.
    if (const QJsonValue at = object.value(QStringLiteral("updatedAt")); at.isString())
        settings.updatedAt = parseIsoDateTime(at.toString());
    if (const QJsonValue by = present(object, "updatedBy"); !by.isUndefined()) {
        if (!by.isString())
            throw JsonShapeFailure(QStringLiteral("updatedBy"));
        settings.updatedBy = by.toString();
    }
    return settings;
}

QJsonObject BacklightChange::body() const
{
    QJsonObject body;
    // Tests whether the field is set, not its value: enabled = false is still written, and black
    // goes out as red 0, green 0, blue 0.
    if (enabled)
        body.insert(QStringLiteral("enabled"), *enabled);
    if (autoMode)
        body.insert(QStringLiteral("auto"), *autoMode);
    if (preset)
        body.insert(QStringLiteral("preset"), rgbPresetCode(*preset));
    if (red)
        body.insert(QStringLiteral("red"), *red);
    if (green)
        body.insert(QStringLiteral("green"), *green);
    if (blue)
        body.insert(QStringLiteral("blue"), *blue);
    if (brightness)
        body.insert(QStringLiteral("brightness"), *brightness);
    return body;
}

} // namespace zt
