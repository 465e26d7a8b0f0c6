#pragma once

#include "areas/devices/NodaRgbPreset.h"
#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The enclosure backlight of a device as the service stores it.
struct BacklightSettings
{
    // Changed at least once on this device.
    bool configured = false;
    std::optional<bool> enabled;
    // The device drives the colour from the state of the site.
    std::optional<bool> autoMode;
    std::optional<NodaRgbPreset> preset;
    // A custom colour is in effect only with all three channels.
    std::optional<int> red;
    std::optional<int> green;
    std::optional<int> blue;
    // Per cent.
    std::optional<int> brightness;
    std::optional<QDateTime> updatedAt;
    std::optional<QString> updatedBy;

    bool hasCustomColour() const { return red && green && blue; }

    ZT_VALUE(BacklightSettings, configured, enabled, autoMode, preset, red, green, blue, brightness,
             updatedAt, updatedBy);
};

// The preset whose wire name is exactly the text, letter case included.
std::optional<NodaRgbPreset> parseRgbPreset(const QString& text);
// The label of a preset in the current language.
QString rgbPresetLabel(NodaRgbPreset preset);

// The flags and "updatedBy" must be of their kind or absent or null, "preset" a text: any other
// kind throws JsonShapeFailure naming the key. The numbers are read leniently (a number by its
// whole part, a text holding a whole number), as is the time; what cannot be read is absent.
BacklightSettings readBacklightSettings(const QJsonObject& object);

// One change of the backlight; a write carries exactly the fields that are set.
struct BacklightChange
{
    std::optional<bool> enabled = std::nullopt;
    std::optional<bool> autoMode = std::nullopt;
    std::optional<NodaRgbPreset> preset = std::nullopt;
    std::optional<int> red = std::nullopt;
    std::optional<int> green = std::nullopt;
    std::optional<int> blue = std::nullopt;
    std::optional<int> brightness = std::nullopt;

    QJsonObject body() const;

    ZT_VALUE(BacklightChange, enabled, autoMode, preset, red, green, blue, brightness);
};

} // namespace zt
