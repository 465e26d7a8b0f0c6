#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QPixmap>

namespace zt {

// An icon of the journal's set ("assets/svg/journal/<name>.svg") tinted with a colour, square,
// for a screen of that pixel ratio. One drawing per icon, colour, size and ratio for the whole
// process: a scrolled list paints the same few icons over and over. Null when there is no such
// icon.
QPixmap journalIconPixmap(const QString& icon, const QColor& colour, int side,
                          qreal devicePixelRatio);

} // namespace zt
