/*
 * Draws a filter choice as a rounded chip whose colours depend on whether it is selected. The
 * constructor sets the fixed parts and leaves all state-dependent colours to setSelected, which
 * the owner calls again when the choice changes. A press only runs the given action; the chip does
 * not select itself.
 */
#include "areas/objects/widgets/card/TimelineFilterChip.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

TimelineFilterChip::TimelineFilterChip(const QString& label, bool selected,
                                       std::function<void()> onTap, QWidget* parent)
    : Surface(parent)
{
    setRadius(16);
    setMinimumHeight(32);
    setKeyboardFocusRing(colourAt(palette::white, 0.6));
    setHoverOverlay(colourAt(palette::white, 0.06));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 6, 14, 6);
    m_label = makeLabel(label, 13, QFont::Medium, colourAt(palette::secondaryText), this);
    row->addWidget(m_label, 0, Qt::AlignCenter);
    setOnPress(std::move(onTap));
    // Comes after m_label is made, since setSelected recolours that label.
    setSelected(selected);
}

void TimelineFilterChip::setSelected(bool selected)
{
    // There is no early return for an unchanged value, so a repeated call takes up the current
    // accent.
    m_selected = selected;
    // Read when drawn rather than kept: the accent follows the incident queue.
    const QColor accent = colourAt(accentColour());
    setFill(selected ? withOpacity(accent, 0.2) : colourAt(palette::pageBackground));
    setBorder(selected ? accent : colourAt(palette::border), 1);
    // A changed copy of the palette is put back, so that its other colour roles stay as they were.
    QPalette look = m_label->palette();
    look.setColor(QPalette::WindowText, selected ? accent : colourAt(palette::secondaryText));
    m_label->setPalette(look);
}

QString TimelineFilterChip::label() const
{
    return m_label->text();
}

} // namespace zt
