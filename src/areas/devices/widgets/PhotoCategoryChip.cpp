/*
 * Makes a pressable label in one of two looks, picked once in the constructor. A press only runs
 * onTap: neither m_selected nor the colours change here, so the owner has to show the new choice.
 */
#include "areas/devices/widgets/PhotoCategoryChip.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

PhotoCategoryChip::PhotoCategoryChip(const QString& label, bool selected,
                                     std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_selected(selected)
{
    const QColor accent = colourAt(accentColour());
    setFill(selected ? withOpacity(accent, 0.18) : colourAt(palette::pageBackground));
    setBorder(selected ? accent : colourAt(palette::border));
    setRadius(8);
    setKeyboardFocusRing(accent);
    setAccessibleName(label);
    setOnPress(std::move(onTap));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    m_label = makeLabel(label, 12, QFont::Bold,
                        selected ? accent : colourAt(palette::secondaryText), this);
    row->addWidget(m_label);
}

QColor PhotoCategoryChip::labelColour() const
{
    // The zt:: prefix is needed because this method's own name hides the free function, and an
    // unqualified call with an argument would not compile.
    return zt::labelColour(m_label);
}

} // namespace zt
