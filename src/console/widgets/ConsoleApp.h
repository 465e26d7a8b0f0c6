#pragma once

#include "app/state/ProviderScope.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QStackedLayout;

namespace zt {

class Router;
struct RouterState;

// The root view: the page of the router's current location, in the console's theme, built
// anew whenever the location or the language changes.
class ConsoleApp : public QWidget
{
public:
    explicit ConsoleApp(ProviderScope& scope, QWidget* parent = nullptr);
    ~ConsoleApp() override;

    QWidget* currentPage() const { return m_page; }

private:
    void showPage();
    // A page outside the shell: the public pages and the router's error pages.
    QWidget* buildPage(const RouterState& state);
    void replaceTop(QWidget* next);

    ProviderScope& m_scope;
    Router& m_router;
    int m_routerListener = 0;
    Subscription m_localeSubscription;
    QStackedLayout* m_stack;
    QPointer<QWidget> m_page;
};

} // namespace zt
