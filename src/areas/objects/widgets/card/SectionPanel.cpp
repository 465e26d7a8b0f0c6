/*
 * Paints a rounded, bordered box behind one child widget, which the layout keeps kPadding pixels
 * from the edges. The child may be null: the panel is then an empty box and child() returns null.
 */
#include "areas/objects/widgets/card/SectionPanel.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

namespace zt {

namespace section_panel {

constexpr quint32 kFill = palette::panelSurface;
constexpr quint32 kBorder = palette::panelBorder;

} // namespace section_panel

SectionPanel::SectionPanel(QWidget* child, QWidget* parent) : QFrame(parent), m_child(child)
{
    setObjectName(QStringLiteral("sectionPanel"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    if (child) {
        child->setParent(this);
        box->addWidget(child);
    }
}

void SectionPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colourAt(section_panel::kBorder), 1));
    painter.setBrush(colourAt(section_panel::kFill));
    // The half-pixel inset puts the 1 px pen on whole pixels: a panel 100 wide is outlined from
    // 0.5 to 99.5, so the border is neither blurred nor cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace zt
