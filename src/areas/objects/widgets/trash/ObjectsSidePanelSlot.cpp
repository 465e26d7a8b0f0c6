/*
 * Fixes the width and lets the height grow, so a layout keeps this empty column free.
 */
#include "areas/objects/widgets/trash/ObjectsSidePanelSlot.h"

namespace zt {

ObjectsSidePanelSlot::ObjectsSidePanelSlot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("objectsSidePanelSlot"));
    setFixedWidth(kWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

} // namespace zt
