#pragma once

#include <QtGui/QColor>

namespace zt {

// How the custom colour picker changes its colour. Channels are whole numbers 0..255; hue,
// saturation and value follow the usual HSV model.

// Hue in degrees, 0 up to 360; a grey (which Qt gives the hue -1) at 0.
double hueOf(const QColor& colour);
// The colour at the new hue, keeping saturation and value, where a saturation or a value of 0
// counts as 1 so that moving the hue on white, grey or black gives that hue at full strength.
QColor colourAtHue(const QColor& colour, double hue);
// Channel 0 red, 1 green, 2 blue set to the value (kept within 0..255); the other two stay.
QColor colourWithChannel(const QColor& colour, int channel, int value);
// The hue of a point on the bar: its share of the width times 360, never reaching 360.
double hueAtPosition(double x, double width);
// "R 255 · G 255 · B 255".
QString channelsText(const QColor& colour);

} // namespace zt
