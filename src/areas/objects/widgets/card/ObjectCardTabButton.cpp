/*
 * Builds one tab button whose chosen or unchosen look is fixed at construction, so a new choice
 * needs a new button.
 */
#include "areas/objects/widgets/card/ObjectCardTabButton.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ObjectCardTabButton::ObjectCardTabButton(const QString& label, bool selected,
                                         std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_selected(selected)
{
    setObjectName(QStringLiteral("objectCardTabButton"));
    setAccessibleName(label);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(kInset, kInset, kInset, kInset);
    m_label = makeLabel(label, 13, selected ? QFont::DemiBold : QFont::Normal,
                        colourAt(palette::white, selected ? 1.0 : 0.6), this);
    box->addWidget(m_label);
    // Both states set a line of the same height; an unchosen tab's line is merely transparent.
    setUnderline(selected ? colourAt(accentColour()) : QColor(Qt::transparent), kLineHeight);
    setHoverOverlay(colourAt(palette::white, 0.04));
    setOnPress(std::move(onTap));
    setKeyboardFocusRing(colourAt(accentColour()));
}

QString ObjectCardTabButton::labelText() const
{
    return m_label->text();
}

QColor ObjectCardTabButton::labelColour() const
{
    // The zt:: is needed: inside the class the member of the same name hides the free function,
    // which takes the label.
    return zt::labelColour(m_label);
}

} // namespace zt
