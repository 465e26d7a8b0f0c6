#pragma once

#include "kit/SectionLink.h"

#include <QtWidgets/QWidget>

#include <functional>

class QHBoxLayout;

namespace zt {

class NavigationRailItem;

// The top bar of the signed-in console: the brand, one item per allowed section, the
// monitoring tabs when monitoring is allowed, and the account menu at the right end.
class SectionNavBar : public QWidget
{
public:
    static constexpr int kHeight = 64;

    SectionNavBar(const QList<SectionLink>& links, const QString& path,
                  std::function<void(const SectionLink&)> onNavigate, QWidget* parent = nullptr);

    const QList<NavigationRailItem*>& items() const { return m_items; }
    // Where the monitoring tabs go: placed only while the links include monitoring.
    void setMonitoringTabs(QWidget* tabs);
    // The account menu, at the right end.
    void setAccountMenu(QWidget* menu);
    QWidget* monitoringTabs() const { return m_tabs; }
    QWidget* accountMenu() const { return m_accountMenu; }

private:
    QHBoxLayout* m_row;
    QList<NavigationRailItem*> m_items;
    bool m_monitoringAllowed = false;
    int m_tabsIndex = 0;
    QWidget* m_tabs = nullptr;
    QWidget* m_accountMenu = nullptr;
};

} // namespace zt
