/*
 * Lays out one device as a row: an icon, two lines of text read from its JSON, and a detach
 * button. The device is read only in the constructor and not kept, so a changed device needs a new
 * tile. Detaching is left to the caller's onDetach; the tile does not remove itself.
 */
#include "areas/devices/widgets/RoomDeviceTile.h"

#include "areas/devices/DeviceNaming.h"
#include "areas/devices/texts/DevicePanelTexts.h"
#include "areas/devices/widgets/PanelIconButton.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

RoomDeviceTile::RoomDeviceTile(const QJsonObject& device, std::function<void()> onDetach,
                               QWidget* parent)
    : Surface(parent)
{
    setFill(colourAt(palette::pageBackground));
    setBorder(colourAt(palette::border));
    setRadius(8);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(makeIcon(QStringLiteral("radar"), 18, colourAt(accentColour()), this));
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    // The label starts empty because its text goes in through setOutsideText(), which takes the
    // text along with the room it may fill.
    m_name = makeLabel(QString(), 13, QFont::Bold, Qt::white, this);
    setOutsideText(*m_name, deviceDisplayName(device), text_room::line);
    // A long name gives way to the buttons: it is cut, and whole in its tooltip.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(m_name);
    m_type = makeLabel(QString(), 11, QFont::Normal, colourAt(palette::secondaryText), this);
    setOutsideText(*m_type, deviceTypeLabel(device), text_room::line);
    // As with the name, the ignored width hint keeps a long type from widening the tile.
    m_type->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(m_type);
    // The stretch gives the text column the width left over by the icon and the button, which it
    // relies on since its labels ask for none.
    row->addLayout(column, 1);
    m_detach =
        new PanelIconButton(QStringLiteral("linkBroken"), 18, colourAt(palette::accentRed, 0.75),
                            DevicePanelTexts::detachFromRoom(), std::move(onDetach), this);
    row->addWidget(m_detach);
}

QString RoomDeviceTile::shownName() const
{
    return m_name->text();
}

QString RoomDeviceTile::shownType() const
{
    return m_type->text();
}

} // namespace zt
