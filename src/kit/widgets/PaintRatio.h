#pragma once

#include <QtCore/QtGlobal>

class QPainter;

namespace zt {

// How many device pixels one logical pixel covers where this painter draws: the screen's
// ratio times the scale of the UI-scale host, which a widget's own devicePixelRatioF() knows
// nothing of. A bitmap drawn at this ratio stays sharp at every zoom step.
qreal paintPixelRatio(const QPainter& painter);

} // namespace zt
