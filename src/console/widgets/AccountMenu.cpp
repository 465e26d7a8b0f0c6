#include "console/widgets/AccountMenu.h"

#include "api/session/AuthNotifier.h"
#include "api/session/UserProfileNotifier.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/router/RouterProviders.h"
#include "areas/company/CompanySwitchNotifier.h"
#include "areas/company/MyCompaniesNotifier.h"
#include "areas/company/widgets/CreateCompanyDialog.h"
#include "areas/company/widgets/ProfileSettingsDialog.h"
#include "areas/relay/RelayRoutes.h"
#include "base/Palette.h"
#include "console/widgets/AccountMenuActions.h"
#include "console/widgets/AccountMenuPanel.h"
#include "console/widgets/AccountName.h"
#include "console/widgets/SignOutNotice.h"
#include "kit/AlarmAccent.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/PopupCard.h"
#include "kit/widgets/LogoImage.h"
#include "l10n/texts/AuthTexts.h"
#include "l10n/texts/ShellTexts.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace zt {

namespace {
const QString kCompanyRoute = QStringLiteral("/company");
// The menu opens this far under the avatar and stops this far above the window's bottom.
constexpr int kMenuGap = 8;
constexpr int kMenuEdge = 8;
// A window too low for even this much of the menu gets this much, cut by the window.
constexpr int kLeastMenuHeight = 120;

// What a row asks for runs on the next turn, once the menu has closed: it may end the session
// and with it the section bar this menu lies in, the pressed row included.
void afterMenuCloses(QObject* context, std::function<void()> step)
{
    QTimer::singleShot(0, context, std::move(step));
}
} // namespace

AccountMenu::AccountMenu(ProviderScope& scope, QWidget* parent) : Surface(parent), m_scope(scope)
{
    setObjectName(QStringLiteral("accountMenu"));
    setFixedSize(kSize, kSize);
    setRadius(kSize / 2.0);
    setFill(colourAt(palette::cardSurface));
    setBorder(colourAt(palette::border), 1);
    setHoverOverlay(colourAt(palette::white, 0.06));
    setKeyboardFocusRing(colourAt(accentColour()));
    setToolTip(ShellTexts::accountMenu());
    setAccessibleName(ShellTexts::accountMenu());
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_initials = makeLabel(QString(), 13, QFont::Bold, colourAt(palette::white), this);
    m_initials->setAlignment(Qt::AlignCenter);
    box->addWidget(m_initials, 1);
    m_logo = new LogoImage(14, colourAt(palette::secondaryText), this);
    box->addWidget(m_logo, 0, Qt::AlignCenter);

    setOnPress([this] { toggleMenu(); });
    // The section bar goes on the next turn after a sign-out (and may even be built once more
    // on the way out), while the session's providers are reset at once: a watcher left then
    // would build the next user's profile signed out.
    if (!m_scope.read(authProvider).session) {
        showAvatar(std::nullopt);
        setPressable(false);
        return;
    }
    showAvatar(m_scope.read(userProfileProvider));
    m_profileWatch = m_scope.listen(
        userProfileProvider, [this](const std::optional<UserProfile>&,
                                    const std::optional<UserProfile>& next) { showAvatar(next); });
    m_sessionWatch = m_scope.listen(authProvider, [this](const AuthState&, const AuthState& next) {
        if (!next.session) {
            m_profileWatch.cancel();
            setPressable(false);
            closeMenu();
        }
    });
}

QString AccountMenu::initialsText() const
{
    return showsLogo() ? QString() : m_initials->text();
}

bool AccountMenu::showsLogo() const
{
    return !m_logo->isHidden();
}

void AccountMenu::showAvatar(const std::optional<UserProfile>& profile)
{
    const QString initials = userInitials(profile);
    m_initials->setText(initials);
    m_initials->setHidden(initials.isEmpty());
    m_logo->setHidden(!initials.isEmpty());
}

bool AccountMenu::isMenuOpen() const
{
    return m_menu && m_menu->isVisible();
}

AccountMenuPanel* AccountMenu::panel() const
{
    return isMenuOpen() ? m_panel.data() : nullptr;
}

void AccountMenu::toggleMenu()
{
    if (isMenuOpen())
        closeMenu();
    else
        openMenu();
}

void AccountMenu::refreshMyCompaniesOnOpen()
{
    appLogger().info(QStringLiteral("[accountMenu] меню открыто, список компаний обновляется"));
    m_scope.notifier(myCompaniesProvider).reload();
}

void AccountMenu::openMenu()
{
    closeMenu();
    if (!m_scope.read(authProvider).session)
        return;
    refreshMyCompaniesOnOpen();
    const auto [menu, card] = makePopupCard(this, 12);
    menu->setObjectName(QStringLiteral("accountMenuPopup"));
    auto* inner = new QVBoxLayout(card);
    inner->setContentsMargins(0, 0, 0, 0);

    ProviderScope* scope = &m_scope;
    AccountMenuActions* actions = &m_scope.read(accountMenuActionsProvider);
    const QPointer<QWidget> host = window();
    AccountMenuPanel::Actions panelActions;
    panelActions.switchToCompany = [actions, scope](const CompanyOption& option) {
        afterMenuCloses(actions, [scope, option] {
            scope->notifier(companySwitchProvider).switchToCompany(option);
        });
    };
    panelActions.openCreateCompany = [actions, scope, host] {
        afterMenuCloses(actions, [scope, host] {
            if (host)
                CreateCompanyDialog::open(*scope, host);
        });
    };
    panelActions.openCompany = [actions, scope] {
        afterMenuCloses(actions, [scope] { scope->read(routerProvider).go(kCompanyRoute); });
    };
    panelActions.openRelay = [actions, scope] {
        afterMenuCloses(actions, [scope] { scope->read(routerProvider).go(routes::relay); });
    };
    panelActions.openProfileSettings = [actions, scope, host] {
        afterMenuCloses(actions, [scope, host] {
            if (host)
                ProfileSettingsDialog::open(*scope, host);
        });
    };
    panelActions.signOut = [actions, host] {
        afterMenuCloses(actions, [actions, host] {
            actions->signOutFromMenu([host] {
                if (!host)
                    return readyFuture(false);
                return SignOutNotice::ask(host, AuthTexts::signOutNotice());
            });
        });
    };
    // A menu taller than the room under the avatar scrolls: at the largest zoom on a small
    // window it has about 450 px of the tree's own pixels.
    m_scroll = new QScrollArea(card);
    useCardScrollBar(*m_scroll);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_panel = new AccountMenuPanel(m_scope, panelActions);
    m_scroll->setWidget(m_panel);
    // The scroll area fills its page with the window's ground; the card's shows through here.
    m_panel->setAutoFillBackground(false);
    inner->addWidget(m_scroll);
    m_panel->setOnLaidOut([this] { placeMenu(); });

    m_menu = menu;
    placeMenu();
    // A change of the zoom or of the window lays the tree out again: the menu follows the
    // avatar and the room under it.
    window()->installEventFilter(this);
    menu->show();
    // Inside the scaled tree the popup is embedded as it shows, at a size of its own choosing.
    placeMenu();
    // The keyboard goes into the menu with it, on its first row.
    menu->activateWindow();
    for (QWidget* child : m_panel->findChildren<QWidget*>()) {
        if (child->focusPolicy() & Qt::TabFocus) {
            child->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void AccountMenu::placeMenu()
{
    if (!m_menu || !m_panel)
        return;
    const QSize wanted = AccountMenuPanel::fittedSize(*m_panel);
    m_panel->resize(wanted);
    const QWidget* host = window();
    const int top = mapTo(host, QPoint(0, height() + kMenuGap)).y();
    const int room = std::max(kLeastMenuHeight, host->height() - top - kMenuEdge);
    const bool scrolls = wanted.height() > room;
    m_scroll->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int bar = scrolls ? m_scroll->verticalScrollBar()->sizeHint().width() : 0;
    const QSize size(wanted.width() + bar, std::min(wanted.height(), room));
    m_menu->resize(size);
    // Placed in the avatar's own pixels: the menu ends under its right edge at any zoom (the
    // global position of a scaled tree is in the screen's pixels, the menu's width in the
    // tree's).
    m_menu->move(mapToGlobal(QPoint(width() - size.width(), height() + kMenuGap)));
}

void AccountMenu::moveEvent(QMoveEvent* event)
{
    Surface::moveEvent(event);
    if (isMenuOpen())
        placeMenu();
}

bool AccountMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The window's layout places the avatar only after the resize has been delivered.
    if (watched == window() && event->type() == QEvent::Resize && isMenuOpen())
        QTimer::singleShot(0, this, [this] { placeMenu(); });
    return Surface::eventFilter(watched, event);
}

void AccountMenu::closeMenu()
{
    if (m_menu)
        m_menu->close();
}

} // namespace zt
