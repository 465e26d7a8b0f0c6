#include "console/widgets/NavigationShell.h"

#include "api/session/AuthNotifier.h"
#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "console/shell/ShellLinks.h"
#include "console/shell/ShellSession.h"
#include "console/widgets/AccountMenu.h"
#include "console/widgets/CloseAppDialog.h"
#include "console/widgets/ConsoleAreas.h"
#include "console/widgets/PageFade.h"
#include "console/widgets/SectionNavBar.h"
#include "console/widgets/ShellBackground.h"
#include "kit/AlarmAccent.h"
#include "kit/components/BannerOverlay.h"

#include <QtCore/QTimer>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace zt {

namespace {
constexpr int kFadeInMs = 100;
constexpr int kFadeOutMs = 160;
} // namespace

NavigationShell::NavigationShell(ProviderScope& scope, QWidget* page, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_router(scope.read(routerProvider)),
      m_session(std::make_unique<ShellSession>(scope, [this] { return CloseAppDialog::ask(this); }))
{
    setObjectName(QStringLiteral("navigationShell"));
    auto* column = new QWidget;
    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    for (const AreaRegistration& area : consoleAreas().areas()) {
        if (area.shellStrip)
            m_column->addWidget(area.shellStrip(scope, column));
    }
    auto* pageArea = new QWidget(column);
    m_pages = new QStackedLayout(pageArea);
    m_pages->setStackingMode(QStackedLayout::StackAll);
    m_column->addWidget(pageArea, 1);

    m_background = new ShellBackground(column, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_background);
    // Made after the background, so that it lies over every page.
    m_bannerOverlay = new BannerOverlay(scope, this);

    rebuildNavBar(AccountMenuOnRebuild::renew);
    setPage(page);
}

NavigationShell::~NavigationShell()
{
    leave();
}

void NavigationShell::leave()
{
    m_router.unsubscribe(m_routerListener);
    m_routerListener = 0;
    m_session.reset();
}

void NavigationShell::start()
{
    if (!m_session)
        return;
    m_session->start();
    // A new route or accent keeps the account menu, and a menu the operator has open stays open;
    // a new session or language builds it anew.
    m_routerListener = m_router.subscribe([this] { rebuildNavBar(AccountMenuOnRebuild::keep); });
    keep(m_scope.listen(authProvider, [this](const AuthState&, const AuthState&) {
        rebuildNavBar(AccountMenuOnRebuild::renew);
    }));
    keep(m_scope.listen(localeProvider, [this](const AppLocale&, const AppLocale&) {
        rebuildNavBar(AccountMenuOnRebuild::renew);
    }));
    // The selected section takes the accent when its bar is built, so a new accent builds the
    // bar anew. On the next turn: the accent also ends while the shell is being taken down.
    const int accentListener = AlarmAccent::subscribe([this](bool) {
        QTimer::singleShot(0, this, [this] {
            if (!hasLeft())
                rebuildNavBar(AccountMenuOnRebuild::keep);
        });
    });
    onRelease([accentListener] { AlarmAccent::unsubscribe(accentListener); });
}

void NavigationShell::rebuildNavBar(AccountMenuOnRebuild menu)
{
    const QList<SectionLink> links =
        allowedShellLinks(consoleAreas().sectionLinks(), m_scope.read(authProvider));
    Router* router = &m_router;
    auto* bar = new SectionNavBar(links, m_router.state().location.path,
                                  [router](const SectionLink& link) { router->go(link.route); });
    for (const AreaRegistration& area : consoleAreas().areas()) {
        const bool shown =
            area.link && area.sectionTabs &&
            std::any_of(links.begin(), links.end(),
                        [&area](const SectionLink& link) { return link.area == area.link->area; });
        if (shown)
            bar->setMonitoringTabs(area.sectionTabs(m_scope));
    }
    QWidget* kept =
        m_navBar && menu == AccountMenuOnRebuild::keep ? m_navBar->takeAccountMenu() : nullptr;
    bar->setAccountMenu(kept ? kept : new AccountMenu(m_scope));
    if (m_navBar) {
        // The layout hands back the item that held the old bar; it is ours to delete.
        delete m_column->replaceWidget(m_navBar, bar);
        m_navBar->deleteLater();
        m_navBar->hide();
    } else {
        // Below the shell's strips, above the pages.
        m_column->insertWidget(m_column->indexOf(m_pages->parentWidget()), bar);
    }
    m_navBar = bar;
}

void NavigationShell::setPage(QWidget* page)
{
    QWidget* previous = m_page;
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
    m_page = page;
    fadePageIn(page, kFadeInMs);
    if (previous) {
        // Still drawn over by the new page while it fades out.
        previous->raise();
        fadePageOutAndDelete(previous, kFadeOutMs);
    }
}

} // namespace zt
