#pragma once

#include "api/session/UserProfile.h"
#include "app/state/ProviderScope.h"
#include "kit/components/Surface.h"

#include <QtCore/QPointer>

#include <optional>

class QLabel;
class QScrollArea;

namespace zt {

class AccountMenuPanel;
class LogoImage;

// The round avatar at the right end of the section bar: the user's initials, or the console's
// logo while there are none. Pressing it opens the account menu below it, and pressing it again
// closes the menu; Escape and a click elsewhere close it too.
class AccountMenu : public Surface
{
public:
    static constexpr int kSize = 38;

    explicit AccountMenu(ProviderScope& scope, QWidget* parent = nullptr);

    // Empty while the logo shows.
    QString initialsText() const;
    bool showsLogo() const;

    void toggleMenu();
    bool isMenuOpen() const;
    // The open menu's rows; null while it is closed.
    AccountMenuPanel* panel() const;

protected:
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMenu();
    // Under the avatar, ending at its right edge, and no taller than the room down to the
    // window's bottom; what does not fit scrolls.
    void placeMenu();
    void closeMenu();
    // Each opening fetches the companies anew: another device may have added one.
    void refreshMyCompaniesOnOpen();
    void showAvatar(const std::optional<UserProfile>& profile);

    ProviderScope& m_scope;
    QLabel* m_initials;
    LogoImage* m_logo;
    QPointer<QWidget> m_menu;
    QPointer<AccountMenuPanel> m_panel;
    QPointer<QScrollArea> m_scroll;
    Subscription m_profileWatch;
    Subscription m_sessionWatch;
};

} // namespace zt
