/*
 * Draws one selectable sleep preset as a pressable surface holding a label. Selection is a flag
 * plus a border; the press handler is handed to the base, so a press doesn't select anything by
 * itself and the owner has to call setSelected.
 */
#include "areas/objects/widgets/SleepDurationOption.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

SleepDurationOption::SleepDurationOption(const QString& label, std::function<void()> onPress,
                                         QWidget* parent)
    : Surface(parent)
{
    setFixedHeight(kHeight);
    setRadius(10);
    setFill(colourAt(palette::buttonSurface));
    setHoverOverlay(colourAt(palette::white, 0.05));
    setKeyboardFocusRing(colourAt(palette::white));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    m_label = makeLabel(label, 16, QFont::Medium, colourAt(palette::white), this);
    row->addWidget(m_label);
    setOnPress(std::move(onPress));
    // Gives the border its unselected look from the start, as no border is set above.
    setSelected(false);
}

void SleepDurationOption::setSelected(bool selected)
{
    m_selected = selected;
    setBorder(selected ? colourAt(accentColour()) : colourAt(palette::border), selected ? 2 : 1);
}

QString SleepDurationOption::label() const
{
    return m_label->text();
}

} // namespace zt
