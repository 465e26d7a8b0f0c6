#include "console/widgets/SectionNavBar.h"

#include "console/shell/ShellLinks.h"
#include "kit/components/BrandMark.h"
#include "kit/components/NavigationRailItem.h"

#include <QtWidgets/QHBoxLayout>

namespace zt {

SectionNavBar::SectionNavBar(const QList<SectionLink>& links, const QString& path,
                             std::function<void(const SectionLink&)> onNavigate, QWidget* parent)
    : QWidget(parent), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("sectionNavBar"));
    setFixedHeight(kHeight);
    m_row->setContentsMargins(12, 0, 12, 0);
    m_row->setSpacing(0);
    m_row->addWidget(new BrandMark(this));
    m_row->addSpacing(16);
    for (const SectionLink& link : links) {
        auto* item = new NavigationRailItem(
            link, isLinkSelected(link, path), [onNavigate, link] { onNavigate(link); }, this);
        m_items.append(item);
        m_row->addWidget(item, 0, Qt::AlignVCenter);
        if (link.area == AppArea::monitoring)
            m_monitoringAllowed = true;
    }
    m_tabsIndex = m_row->count();
    m_row->addStretch(1);
}

void SectionNavBar::setMonitoringTabs(QWidget* tabs)
{
    if (!m_monitoringAllowed || m_tabs) {
        delete tabs;
        return;
    }
    m_tabs = tabs;
    tabs->setParent(this);
    m_row->insertWidget(m_tabsIndex, tabs, 0, Qt::AlignVCenter);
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

} // namespace zt
