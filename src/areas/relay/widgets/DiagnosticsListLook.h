#pragma once

class QListView;

namespace zt {

// The look both diagnostics lists share: the card's ground, no frame, a thin dark scroll bar,
// scrolling by pixel, no sideways scrolling, and rows the keyboard can step through.
void applyDiagnosticsListLook(QListView& list);

} // namespace zt
