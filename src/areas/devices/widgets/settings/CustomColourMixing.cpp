/*
 * Converts between a QColor and the hue and channel numbers that the picker's controls work with.
 * The functions hold no state; each returns a new value. Hues come out within 0 to 359.99, and
 * mixed colours come out opaque with whole 8-bit channels.
 */
#include "areas/devices/widgets/settings/CustomColourMixing.h"

#include <QtCore/QString>

#include <algorithm>

namespace zt {

namespace custom_colour_mixing {

// Hue 360 is the same red as 0; stopping just short keeps the bar's right end apart from its left.
constexpr double kTopHue = 359.99;

QColor opaque8(const QColor& colour)
{
    // Rounds each channel to 8 bits (0.2 becomes 51) and drops the alpha.
    return QColor(qRound(colour.redF() * 255), qRound(colour.greenF() * 255),
                  qRound(colour.blueF() * 255));
}

} // namespace custom_colour_mixing

double hueOf(const QColor& colour)
{
    const float hue = colour.toHsv().hsvHueF();
    return hue < 0 ? 0.0 : std::clamp(double(hue) * 360.0, 0.0, custom_colour_mixing::kTopHue);
}

QColor colourAtHue(const QColor& colour, double hue)
{
    const QColor hsv = colour.toHsv();
    float saturation = hsv.hsvSaturationF();
    float value = hsv.valueF();
    // Each is replaced on its own. Black has both at 0, so hue 120 turns it into 0, 255, 0.
    if (saturation <= 0)
        saturation = 1;
    if (value <= 0)
        value = 1;
    const double kept = std::clamp(hue, 0.0, custom_colour_mixing::kTopHue);
    return custom_colour_mixing::opaque8(QColor::fromHsvF(float(kept / 360.0), saturation, value));
}

QColor colourWithChannel(const QColor& colour, int channel, int value)
{
    const int kept = std::clamp(value, 0, 255);
    const QColor whole = custom_colour_mixing::opaque8(colour);
    int red = whole.red();
    int green = whole.green();
    int blue = whole.blue();
    if (channel == 0)
        red = kept;
    else if (channel == 1)
        green = kept;
    else
        blue = kept;
    return QColor(red, green, blue);
}

double hueAtPosition(double x, double width)
{
    // Avoids dividing by zero before layout. Otherwise x = 80 on a width of 320 gives 90 degrees,
    // and any x past the right end gives 359.99.
    if (width <= 0)
        return 0;
    return std::min(std::clamp(x / width, 0.0, 1.0) * 360.0, custom_colour_mixing::kTopHue);
}

QString channelsText(const QColor& colour)
{
    const QColor whole = custom_colour_mixing::opaque8(colour);
    return QStringLiteral("R %1 · G %2 · B %3")
        .arg(whole.red())
        .arg(whole.green())
        .arg(whole.blue());
}

} // namespace zt
