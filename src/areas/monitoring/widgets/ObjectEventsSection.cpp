/*
 * Stacks a pressable bar over a content widget that can be folded away. A press only calls
 * onToggle and changes nothing here; the section opens or closes when setExpanded is called, which
 * moves the arrow, the content and the height limit together.
 */
#include "areas/monitoring/widgets/ObjectEventsSection.h"

#include "base/Palette.h"
#include "kit/AppIconData.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

ObjectEventsSection::ObjectEventsSection(const QColor& barFill, const QColor& barUnderline,
                                         bool expanded, std::function<void()> onToggle,
                                         QWidget* parent)
    : QWidget(parent), m_expanded(expanded), m_bar(new Surface(this))
{
    setObjectName(QStringLiteral("objectEventsSection"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_bar->setObjectName(QStringLiteral("objectEventsBar"));
    m_bar->setFixedHeight(kBarHeight);
    // A fully transparent colour stands for none, and the Surface then keeps the fill it has.
    if (barFill.alpha() > 0)
        m_bar->setFill(barFill);
    if (barUnderline.alpha() > 0)
        m_bar->setUnderline(barUnderline, 1);
    auto* barRow = new QHBoxLayout(m_bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    m_arrow = makeIcon(arrowIcon(), 18, colourAt(palette::secondaryText), m_bar);
    barRow->addWidget(m_arrow, 0, Qt::AlignCenter);
    m_bar->setOnPress(std::move(onToggle));
    m_bar->setKeyboardFocusRing(colourAt(palette::white));
    m_column->addWidget(m_bar);
    // There is no content yet, so this sets just the arrow and the height limit.
    setExpanded(expanded);
}

void ObjectEventsSection::setContent(QWidget* content)
{
    // Deleting the old content also takes it out of the layout, and does nothing on the first
    // call. The new content must be a different widget, as the one held is gone after this line.
    delete m_content;
    m_content = content;
    if (!content)
        return;
    content->setParent(this);
    m_column->addWidget(content, 1);
    // setParent leaves a widget hidden, so it has to be shown explicitly when the section is open.
    content->setVisible(m_expanded);
}

void ObjectEventsSection::setExpanded(bool expanded)
{
    m_expanded = expanded;
    m_arrow->setIcon(AppIconData{arrowIcon()});
    if (m_content)
        m_content->setVisible(expanded);
    // Closed, the stretch the panel gives the section leaves it at its bar.
    setMaximumHeight(expanded ? QWIDGETSIZE_MAX : kBarHeight);
}

QString ObjectEventsSection::arrowIcon() const
{
    return m_expanded ? QStringLiteral("altArrowDown") : QStringLiteral("altArrowUp");
}

} // namespace zt
