#include "console/widgets/ConsoleApp.h"

#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "console/widgets/ConsoleAreas.h"
#include "console/widgets/ConsoleTheme.h"
#include "console/widgets/NavigationShell.h"
#include "console/widgets/TypedFields.h"
#include "l10n/texts/ShellTexts.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

QWidget* messagePage(const QString& text)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The area's route of a location that the router found; nothing on its error pages.
const AreaRoute* routeOf(const RouterState& state)
{
    if (state.error != RouterState::Error::none || !state.match)
        return nullptr;
    return consoleAreas().route(state.match->pattern);
}

} // namespace

ConsoleApp::ConsoleApp(ProviderScope& scope, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_router(scope.read(routerProvider)),
      m_stack(new QStackedLayout(this))
{
    applyConsoleTheme(this);
    m_stack->setStackingMode(QStackedLayout::StackAll);
    m_routerListener = m_router.subscribe([this] { showPage(); });
    // The whole page tree is keyed by the language: a change builds every screen anew (the
    // shell relabels itself and keeps its session).
    m_localeSubscription =
        m_scope.listen(localeProvider, [this](const AppLocale&, const AppLocale&) {
            const TypedFields typed = TypedFields::of(shownPage());
            showPage();
            typed.restoreInto(shownPage());
        });
    showPage();
}

ConsoleApp::~ConsoleApp()
{
    m_router.unsubscribe(m_routerListener);
}

QWidget* ConsoleApp::buildPage(const RouterState& state, const AreaRoute* route)
{
    if (state.error == RouterState::Error::redirectLimit)
        return messagePage(ShellTexts::tooManyRedirects());
    if (!route || !route->screen)
        return messagePage(ShellTexts::pageNotFound());
    return route->screen(m_scope, state);
}

QWidget* ConsoleApp::shownPage() const
{
    if (auto* shell = dynamic_cast<NavigationShell*>(m_page.data()))
        return shell->page();
    return m_page;
}

void ConsoleApp::showPage()
{
    const RouterState& state = m_router.state();
    const AreaRoute* route = routeOf(state);
    QWidget* page = buildPage(state, route);
    // Every route of an area lies inside the shell; the public pages and the router's error
    // pages lie outside it.
    if (route && route->area) {
        // The shell lives while the user moves between sections; only its page changes.
        if (auto* shell = dynamic_cast<NavigationShell*>(m_page.data());
            shell && !shell->hasLeft()) {
            shell->setPage(page);
            return;
        }
        replaceTop(new NavigationShell(m_scope, page));
        return;
    }
    replaceTop(page);
}

void ConsoleApp::replaceTop(QWidget* next)
{
    QWidget* previous = m_page;
    m_stack->addWidget(next);
    m_stack->setCurrentWidget(next);
    m_page = next;
    if (!previous)
        return;
    if (auto* shell = dynamic_cast<NavigationShell*>(previous))
        shell->leave();
    m_stack->removeWidget(previous);
    // Not deleted at once: the press that signed out may still be on the stack.
    previous->hide();
    previous->deleteLater();
}

} // namespace zt
