#pragma once

#include "app/state/ProviderScope.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QStackedLayout;

namespace zt {

class Router;
struct AreaRoute;
struct RouterState;

// The root view: the page of the router's current location, in the console's theme, built
// anew whenever the location or the language changes.
class ConsoleApp : public QWidget
{
public:
    explicit ConsoleApp(ProviderScope& scope, QWidget* parent = nullptr);
    ~ConsoleApp() override;

    QWidget* currentPage() const { return m_page; }
    // The page of the route: the shell's page inside the shell, else the top page itself.
    QWidget* shownPage() const;

private:
    void showPage();
    // The route's page, or the router's error page when there is no route.
    QWidget* buildPage(const RouterState& state, const AreaRoute* route);
    void replaceTop(QWidget* next);

    ProviderScope& m_scope;
    Router& m_router;
    int m_routerListener = 0;
    Subscription m_localeSubscription;
    QStackedLayout* m_stack;
    QPointer<QWidget> m_page;
};

} // namespace zt
