#pragma once

class QAbstractScrollArea;

namespace zt {

// A scroll area on a card: no frame, the card's ground showing through, and a thin dark
// vertical bar instead of the platform's light one. Sideways it does not scroll.
void useCardScrollBar(QAbstractScrollArea& area);

} // namespace zt
