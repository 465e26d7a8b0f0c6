/*
 * Lays out one room as a pressable row with its own edit and delete buttons. The selected look,
 * the icon and the device count are settled in the constructor from its arguments, and the room's
 * JSON is not kept, so a change in any of them needs a new tile. The three actions belong to the
 * caller; the tile only passes each one to the surface or button that runs it.
 */
#include "areas/devices/widgets/RoomTile.h"

#include "areas/devices/RoomReading.h"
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

RoomTile::RoomTile(const QJsonObject& room, bool selected, int deviceCount,
                   std::function<void()> onTap, std::function<void()> onEdit,
                   std::function<void()> onDelete, QWidget* parent)
    : Surface(parent)
{
    const QColor accent = colourAt(accentColour());
    setRadius(8);
    // Selection changes the fill and border here and the colour of the mark below; the texts look
    // the same either way.
    if (selected) {
        setFill(withOpacity(accent, 0.08));
        setBorder(accent);
    } else {
        setFill(colourAt(palette::pageBackground));
        setBorder(colourAt(palette::border));
    }
    setHoverOverlay(colourAt(palette::white, 0.04));
    setKeyboardFocusRing(accent);
    setOnPress(std::move(onTap));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    m_mark =
        makeIcon(isDefaultRoom(room) ? QStringLiteral("buildings2") : QStringLiteral("buildings"),
                 20, selected ? accent : colourAt(palette::mutedText), this);
    row->addWidget(m_mark);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    m_name = makeLabel(QString(), 13, QFont::Bold, Qt::white, this);
    setOutsideText(*m_name, roomDisplayName(room), text_room::line);
    // The accessible name is read back from the label, so it must follow setOutsideText(): before
    // that call the label is still empty.
    setAccessibleName(m_name->text());
    // A long name gives way to the buttons: it is cut, and whole in its tooltip.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(m_name);
    // The number is simply put in front of one fixed suffix, so the wording does not vary with the
    // count, and 0 is shown like any other number.
    m_count = makeLabel(QString::number(deviceCount) + DevicePanelTexts::devicesSuffix(), 11,
                        QFont::Normal, colourAt(palette::secondaryText), this);
    m_count->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(m_count);
    // The stretch hands the text column all the width that the mark and the buttons leave.
    row->addLayout(column, 1);
    m_edit = new PanelIconButton(QStringLiteral("pen"), 17, colourAt(palette::secondaryText),
                                 DevicePanelTexts::edit(), std::move(onEdit), this);
    row->addWidget(m_edit);
    // An empty std::function tests false. In that case no button is made and m_delete stays null,
    // so deleteButton() must be checked before use.
    if (onDelete) {
        m_delete = new PanelIconButton(QStringLiteral("trashBinMinimalistic"), 17,
                                       colourAt(palette::accentRed), DevicePanelTexts::remove(),
                                       std::move(onDelete), this);
        row->addWidget(m_delete);
    }
}

QString RoomTile::shownName() const
{
    return m_name->text();
}

QString RoomTile::shownCount() const
{
    return m_count->text();
}

} // namespace zt
