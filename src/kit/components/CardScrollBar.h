#pragma once

class QAbstractScrollArea;
class QScrollArea;

namespace zt {

// A scroll area on a card: no frame, the card's ground showing through, and a thin dark
// vertical bar instead of the platform's light one. Sideways it does not scroll.
void useCardScrollBar(QAbstractScrollArea& area);

// A scroll area over controls is no stop of its own (it would take Tab without showing a
// ring): Tab goes straight to the controls in it, and the one that takes the keyboard, by Tab
// or otherwise, is scrolled into view.
void leaveTabToContent(QScrollArea& area);

} // namespace zt
