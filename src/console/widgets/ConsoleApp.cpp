#include "console/widgets/ConsoleApp.h"

#include "api/routes/ConsoleRoutes.h"
#include "app/LocaleNotifier.h"
#include "areas/auth/widgets/AuthScreen.h"
#include "areas/auth/widgets/SignInForm.h"
#include "areas/company/widgets/CompanyScreen.h"
#include "areas/dispatch/widgets/NavigationMapScreen.h"
#include "areas/journal/widgets/JournalScreen.h"
#include "areas/monitoring/widgets/MonitoringScreen.h"
#include "areas/objects/widgets/ObjectsSectionPage.h"
#include "areas/objects/widgets/TrashScreen.h"
#include "areas/relay/widgets/ForwardingConsoleScreen.h"
#include "areas/support/widgets/SupportTicketsScreen.h"
#include "console/widgets/ConsoleTheme.h"
#include "console/widgets/NavigationShell.h"
#include "l10n/texts/ShellTexts.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

QWidget* messagePage(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget* sectionPage(const RouterState& state)
{
    const QString& pattern = state.match->pattern;
    if (pattern == routes::monitoring)
        return new MonitoringScreen;
    if (pattern == routes::journal)
        return new JournalScreen;
    if (pattern == routes::objects || pattern == routes::engineerDevices) {
        const ObjectsPageArgs args = objectsPageArgs(state);
        return new ObjectsSectionPage(args.hubId, args.partition);
    }
    if (pattern == routes::trash)
        return new TrashScreen;
    if (pattern == routes::company)
        return new CompanyScreen;
    if (pattern == routes::tickets)
        return new SupportTicketsScreen;
    if (pattern == routes::relay)
        return new ForwardingConsoleScreen;
    if (pattern == routes::navigationMap)
        return new NavigationMapScreen;
    return messagePage(ShellTexts::pageNotFound());
}

// Every matched route but the public ones lies inside the shell.
bool isSectionRoute(const RouterState& state)
{
    return state.error == RouterState::Error::none && state.match &&
           !routes::isPublic(state.match->pattern);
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
        m_scope.listen(localeProvider, [this](const AppLocale&, const AppLocale&) { showPage(); });
    showPage();
}

ConsoleApp::~ConsoleApp()
{
    m_router.unsubscribe(m_routerListener);
}

QWidget* ConsoleApp::buildPage(const RouterState& state)
{
    if (state.error == RouterState::Error::redirectLimit)
        return messagePage(ShellTexts::tooManyRedirects());
    if (!state.match)
        return messagePage(ShellTexts::pageNotFound());
    if (state.match->pattern == routes::signIn)
        return new AuthScreen(m_scope, new SignInForm(m_scope));
    // The engineer registration form arrives with its own screen.
    return new AuthScreen(m_scope, nullptr);
}

void ConsoleApp::showPage()
{
    const RouterState& state = m_router.state();
    if (isSectionRoute(state)) {
        QWidget* page = sectionPage(state);
        // The shell lives while the user moves between sections; only its page changes.
        if (auto* shell = dynamic_cast<NavigationShell*>(m_page.data());
            shell && !shell->hasLeft()) {
            shell->setPage(page);
            return;
        }
        replaceTop(new NavigationShell(m_scope, page));
        return;
    }
    replaceTop(buildPage(state));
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
