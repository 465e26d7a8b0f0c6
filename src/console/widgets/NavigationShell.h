#pragma once

#include "kit/screen/Screen.h"

#include <QtCore/QPointer>

#include <memory>

class QVBoxLayout;
class QStackedLayout;

namespace zt {

class BannerOverlay;
class Router;
class SectionNavBar;
class ShellBackground;
class ShellSession;

// The frame of every section page: the update banner, the section bar and the page over the
// shell's background, and the banner layer over everything. It lives while the user is
// signed in; the pages inside it change with the location.
class NavigationShell : public Screen
{
public:
    NavigationShell(ProviderScope& scope, QWidget* page, QWidget* parent = nullptr);
    ~NavigationShell() override;

    // The user left the shell (signed out): its session ends now, although the widget itself
    // goes only on the next turn of the event loop.
    void leave();
    bool hasLeft() const { return !m_session; }

    // The page of a new location, faded in over the old one.
    void setPage(QWidget* page);
    QWidget* page() const { return m_page; }
    SectionNavBar* navBar() const { return m_navBar; }
    ShellBackground* background() const { return m_background; }
    BannerOverlay* bannerOverlay() const { return m_bannerOverlay; }
    ShellSession& session() const { return *m_session; }

protected:
    void start() override;

private:
    enum class AccountMenuOnRebuild
    {
        keep,
        renew
    };
    void rebuildNavBar(AccountMenuOnRebuild menu);

    ProviderScope& m_scope;
    Router& m_router;
    int m_routerListener = 0;
    std::unique_ptr<ShellSession> m_session;
    ShellBackground* m_background;
    QVBoxLayout* m_column;
    QStackedLayout* m_pages;
    SectionNavBar* m_navBar = nullptr;
    BannerOverlay* m_bannerOverlay;
    QPointer<QWidget> m_page;
};

} // namespace zt
