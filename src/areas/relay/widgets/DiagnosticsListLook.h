#pragma once

#include <QtCore/QString>

class QListView;

namespace zt {

// The thin dark scroll bar of the diagnostics lists and the test event dialog's body, as a style
// sheet for the scrolling widget.
QString relayScrollBarStyle();

// The look both diagnostics lists share: the card's ground, no frame, a thin dark scroll bar,
// scrolling by pixel, no sideways scrolling, and rows the keyboard can step through.
void applyDiagnosticsListLook(QListView& list);

} // namespace zt
