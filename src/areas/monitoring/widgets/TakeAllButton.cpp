/*
 * A small filled label that runs the given callback when pressed. It holds no state of its own.
 */
#include "areas/monitoring/widgets/TakeAllButton.h"

#include "areas/monitoring/texts/MonitoringTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

TakeAllButton::TakeAllButton(std::function<void()> onPress, QWidget* parent) : Surface(parent)
{
    setObjectName(QStringLiteral("takeAllButton"));
    setFill(colourAt(accentColour()));
    setRadius(4);
    // Fixed both ways, so the layout keeps the button at the size its text and margins ask for,
    // however much room the header has.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 3, 8, 3);
    row->addWidget(makeLabel(MonitoringTexts::takeAll(), 10, QFont::Bold, colourAt(palette::white),
                             this, 0.3));
    setOnPress(std::move(onPress));
    setKeyboardFocusRing(colourAt(palette::white));
}

} // namespace zt
