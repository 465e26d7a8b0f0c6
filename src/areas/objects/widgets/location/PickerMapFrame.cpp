/*
 * Stacks a map and a round button inside one frame without a layout. Both are plain children of
 * the frame, so each resize places them by hand: the map over the whole frame, then the button
 * above it, then the rounded mask. The button only passes its press to the handler given to the
 * constructor.
 */
#include "areas/objects/widgets/location/PickerMapFrame.h"

#include "areas/objects/texts/ObjectLocationTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/map/MapView.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/RoundedMask.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

PickerMapFrame::PickerMapFrame(TileLoader& tiles, std::function<void()> onCentre, QWidget* parent)
    : QWidget(parent), m_map(new MapView(tiles, this)), m_centre(new Surface(this))
{
    setObjectName(QStringLiteral("locationPickerMapFrame"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The expanding policy lets the frame grow with its surroundings, but in height no further
    // than this.
    setMaximumHeight(kHeight);
    m_map->setObjectName(QStringLiteral("locationPickerMap"));
    // Light grey where no tile has been drawn yet, as a paper map before it is printed.
    m_map->setBackground(QColor(0xE0, 0xE0, 0xE0));

    m_centre->setObjectName(QStringLiteral("locationPickerCentre"));
    m_centre->setFixedSize(kButtonSide, kButtonSide);
    // Half of the side makes the square a circle: 36 gives a radius of 18.
    m_centre->setRadius(kButtonSide / 2.0);
    m_centre->setFill(colourAt(palette::cardSurface, 0.92));
    m_centre->setHoverOverlay(colourAt(palette::white, 0.08));
    m_centre->setKeyboardFocusRing(colourAt(palette::white));
    m_centre->setToolTip(ObjectLocationTexts::centreOnMarker());
    m_centre->setAccessibleName(ObjectLocationTexts::centreOnMarker());
    auto* box = new QHBoxLayout(m_centre);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(makeIcon(QStringLiteral("gps"), 20, colourAt(accentColour()), m_centre), 0,
                   Qt::AlignCenter);
    m_centre->setOnPress(std::move(onCentre));
}

QSize PickerMapFrame::sizeHint() const
{
    return {kHeight * 2, kHeight};
}

QSize PickerMapFrame::minimumSizeHint() const
{
    return {kMinHeight, kMinHeight};
}

// Places both children for the new size. In a frame of 720 by 360 the button's left top corner
// lands at 720 - 8 - 36 = 676 and 360 - 8 - 36 = 316.
void PickerMapFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_map->setGeometry(rect());
    m_centre->move(width() - kButtonInset - kButtonSide, height() - kButtonInset - kButtonSide);
    m_centre->raise();
    maskToRoundedRect(*this, kRadius);
}

} // namespace zt
