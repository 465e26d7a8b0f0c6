/*
 * Keeps the page on screen in step with the router and the language. Both subscriptions lead to
 * showPage(), which has buildPage() make a new widget tree from the router's current state, puts
 * it in the stack and cross-fades it with the page it replaces. Widgets are not reused, even
 * within one section, so state that must survive a change has to live outside them.
 */
#include "app/widgets/ConsoleApp.h"

#include "app/LocaleNotifier.h"
#include "app/console/ConsoleRoutes.h"
#include "app/widgets/AuthScreen.h"
#include "app/widgets/ConsoleTheme.h"
#include "app/widgets/NavigationShell.h"
#include "features/company/widgets/CompanyScreen.h"
#include "features/dispatch/widgets/NavigationMapScreen.h"
#include "features/integration/widgets/ForwardingConsoleScreen.h"
#include "features/journal/widgets/JournalScreen.h"
#include "features/monitoring/widgets/MonitoringScreen.h"
#include "features/objects/widgets/ObjectsSectionPage.h"
#include "features/objects/widgets/TrashScreen.h"
#include "features/support/widgets/SupportTicketsScreen.h"
#include "l10n/texts/ShellTexts.h"

#include <QtCore/QPropertyAnimation>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedLayout>

namespace zt {

namespace {

// Ease-in-out, cubic (0.42, 0, 0.58, 1).
QEasingCurve pageCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // Qt starts an easing spline at (0, 0) and wants its end at (1, 1), hence the third point.
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

// Runs the page's opacity through a graphics effect. The effect and the animation are children of
// the page, so they go with it if it is destroyed midway. At the end the page either deletes
// itself or drops the effect and paints directly again.
void fade(QWidget* page, qreal from, qreal to, int ms, bool thenDelete)
{
    auto* effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(from);
    page->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", page);
    animation->setDuration(ms);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(pageCurve());
    QObject::connect(animation, &QPropertyAnimation::finished, page, [page, thenDelete] {
        if (thenDelete)
            page->deleteLater();
        else
            page->setGraphicsEffect(nullptr);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QWidget* messagePage(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The match must be set, as buildPage() checks first. Null means a matched pattern with no screen
// here.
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
    return nullptr;
}

} // namespace

ConsoleApp::ConsoleApp(ProviderScope& scope, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_router(scope.read(routerProvider)),
      m_stack(new QStackedLayout(this))
{
    // Applied before the first page is built, so that its widgets inherit the palette and the
    // font.
    applyConsoleTheme(this);
    // StackAll keeps the pages visible and merely raises the current one; showing one at a time
    // would spoil the cross-fade.
    m_stack->setStackingMode(QStackedLayout::StackAll);
    m_routerListener = m_router.subscribe([this] { showPage(); });
    // The whole page tree is keyed by the language: a change builds every screen anew.
    m_localeSubscription =
        m_scope.listen(localeProvider, [this](const AppLocale&, const AppLocale&) { showPage(); });
    showPage();
}

ConsoleApp::~ConsoleApp()
{
    // The listener captures this, so it must not stay with the router after the widget is gone.
    m_router.unsubscribe(m_routerListener);
}

QWidget* ConsoleApp::buildPage(const RouterState& state)
{
    if (state.error == RouterState::Error::redirectLimit)
        return messagePage(ShellTexts::tooManyRedirects());
    if (!state.match)
        return messagePage(ShellTexts::pageNotFound());
    if (state.match->pattern == routes::signIn || state.match->pattern == routes::registration)
        return new AuthScreen;
    QWidget* page = sectionPage(state);
    if (!page)
        return messagePage(ShellTexts::pageNotFound());
    return new NavigationShell(page);
}

void ConsoleApp::showPage()
{
    QWidget* previous = m_page;
    QWidget* next = buildPage(m_router.state());
    m_stack->addWidget(next);
    m_stack->setCurrentWidget(next);
    m_page = next;
    fade(next, 0.0, 1.0, 100, false);
    if (previous) {
        // Out of the layout but still a child of this widget, the old page is raised over the new
        // one and fades for 160 ms, against 100 ms for the new, then deletes itself.
        m_stack->removeWidget(previous);
        previous->setParent(this);
        previous->show();
        previous->raise();
        fade(previous, 1.0, 0.0, 160, true);
    }
}

} // namespace zt
