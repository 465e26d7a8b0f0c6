/*
 * Lays the bar's parts out in one row and switches them together between full and compact form.
 * The constructor fixes the section items and the slot for the tabs; the tabs and the account menu
 * come later, and a second one is refused while the first is in place. Resizes and layout requests
 * lead to fitRow(), which weighs the bar's width against the parts' full widths rather than their
 * present ones, so the choice does not hang on the current form.
 */
#include "console/widgets/SectionNavBar.h"

#include "console/shell/ShellLinks.h"
#include "kit/components/BrandMark.h"
#include "kit/components/NavigationRailItem.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>

#include <algorithm>

namespace zt {

SectionNavBar::SectionNavBar(const QList<SectionLink>& links, const QString& path,
                             std::function<void(const SectionLink&)> onNavigate, QWidget* parent)
    : QWidget(parent), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("sectionNavBar"));
    setFixedHeight(kHeight);
    m_row->setContentsMargins(12, 0, 12, 0);
    m_row->setSpacing(0);
    m_brand = new BrandMark(this);
    m_row->addWidget(m_brand);
    m_row->addSpacing(16);
    for (const SectionLink& link : links) {
        auto* item = new NavigationRailItem(
            link, isLinkSelected(link, path), [onNavigate, link] { onNavigate(link); }, this);
        m_items.append(item);
        m_row->addWidget(item, 0, Qt::AlignVCenter);
        if (link.area == AppArea::monitoring)
            m_monitoringAllowed = true;
    }
    // Spacers count as well: with three links the row holds the brand, the gap and three items, so
    // the tabs go in at index 5, ahead of the stretch that pushes the account menu to the right.
    m_tabsIndex = m_row->count();
    m_row->addStretch(1);
}

void SectionNavBar::setMonitoringTabs(QWidget* tabs)
{
    // The bar owns what it is given even when it refuses it: a refused widget is deleted, and the
    // caller must not use it again.
    if (!m_monitoringAllowed || m_tabs) {
        delete tabs;
        return;
    }
    m_tabs = tabs;
    tabs->setParent(this);
    m_row->insertWidget(m_tabsIndex, tabs, 0, Qt::AlignVCenter);
    // Inserted second at the same index, the gap lands before the tabs and moves them one place
    // on.
    m_row->insertSpacing(m_tabsIndex, 12);
}

void SectionNavBar::setAccountMenu(QWidget* menu)
{
    if (m_accountMenu) {
        delete menu;
        return;
    }
    m_accountMenu = menu;
    menu->setParent(this);
    m_row->addWidget(menu, 0, Qt::AlignVCenter);
}

QWidget* SectionNavBar::takeAccountMenu()
{
    QWidget* menu = m_accountMenu;
    // This only takes the menu out of the layout. It remains a child of this bar, and would be
    // deleted with it, until the caller gives it a new parent.
    if (menu)
        m_row->removeWidget(menu);
    m_accountMenu = nullptr;
    return menu;
}

bool SectionNavBar::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A resize, or a part that asks for more or less room (a tab's count, a new language).
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        fitRow();
    return handled;
}

int SectionNavBar::fullWidth() const
{
    // Summed from the parts themselves: the row's own measure lags behind a part that has
    // just dropped or regained its label.
    const QMargins margins = m_row->contentsMargins();
    int width = margins.left() + margins.right();
    for (int i = 0; i < m_row->count(); ++i) {
        QLayoutItem* item = m_row->itemAt(i);
        QWidget* widget = item->widget();
        if (!widget) {
            width += item->sizeHint().width();
        } else if (widget == m_brand) {
            width += m_brand->fullWidth();
        } else if (auto* rail = dynamic_cast<NavigationRailItem*>(widget)) {
            width += rail->fullWidth();
        } else if (!widget->isHidden()) {
            // A hidden part takes no room, and a minimum width larger than the size hint wins.
            width += std::max(widget->sizeHint().width(), widget->minimumWidth());
        }
    }
    return width;
}

void SectionNavBar::fitRow()
{
    // An exact fit stays full: if the parts need 900, a bar of 900 shows the labels and one of 899
    // does not.
    const bool compact = fullWidth() > width();
    // Compacting changes the parts' sizes and can bring another layout request; leaving an
    // unchanged form alone ends that round.
    if (compact != m_compact)
        setCompact(compact);
}

void SectionNavBar::setCompact(bool compact)
{
    m_compact = compact;
    m_brand->setCompact(compact);
    for (NavigationRailItem* item : std::as_const(m_items))
        item->setCompact(compact);
}

} // namespace zt
