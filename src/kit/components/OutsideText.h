#pragma once

#include "base/TextRoom.h"

#include <QtCore/QString>

class QLabel;

namespace zt {

// A tooltip that shows the text as written. A tooltip takes a text that looks like markup for
// rich text, so the text goes in escaped; cut to the tooltip's room and breakable as a label's.
QString plainToolTip(const QString& text);

// The tooltip of a text from the service shown in a place of that room: the longer form when
// the place shows it cut, empty when the place shows it all.
QString cutTextToolTip(const QString& text, qsizetype room);

// Shows a text from the service in the label: plain text, as roomText() gives it, with the
// longer form as the label's tooltip when that is not all of it. Such a label then takes the
// pointer so that its tooltip can show; clicks still pass to what lies underneath.
void setOutsideText(QLabel& label, const QString& text, qsizetype room);

// Shows a text from the service on one line of at most maxWidth pixels in the label's font, cut
// with an ellipsis where it runs on and then whole in the tooltip: a chip or a badge keeps its
// size whatever the service sends. Line breaks count as blanks.
void setOutsideLine(QLabel& label, const QString& text, int maxWidth);

} // namespace zt
