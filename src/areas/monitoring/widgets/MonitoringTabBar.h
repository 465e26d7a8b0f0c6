#pragma once

#include "kit/screen/Screen.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

class QHBoxLayout;

namespace zt {

struct IncidentCounts;
struct Location;
class Router;
class TabCountBadge;

// Sets the monitoring tab, then goes to "/monitoring?tab=<key>": what a tap on a tab does.
void selectMonitoringTab(ProviderScope& scope, const QString& key);

// The tab the bar highlights: none away from "/monitoring" itself; there, the tab that shows,
// unless the route's "tab" names no tab at all, which then highlights nothing.
std::optional<QString> highlightedMonitoringTab(const Location& location,
                                                const QString& currentTab);

// The monitoring tabs in the shell's top bar, each with its count: new incidents, incidents in
// work, objects in sleep mode.
class MonitoringTabBar : public Screen
{
public:
    explicit MonitoringTabBar(ProviderScope& scope, QWidget* parent = nullptr);

    // In the order "incidents", "active", "sleep".
    const QList<TabCountBadge*>& badges() const { return m_badges; }
    const std::optional<QString>& highlightedKey() const { return m_highlighted; }

protected:
    void start() override;

private:
    struct Shown
    {
        int newCount = 0;
        int inWork = 0;
        std::optional<int> sleeping;
        std::optional<QString> highlighted;
        bool operator==(const Shown&) const = default;
    };

    Shown current() const;
    void refresh();

    ProviderScope& m_scope;
    Router& m_router;
    QHBoxLayout* m_row;
    QList<TabCountBadge*> m_badges;
    std::optional<Shown> m_shown;
    std::optional<QString> m_highlighted;
    bool m_accent = false;
};

} // namespace zt
