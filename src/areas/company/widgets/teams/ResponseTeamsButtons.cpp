/*
 * Builds a fixed-height Surface that acts as a button, with one accent colour, read at build time,
 * for border, label and hover tint. The icon and label become children of the button, which then
 * goes with its parent.
 */
#include "areas/company/widgets/teams/ResponseTeamsButtons.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

Surface* makeResponseTeamsIconButton(const QString& label, QWidget* icon,
                                     std::function<void()> onPress, QWidget* parent)
{
    const QColor accent = colourAt(accentColour());
    auto* button = new Surface(parent);
    button->setRadius(8);
    button->setBorder(accent, 1);
    button->setHoverOverlay(withOpacity(accent, 0.12));
    button->setFixedHeight(36);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(12, 0, 14, 0);
    row->setSpacing(6);
    icon->setParent(button);
    // Mouse events skip the icon and go to the button beneath, so a press on the icon counts as
    // well.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(makeLabel(label, 14, QFont::DemiBold, accent, button), 0, Qt::AlignVCenter);
    button->setOnPress(std::move(onPress));
    button->setKeyboardFocusRing(colourAt(palette::white));
    return button;
}

} // namespace zt
