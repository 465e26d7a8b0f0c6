/*
 * Sets up a square Surface of kSide pixels with a centred icon and passes the given action on as
 * its press handler; after construction all behaviour comes from Surface.
 */
#include "areas/objects/widgets/card/ObjectSettingsButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

ObjectSettingsButton::ObjectSettingsButton(const QString& tooltip, std::function<void()> onTap,
                                           QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("objectSettingsButton"));
    setFixedSize(kSide, kSide);
    setFill(colourAt(palette::buttonSurface));
    setRadius(10);
    setToolTip(tooltip);
    // The tile shows no text, so the tooltip also serves as its name for screen readers.
    setAccessibleName(tooltip);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(
        makeIcon(QStringLiteral("settings"), kIconSize, colourAt(palette::secondaryText), this), 0,
        Qt::AlignCenter);
    setOnPress(std::move(onTap));
    setKeyboardFocusRing(colourAt(accentColour()));
}

} // namespace zt
