/*
 * Provides two selectable controls, each a pressable surface around one centred label. A press
 * only runs the action given at construction; the look and the selected flag change when the owner
 * calls setTab or setChip. A press whose action changes nothing therefore leaves the control as it
 * was. Both labels are empty until that first call.
 */
#include "areas/dispatch/widgets/DispatcherTabButton.h"

#include "base/Palette.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

DispatcherTabButton::DispatcherTabButton(std::function<void()> action, QWidget* parent)
    : Surface(parent)
{
    setHoverOverlay(colourAt(palette::white, 0.04));
    setKeyboardFocusRing(colourAt(palette::white));
    setOnPress(std::move(action));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 9, 6, 9);
    m_label = makeLabel({}, 12, 700, colourAt(palette::mutedText), this);
    m_label->setAlignment(Qt::AlignCenter);
    row->addWidget(m_label);
}

void DispatcherTabButton::setTab(const QString& label, bool selected, quint32 accent)
{
    m_selected = selected;
    m_label->setText(label);
    // QLabel draws plain text in the WindowText colour, so only that role changes and the rest of
    // the palette stays.
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, selected ? QColor(Qt::white) : colourAt(palette::mutedText));
    m_label->setPalette(colours);
    // The width is 2 in both states and only the colour goes transparent, so selecting changes no
    // measure.
    setUnderline(selected ? colourAt(accent) : QColor(Qt::transparent), 2);
}

DispatcherFilterChip::DispatcherFilterChip(std::function<void()> action, QWidget* parent)
    : Surface(parent)
{
    setRadius(14);
    setHoverOverlay(colourAt(palette::white, 0.06));
    setKeyboardFocusRing(colourAt(palette::white));
    setOnPress(std::move(action));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 5, 14, 5);
    m_label = makeLabel({}, 11, 700, colourAt(palette::secondaryText), this, 0.5);
    m_label->setAlignment(Qt::AlignCenter);
    row->addWidget(m_label);
}

void DispatcherFilterChip::setChip(const QString& label, bool selected, quint32 accent)
{
    m_selected = selected;
    // Capitals are made here, so a caller passes the word in its usual case.
    m_label->setText(label.toUpper());
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText,
                     selected ? QColor(Qt::white) : colourAt(palette::secondaryText));
    m_label->setPalette(colours);
    setFill(selected ? colourAt(accent) : QColor(Qt::transparent));
    // The outline is 1 px in both states; when selected it matches the fill.
    setBorder(selected ? colourAt(accent) : colourAt(palette::white, 0.16), 1);
}

} // namespace zt
