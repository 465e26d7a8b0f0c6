#pragma once

#include "kit/screen/Screen.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <optional>

class QVBoxLayout;

namespace zt {

class Router;

// The operator's working screen at "/monitoring": the page of the monitoring tab that shows,
// new incidents, incidents in work or objects in sleep mode. The route's "tab" chooses the tab
// once per value it brings.
class MonitoringScreen : public Screen
{
public:
    enum class Page
    {
        none,
        incidents,
        inWork,
        sleep,
    };

    explicit MonitoringScreen(ProviderScope& scope, QWidget* parent = nullptr);

    Page shownPage() const { return m_shown; }
    QWidget* page() const { return m_page; }
    const std::optional<QString>& lastRouteTab() const { return m_lastRouteTab; }

protected:
    void start() override;

private:
    void applyRouteTab();
    void showTab(const QString& tab);

    ProviderScope& m_scope;
    Router& m_router;
    QVBoxLayout* m_column;
    std::optional<QString> m_lastRouteTab;
    Page m_shown = Page::none;
    QPointer<QWidget> m_page;
};

} // namespace zt
