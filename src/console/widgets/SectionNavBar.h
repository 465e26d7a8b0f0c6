#pragma once

#include "kit/SectionLink.h"

#include <QtWidgets/QWidget>

#include <functional>

class QHBoxLayout;

namespace zt {

class BrandMark;
class NavigationRailItem;

// The top bar of the signed-in console: the brand, one item per allowed section, the
// monitoring tabs when monitoring is allowed, and the account menu at the right end. A bar
// too narrow for all of it at full size (a small window at a large zoom, a language of long
// words) drops the brand's badge and the sections' labels, which move to their tooltips,
// rather than cut the tabs' words.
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
    // Hands the account menu over, to be placed on the bar that replaces this one.
    QWidget* takeAccountMenu();
    bool isCompact() const { return m_compact; }

protected:
    bool event(QEvent* event) override;

private:
    // The width the bar needs with every label shown.
    int fullWidth() const;
    void fitRow();
    void setCompact(bool compact);

    QHBoxLayout* m_row;
    BrandMark* m_brand;
    bool m_compact = false;
    QList<NavigationRailItem*> m_items;
    bool m_monitoringAllowed = false;
    int m_tabsIndex = 0;
    QWidget* m_tabs = nullptr;
    QWidget* m_accountMenu = nullptr;
};

} // namespace zt
