#pragma once

#include <QtCore/QString>

namespace zt {

// The slim bar of the console's dark cards and dialogs: an 8 px track that shows nothing, a
// rounded handle in the border colour, no arrows. Style sheet rules for QScrollBar, to be set
// on the bar itself or added to its scroll area's sheet.
QString darkScrollBarStyle();
// The same for a bar that scrolls sideways.
QString darkHorizontalScrollBarStyle();

} // namespace zt
