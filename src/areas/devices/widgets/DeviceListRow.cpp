/*
 * Lays out one selectable list row from a copy of its fields: a radar tile, then title, subtitle,
 * signal bars, battery and, if the case is open, a warning. The contents are fixed at
 * construction, so changed fields need a new row; the selection alone can change later, through
 * setSelected(). A press runs onTap and doesn't alter the selection here, so the owner has to call
 * setSelected() on the rows concerned.
 */
#include "areas/devices/widgets/DeviceListRow.h"

#include "areas/devices/widgets/SignalBars.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

DeviceListRow::DeviceListRow(const DeviceRowFields& fields, bool selected,
                             std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_fields(fields), m_selected(selected)
{
    const QColor accent = colourAt(accentColour());
    const QColor amber = colourAt(palette::warningAmber);
    // Called here for its fill, as the initialiser has already stored the flag.
    setSelected(selected);
    setRadius(16);
    setHoverOverlay(colourAt(palette::white, 0.04));
    setKeyboardFocusRing(accent);
    // The title is otherwise held by a child label, so the focusable row itself needs the name for
    // assistive tools.
    setAccessibleName(fields.title);
    setOnPress(std::move(onTap));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    auto* mark = new Surface(this);
    mark->setFill(colourAt(palette::black));
    mark->setRadius(12);
    mark->setFixedSize(48, 48);
    // The tile is a surface of its own lying over the row; letting mouse events through makes a
    // press on it count as a press on the row.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* markBox = new QHBoxLayout(mark);
    markBox->setContentsMargins(12, 12, 12, 12);
    markBox->addWidget(makeIcon(QStringLiteral("radar"), 24, accent, mark));
    row->addWidget(mark, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    QLabel* title = makeLabel(QString(), 14, QFont::DemiBold, Qt::white, this);
    setOutsideText(*title, fields.title, text_room::line);
    column->addWidget(title);
    QLabel* subtitle =
        makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), this);
    setOutsideText(*subtitle, fields.subtitle, text_room::line);
    column->addWidget(subtitle);
    column->addSpacing(6);
    auto* marks = new QHBoxLayout;
    marks->setSpacing(8);
    m_bars = new SignalBars(fields.signal, this);
    marks->addWidget(m_bars, 0, Qt::AlignBottom);
    m_battery =
        makeIcon(QStringLiteral("batteryFull"), 16, fields.lowBattery ? amber : accent, this);
    marks->addWidget(m_battery);
    marks->addStretch(1);
    column->addLayout(marks);
    // When the case is closed neither the spacing nor the icon is added, so the row is shorter and
    // m_tamper stays null.
    if (fields.tamperOpen) {
        column->addSpacing(6);
        m_tamper = makeIcon(QStringLiteral("dangerTriangle"), 16, amber, this);
        column->addWidget(m_tamper, 0, Qt::AlignLeft);
    }
    row->addLayout(column, 1);
}

// Changes the flag and the fill together, so that isSelected() agrees with what is drawn.
void DeviceListRow::setSelected(bool selected)
{
    m_selected = selected;
    setFill(colourAt(selected ? palette::pageBackground : palette::panelSurface));
}

} // namespace zt
