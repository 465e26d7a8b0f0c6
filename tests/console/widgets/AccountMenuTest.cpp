/*
 * Opens the account menu in a whole console and checks its rows, header, company switch, toggles,
 * zoom, keyboard and sign-out question. MenuFixture puts the session, the profile and the
 * companies in place through scripted notifiers, and starts the scope against an address that
 * refuses connections, so that calls to the service fail quickly. The profile and the companies
 * pass through static members, which have to be filled before the scope builds the notifiers. The
 * tests then click real widgets and read the outcome from the panel, the providers and the stored
 * preferences. Changes to the rows appear on the next event turn, which is why settle() stands
 * between a click and a look at them.
 */
#include "console/widgets/AccountMenu.h"

#include "api/ApiException.h"
#include "api/session/UserProfileNotifier.h"
#include "app/UiScaleNotifier.h"
#include "app/async/Futures.h"
#include "app/banners/BannerNotifier.h"
#include "app/prefs/PreferenceKeys.h"
#include "app/router/RouterProviders.h"
#include "areas/company/CompanySwitchNotifier.h"
#include "areas/company/MyCompaniesNotifier.h"
#include "console/widgets/AccountMenuActions.h"
#include "console/widgets/AccountMenuPanel.h"
#include "console/widgets/ConsoleApp.h"
#include "console/widgets/ConsoleAreas.h"
#include "console/widgets/NavigationShell.h"
#include "console/widgets/SectionNavBar.h"
#include "console/widgets/SignOutNotice.h"
#include "console/widgets/UiScaleHost.h"
#include "kit/components/AccountMenuItem.h"
#include "kit/components/CompanyLogo.h"
#include "kit/components/MenuToggleIndicator.h"
#include "kit/components/ZoomMenuRow.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/FakeDesktop.h"
#include "support/ScriptedAuth.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;

namespace account_menu_test {

// The profile the test names, never loaded from anywhere.
class ScriptedProfile : public UserProfileNotifier
{
public:
    // Static because the provider's factory takes no arguments. Each fixture overwrites it, so no
    // profile carries over from an earlier test.
    static inline std::optional<UserProfile> next;

protected:
    std::optional<UserProfile> build() override { return next; }
};

// The companies the test hands the menu, and how often the menu asked for them.
class ScriptedCompanies : public MyCompaniesNotifier
{
public:
    // Read when the notifier is built; changing it later does not touch a notifier that already
    // exists.
    static inline QList<CompanyOption> next;
    // Only counts the request and reports it done. The state stays as it was, so opening the menu
    // cannot replace the companies that the test named.
    QFuture<void> reload() override
    {
        ++refreshes;
        return readyFuture();
    }
    void put(QList<CompanyOption> list)
    {
        MyCompaniesState state;
        state.options = std::move(list);
        setState(std::move(state));
    }
    // Belongs to the instance and not to the class, so each fixture starts counting from 0.
    int refreshes = 0;

protected:
    MyCompaniesState build() override
    {
        MyCompaniesState state;
        state.options = next;
        return state;
    }
};

CompanyOption company(const QString& id, const QString& name, bool current)
{
    CompanyOption option;
    option.companyId = id;
    option.companyName = name;
    option.current = current;
    return option;
}

// Gets no company id; the personal flag is what marks it as the user's own space and not a
// company.
CompanyOption personalSpace(bool current)
{
    CompanyOption option;
    option.companyName = QStringLiteral("Личный кабинет");
    option.current = current;
    option.personal = true;
    return option;
}

// The id serves as the title too. The variant is what the tests vary: muting holds back the quiet
// banners and lets the modal ones through.
AppBanner bannerOf(const QString& id, WsToastVariant variant)
{
    AppBanner banner;
    banner.id = id;
    banner.title = id;
    banner.variant = variant;
    return banner;
}

UserProfile profileOf(const QString& first, const QString& last, const QString& email)
{
    UserProfile profile;
    profile.firstName = first;
    profile.lastName = last;
    profile.email = email;
    return profile;
}

// A console whose session and profile the test puts in place. The service is out of reach: a
// switch and the sign-out's call to the service fail at once, which a sign-out does not mind.
struct MenuFixture
{
    // The defaults give an owner with no companies and no profile, enough for the tests that look
    // only at the menu's own rows.
    explicit MenuFixture(QStringList roles = {"OWNER"}, QList<CompanyOption> companies = {},
                         std::optional<UserProfile> profile = std::nullopt)
    {
        // Both static values are set before the scope starts, since the notifiers read them as
        // they are built.
        ScriptedProfile::next = std::move(profile);
        ScriptedCompanies::next = std::move(companies);
        QList<ProviderOverride> overrides = desktop.overrides();
        overrides << scriptedAuth() << consoleAreas().routesOverride()
                  << userProfileProvider.overrideWith(
                         [] { return std::make_shared<ScriptedProfile>(); })
                  << myCompaniesProvider.overrideWith(
                         [] { return std::make_shared<ScriptedCompanies>(); });
        scope = service.startAgainst(ServiceDouble::refusedAddress(), overrides);
        // The session is put in place before the console is created, so the console comes up
        // signed in and has a page with the account menu.
        auth().put(signedInAs(std::move(roles)));
        app = std::make_unique<ConsoleApp>(*scope);
        app->resize(1280, 800);
        app->show();
    }
    // Deletes the widgets by hand while the scope they use is still alive, as the members go only
    // after this body has run.
    ~MenuFixture()
    {
        // After scaleIn() the host owns the console. The pointer has to let go of it first, or the
        // console would be deleted twice.
        if (host) {
            // The host takes the tree with it.
            (void)app.release();
            host.reset();
        }
        app.reset();
        // Widgets that asked to be deleted later would otherwise wait for an event loop that may
        // not run again, and could outlive the scope.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    // The cast is unchecked and holds because the constructor overrides the provider with the
    // scripted notifier. The same goes for companies().
    ScriptedAuth& auth() { return static_cast<ScriptedAuth&>(scope->notifier(authProvider)); }
    ScriptedCompanies& companies()
    {
        return static_cast<ScriptedCompanies&>(scope->notifier(myCompaniesProvider));
    }
    // Null when the current page is not the navigation shell, which the sign-out test uses to see
    // that the user is still inside.
    NavigationShell* shell() const { return dynamic_cast<NavigationShell*>(app->currentPage()); }
    // Null as well when there is no shell, so tests call it only while the user is signed in.
    AccountMenu* menu() const
    {
        NavigationShell* current = shell();
        return current ? dynamic_cast<AccountMenu*>(current->navBar()->accountMenu()) : nullptr;
    }
    // Clicks only when the menu is closed, since a click on the avatar of an open menu is not
    // meant here. The panel belongs to the menu, so use the pointer only while the menu is open.
    AccountMenuPanel* open()
    {
        if (!menu()->isMenuOpen())
            QTest::mouseClick(menu(), Qt::LeftButton);
        return menu()->panel();
    }
    // The console drawn at its scale in a window of the size, as the desktop shows it.
    void scaleIn(QSize window)
    {
        // From here on the host owns the console, though the fixture's pointer still names it; the
        // destructor settles this.
        host = std::make_unique<UiScaleHost>(*scope, app.get());
        host->resize(window);
        host->show();
        // A failed check inside a helper returns from the helper alone, so the test function would
        // still run on after it.
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    }
    // The rows are laid out again on the next turn after a change.
    void settle() { QCoreApplication::processEvents(); }
    QList<SignOutNotice*> notices() const { return childrenOf<SignOutNotice>(app.get()); }

    // The order puts the widgets last, after the scope they read and the desktop and service the
    // scope was started with.
    FakeDesktop desktop;
    ServiceDouble service;
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<ConsoleApp> app;
    std::unique_ptr<UiScaleHost> host;
};

// Returns an empty text unless the row has exactly one indicator, so a comparison with "On" or
// "Off" also fails when the indicator is absent or doubled.
QString indicatorOf(const AccountMenuItem* item)
{
    const QList<MenuToggleIndicator*> found = childrenOf<MenuToggleIndicator>(item);
    return found.size() == 1 ? found.first()->text() : QString();
}

// Gives the names without the folder and the ending, so the tests do not depend on where the icons
// are kept.
QStringList iconsOf(const AccountMenuItem* item)
{
    QStringList files;
    for (AppIcon* icon : childrenOf<AppIcon>(item))
        files << QFileInfo(icon->file()).baseName();
    return files;
}

} // namespace account_menu_test

using namespace account_menu_test;
using E = AccountMenuEntry;

// Lets these types be used as columns of test data, where values travel as QVariant.
Q_DECLARE_METATYPE(QList<AccountMenuEntry>)
Q_DECLARE_METATYPE(std::optional<UserProfile>)
Q_DECLARE_METATYPE(std::exception_ptr)

class AccountMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theEntriesFollowTheRolesAndTheCompanies_data()
    {
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<int>("companies");
        QTest::addColumn<QList<AccountMenuEntry>>("expected");
        // The rows every menu ends with, whatever the role. Only the part before them differs
        // between the cases.
        const QList<E> tail{E::language, E::zoom,    E::fitWindow, E::deviceNotifications,
                            E::rule,     E::signOut, E::version};
        // The list of companies appears because there are two. With one company, as in the next
        // case, there is nothing to choose from and the entry is left out.
        QTest::newRow("owner of two")
            << QStringList{"OWNER"} << 2
            << (QList<E>{E::header, E::companies, E::createCompany, E::company, E::relay,
                         E::profileSettings, E::alarmVolume} +
                tail);
        QTest::newRow("operator of one")
            << QStringList{"OPERATOR"} << 1
            << (QList<E>{E::header, E::createCompany, E::company, E::relay, E::profileSettings,
                         E::alarmVolume} +
                tail);
        // No alarm volume here, unlike for the owner and the operator, while the company and relay
        // entries stay.
        QTest::newRow("installer, no list")
            << QStringList{"INSTALLATION_ENGINEER"} << 0
            << (QList<E>{E::header, E::createCompany, E::company, E::relay, E::profileSettings} +
                tail);
        // Three companies bring the list back, but this role gets neither the company entry, nor
        // the relay, nor the alarm volume.
        QTest::newRow("response team, three")
            << QStringList{"GBR"} << 3
            << (QList<E>{E::header, E::companies, E::createCompany, E::profileSettings} + tail);
    }

    void theEntriesFollowTheRolesAndTheCompanies()
    {
        QFETCH(QStringList, roles);
        QFETCH(int, companies);
        QFETCH(QList<AccountMenuEntry>, expected);
        QList<CompanyOption> list;
        // The first company is the current one. Two companies give c-0 as current and c-1 as the
        // other.
        for (int i = 0; i < companies; ++i)
            list << company(QString("c-%1").arg(i), QString("Компания %1").arg(i), i == 0);
        MenuFixture f(roles, list);
        // The function that picks the entries is checked by itself before the panel. If only the
        // panel check fails, the fault lies in building the rows and not in choosing them.
        QCOMPARE(accountMenuEntries(f.auth().state(), companies), expected);

        AccountMenuPanel* panel = f.open();
        QVERIFY(panel);
        QCOMPARE(panel->entries(), expected);
        // The menu ends under the avatar's right edge, inside the window.
        const QRect popup = panel->window()->geometry();
        // QRect::right() is the last pixel inside the rectangle, left + width - 1, so the avatar's
        // edge is taken at width - 1 too.
        QCOMPARE(popup.right(), f.menu()->mapToGlobal(QPoint(f.menu()->width() - 1, 0)).x());
        QVERIFY(popup.width() >= AccountMenuPanel::kWidth);
        // One row for each company from two on, and none for a single company: 3 gives 3, while 1
        // gives 0.
        QCOMPARE(panel->companyItems().size(), companies >= 2 ? companies : 0);
        QCOMPARE(bool(panel->item(E::company)), expected.contains(E::company));
        for (E always : {E::fitWindow, E::deviceNotifications, E::signOut})
            QVERIFY(panel->item(always));
        // Counted since the fixture began, so neither the console's start nor the building of the
        // rows asks for the list; only the opening does, once.
        QCOMPARE(f.companies().refreshes, 1);
    }

    void theHeaderAndTheAvatarNameTheUser_data()
    {
        QTest::addColumn<std::optional<UserProfile>>("profile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("initials");
        // The name keeps its small first letter as typed, while the initials are put in capitals:
        // "ерлан Жумабаев" gives "ЕЖ".
        QTest::newRow("both names")
            << std::optional(profileOf("ерлан", "Жумабаев", "e@z.test")) << "ерлан Жумабаев"
            << "e@z.test"
            << "ЕЖ";
        QTest::newRow("last name only") << std::optional(profileOf("", "Ким", "")) << "Ким"
                                        << ""
                                        << "К";
        // A first name of blanks counts as none, so the header falls back to "User" and there are
        // no initials. The address is shown all the same.
        QTest::newRow("blank names") << std::optional(profileOf("  ", "", "a@z.test")) << "User"
                                     << "a@z.test"
                                     << "";
        QTest::newRow("no profile") << std::optional<UserProfile>() << "User"
                                    << ""
                                    << "";
        // The name is treated as plain characters, so even its initial is the bracket it begins
        // with.
        QTest::newRow("markup as written")
            << std::optional(profileOf("<b>Ann</b>", "", "")) << "<b>Ann</b>"
            << ""
            << "<";
    }

    void theHeaderAndTheAvatarNameTheUser()
    {
        QFETCH(std::optional<UserProfile>, profile);
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, initials);
        // The fallback name comes from the texts of the current language, so the language is fixed
        // before the fixture is built.
        setCurrentTexts(AppTextsEn);
        MenuFixture f({"OWNER"}, {}, profile);
        QCOMPARE(f.menu()->initialsText(), initials);
        // The avatar shows either the initials or the logo: the logo stands in exactly when there
        // is nothing to take initials from.
        QCOMPARE(f.menu()->showsLogo(), initials.isEmpty());
        AccountMenuPanel* panel = f.open();
        QCOMPARE(panel->headerName(), name);
        QCOMPARE(panel->headerEmail(), email);
        // QLabel guesses the format by default and would draw "<b>Ann</b>" as a bold Ann. Checking
        // every label also covers those that show other texts from the user.
        for (QLabel* label : panel->findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void theCompaniesTickTheCurrentOneAndItOnlyClosesTheMenu()
    {
        MenuFixture f({"OWNER"},
                      {company("c-100", "  Zorvel Security", true), personalSpace(false)});
        AccountMenuPanel* panel = f.open();
        QCOMPARE(panel->companyItems().size(), 2);
        AccountMenuItem* current = panel->companyItems().at(0);
        AccountMenuItem* personal = panel->companyItems().at(1);
        // The name was given with two leading blanks, and the row shows it trimmed.
        QCOMPARE(current->label()->text(), QString("Zorvel Security"));
        QVERIFY(iconsOf(current).contains("checkCircle"));
        QCOMPARE(childrenOf<CompanyLogo>(current).size(), 1);
        QVERIFY(!iconsOf(personal).contains("checkCircle"));
        QVERIFY(iconsOf(personal).contains("home"));

        // Choosing the company the user is already in closes the menu and starts no switch.
        QTest::mouseClick(current, Qt::LeftButton);
        QTRY_VERIFY(!f.menu()->isMenuOpen());
        f.settle();
        // A switch would have failed on the unreachable service and said so.
        QVERIFY(f.scope->read(bannerProvider).items.isEmpty());
        // The whole sign-in state is compared, so any change to the session would show, not just a
        // lost one.
        QCOMPARE(f.auth().state(), signedInAs({"OWNER"}));
    }

    void aFailedSwitchKeepsTheSessionAndShowsItsBannerForSevenSeconds_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::newRow("device notifications on") << false;
        QTest::newRow("muted") << true;
    }

    void aFailedSwitchKeepsTheSessionAndShowsItsBannerForSevenSeconds()
    {
        QFETCH(bool, muted);
        setCurrentTexts(AppTextsEn);
        MenuFixture f({"OWNER"}, {company("c-100", "Zorvel Security", true), personalSpace(false)});
        // Set before the click, as the mute is looked at when a banner is shown.
        f.scope->notifier(bannerProvider).setQuietMuted(muted);
        // A copy from before the click, to hold against the state after the failed switch.
        const AuthState before = f.auth().state();
        QTest::mouseClick(f.open()->companyItems().at(1), Qt::LeftButton);
        QVERIFY(!f.menu()->isMenuOpen());

        if (muted) {
            // With the banner muted there is no event to wait for, so real time is given for the
            // failure to arrive before checking that nothing was shown.
            QTest::qWait(200);
            QVERIFY(f.scope->read(bannerProvider).items.isEmpty());
        } else {
            QTRY_COMPARE(f.scope->read(bannerProvider).items.size(), 1);
            const AppBanner banner = f.scope->read(bannerProvider).items.first();
            QCOMPARE(banner.id, CompanySwitchNotifier::errorBannerId);
            QCOMPARE(banner.title.text(), QString("Could not switch company"));
            QVERIFY(!banner.text.text().isEmpty());
            // The quiet variant is the reason why the muted case shows no banner at all.
            QCOMPARE(banner.variant, WsToastVariant::quiet);
            QCOMPARE(banner.color, std::optional<quint32>(0xFFDC2222));
        }
        QCOMPARE(f.auth().state(), before);
        // The banner's life runs on the fake clock: it is still there one millisecond short of
        // errorBannerMs and gone at the next. The muted case passes through the same steps with
        // nothing to see.
        f.desktop.time->advanceMs(CompanySwitchNotifier::errorBannerMs - 1);
        QCOMPARE(f.scope->read(bannerProvider).items.size(), muted ? 0 : 1);
        f.desktop.time->advanceMs(1);
        QVERIFY(f.scope->read(bannerProvider).items.isEmpty());
    }

    void theSwitchErrorSaysWhatTheServiceRefused_data()
    {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("expected");
        // Both failures lead to one general text. The words inside the exceptions, "company gone"
        // and "boom", do not reach the user.
        QTest::newRow("service refusal")
            << std::make_exception_ptr(ApiException(400, "x", 17, QString("company gone")))
            << "Could not switch company. Please try again.";
        QTest::newRow("something else") << std::make_exception_ptr(std::runtime_error("boom"))
                                        << "Could not switch company. Please try again.";
    }

    void theSwitchErrorSaysWhatTheServiceRefused()
    {
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, expected);
        setCurrentTexts(AppTextsEn);
        QCOMPARE(companySwitchErrorText(failure), expected);
    }

    void theTwoSwitchesFollowTheirFlagsAndKeepTheMenuOpen()
    {
        setCurrentTexts(AppTextsEn);
        MenuFixture f;
        const auto& prefs = f.service.preferences();
        AccountMenuPanel* panel = f.open();
        // Nothing has been stored yet, so this is the default.
        QCOMPARE(indicatorOf(panel->item(E::fitWindow)), QString("On"));
        QTest::mouseClick(panel->item(E::fitWindow), Qt::LeftButton);
        // The preference is written during the click itself, while the row's indicator changes on
        // the next event turn; hence settle() before the indicator is read.
        QCOMPARE(prefs->getBool(prefkeys::uiScaleFitWindow), std::optional(false));
        f.settle();
        QVERIFY(f.menu()->isMenuOpen());
        QCOMPARE(indicatorOf(panel->item(E::fitWindow)), QString("Off"));
        QTest::mouseClick(panel->item(E::fitWindow), Qt::LeftButton);
        // Turning it back on stores true and does not remove the key.
        QCOMPARE(prefs->getBool(prefkeys::uiScaleFitWindow), std::optional(true));
        f.settle();
        QCOMPARE(indicatorOf(panel->item(E::fitWindow)), QString("On"));

        QCOMPARE(indicatorOf(panel->item(E::deviceNotifications)), QString("On"));
        QVERIFY(iconsOf(panel->item(E::deviceNotifications)).contains("bell"));
        QTest::mouseClick(panel->item(E::deviceNotifications), Qt::LeftButton);
        f.settle();
        QVERIFY(f.menu()->isMenuOpen());
        // Muting is kept in the banner state alone, unlike the fit-to-window flag above, which
        // goes to the preferences.
        QVERIFY(f.scope->read(bannerProvider).quietMuted);
        QCOMPARE(indicatorOf(panel->item(E::deviceNotifications)), QString("Off"));
        QVERIFY(iconsOf(panel->item(E::deviceNotifications)).contains("bellOff"));
        // Nothing of it is kept for the next start.
        QVERIFY(!prefs->keys().join(' ').contains("quiet", Qt::CaseInsensitive));

        // Muting is still on at this point, so of the two banners shown next only the modal one is
        // kept.
        BannerNotifier& banners = f.scope->notifier(bannerProvider);
        banners.show(bannerOf("device", WsToastVariant::quiet));
        banners.show(bannerOf("server", WsToastVariant::modal));
        QCOMPARE(banners.state().items.size(), 1);
        QCOMPARE(banners.state().items.first().id, QString("server"));
    }

    void zoomingFromTheMenuKeepsItOpen_data()
    {
        // The presses are object names of buttons in the zoom row, which the test uses to find
        // them.
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<double>("step");
        QTest::newRow("zoom in") << QStringList{"zoomIn"} << 1.1;
        // Two presses starting from 1.0 end at 0.8, so the second press has to go on from the step
        // the first one reached.
        QTest::newRow("zoom out twice") << QStringList{"zoomOut", "zoomOut"} << 0.8;
        QTest::newRow("zoom in, then back to 100 %") << QStringList{"zoomIn", "zoomReset"} << 1.0;
    }
    void zoomingFromTheMenuKeepsItOpen()
    {
        QFETCH(QStringList, presses);
        QFETCH(double, step);
        MenuFixture f;
        AccountMenuPanel* panel = f.open();
        QVERIFY(panel->zoomRow());
        for (const QString& name : presses) {
            auto* button = panel->zoomRow()->findChild<Surface*>(name);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
            f.settle();
            QVERIFY(f.menu()->isMenuOpen());
            // The same rows, changed in place: nothing the operator looks at is rebuilt.
            QCOMPARE(f.menu()->panel(), panel);
        }
        // The scale in use, the stored preference and the percentage on the row must agree, as
        // each of them could lag behind the others.
        QCOMPARE(f.scope->read(uiScaleProvider).scale, step);
        QCOMPARE(f.service.preferences()->getDouble(prefkeys::uiScale), std::optional(step));
        QCOMPARE(panel->zoomRow()->percentText(), zoomPercentText(step));
    }

    // The starting steps include both ends of the range. The press then goes inwards from an end
    // or onto the largest step, so that the menu has to be placed again while it is open.
    void theMenuHangsUnderTheAvatarInsideTheWindowAtEveryStep_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("press");
        QTest::newRow("the smallest step, zoomed in from the menu") << 0.67 << "zoomIn";
        QTest::newRow("100 %, zoomed in from the menu") << 1.0 << "zoomIn";
        QTest::newRow("the largest step, zoomed out from the menu") << 1.5 << "zoomOut";
        QTest::newRow("1.25, zoomed in to the largest from the menu") << 1.25 << "zoomIn";
    }
    void theMenuHangsUnderTheAvatarInsideTheWindowAtEveryStep()
    {
        QFETCH(double, step);
        QFETCH(QString, press);
        setCurrentTexts(AppTextsKk);
        MenuFixture f;
        // Set before the host exists, so the console is drawn at this step from its first moment
        // on screen.
        f.scope->notifier(uiScaleProvider).setScale(step);
        f.scaleIn(QSize(1366, 768));
        AccountMenuPanel* panel = f.open();
        f.settle();
        // Where the menu and the avatar are in the tree, whose top-left is the window's.
        const auto check = [&](const char* when) {
            // Under the host the popup is embedded in a graphics scene and is no window of the
            // desktop, so its place is read from the proxy. Null means that it opened outside the
            // scaled scene.
            QGraphicsProxyWidget* embedded = panel->window()->graphicsProxyWidget();
            QVERIFY2(embedded, when);
            const QRectF menu = embedded->sceneBoundingRect();
            // QRectF::right() is left + width, without the missing pixel of QRect, so nothing is
            // subtracted here.
            const QRectF avatar(f.menu()->mapTo(f.app.get(), QPoint(0, 0)), f.menu()->size());
            const QString where =
                QStringLiteral("%1: menu %2,%3 %4x%5, avatar right %6 bottom %7 popup %8x%9")
                    .arg(when)
                    .arg(menu.x())
                    .arg(menu.y())
                    .arg(menu.width())
                    .arg(menu.height())
                    .arg(avatar.right())
                    .arg(avatar.bottom())
                    .arg(panel->window()->width())
                    .arg(panel->window()->height());
            // One pixel of slack allows for rounding under scales such as 0.67.
            QVERIFY2(qAbs(menu.right() - avatar.right()) <= 1, qPrintable(where));
            // The menu hangs 8 below the avatar. With the avatar's bottom at 60, a top from 67 to
            // 69 passes.
            QVERIFY2(qAbs(menu.top() - avatar.bottom() - 8) <= 1, qPrintable(where));
            QVERIFY2(menu.left() >= 0 && menu.bottom() <= f.app->height(), qPrintable(where));
            // Every row as wide as it asks: nothing is cut at the side, what is too tall scrolls.
            QVERIFY2(panel->width() >= AccountMenuPanel::fittedSize(*panel).width(),
                     qPrintable(where));
        };
        check("opened");
        QTest::mouseClick(panel->zoomRow()->findChild<Surface*>(press), Qt::LeftButton);
        // The provider takes the new step at once, but the host draws it later. Measuring before
        // the two agree would mix places from both scales.
        QTRY_VERIFY(qAbs(f.host->effectiveScale() - f.scope->read(uiScaleProvider).scale) < 0.01);
        // Two turns, so that work queued during the first one is done as well before anything is
        // measured.
        f.settle();
        f.settle();
        QVERIFY(f.menu()->isMenuOpen());
        check("zoomed");
    }

    void theMenuGoesByKeyboard()
    {
        MenuFixture f;
        f.menu()->setFocus();
        QTest::keyClick(f.menu(), Qt::Key_Return);
        QVERIFY(f.menu()->isMenuOpen());
        QWidget* focused = QApplication::focusWidget();
        // Opening by keyboard moves the focus into the menu, onto its first row that can take it.
        QVERIFY(dynamic_cast<AccountMenuItem*>(focused));
        // The arrows walk the rows as in any menu, round from the first to the last.
        QTest::keyClick(focused, Qt::Key_Down);
        QWidget* second = QApplication::focusWidget();
        QVERIFY(second != focused && f.menu()->panel()->isAncestorOf(second));
        QTest::keyClick(second, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), focused);
        // Up from the first row goes round to the end. That is the sign-out row, although the
        // version comes after it in the menu, so the version is not a stop for the keyboard.
        QTest::keyClick(focused, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), f.menu()->panel()->item(AccountMenuEntry::signOut));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(focused, Qt::Key_Escape);
        QTRY_VERIFY(!f.menu()->isMenuOpen());
        // The keyboard goes back to the avatar, from where the menu opens again.
        QTRY_COMPARE(f.menu()->window()->focusWidget(), f.menu());
        // Space opens the menu just as Return did, from the avatar that got the focus back.
        QTest::keyClick(f.menu(), Qt::Key_Space);
        QVERIFY(f.menu()->isMenuOpen());
    }

    void signingOutAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("signedOut");
        // Three of the four answers leave the user signed in; only the confirming button ends the
        // session.
        QTest::newRow("cancel") << "cancel" << false;
        QTest::newRow("escape") << "escape" << false;
        QTest::newRow("beside the card") << "outside" << false;
        QTest::newRow("sign out") << "confirm" << true;
    }

    void signingOutAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, signedOut);
        setCurrentTexts(AppTextsEn);
        MenuFixture f;
        AccountMenuItem* so = f.open()->item(E::signOut);
        QTest::mouseClick(so, Qt::LeftButton);
        // The menu is closed by the click, and the question appears over the console afterwards,
        // so it is waited for.
        QVERIFY(!f.menu()->isMenuOpen());
        QTRY_COMPARE(f.notices().size(), 1);
        SignOutNotice* notice = f.notices().first();
        QStringList texts;
        for (QLabel* label : notice->findChildren<QLabel*>())
            texts << label->text();
        // The texts are compared in the order of the labels, buttons included, so a line added to
        // the card shows up here as well.
        QCOMPARE(texts, QStringList({"Are you sure you want to sign out?",
                                     "You will be signed out of your account on this device",
                                     "Sign out", "Cancel"}));
        // The default button is the one that changes nothing.
        QCOMPARE(notice->defaultButton(), notice->cancelButton());

        // The notice is larger than its card, so a click at (4, 4), near its corner, lands beside
        // the card and counts as a cancel.
        if (answer == "cancel")
            QTest::mouseClick(notice->cancelButton(), Qt::LeftButton);
        else if (answer == "escape")
            QTest::keyClick(notice, Qt::Key_Escape);
        else if (answer == "outside")
            QTest::mouseClick(notice, Qt::LeftButton, {}, QPoint(4, 4));
        else
            QTest::mouseClick(notice->confirmButton(), Qt::LeftButton);

        if (signedOut) {
            // The service cannot be reached, and the sign-out still completes locally, leaves no
            // error behind and leads back to the start page.
            QTRY_VERIFY(!f.auth().state().session);
            QCOMPARE(f.auth().state().error, std::optional<ShownText>());
            QTRY_COMPARE(f.scope->read(routerProvider).state().location.path, QString("/"));
        } else {
            // Nothing should happen, so a fixed wait gives a wrongly started sign-out the time to
            // show before the session is checked.
            QTest::qWait(100);
            QVERIFY(f.auth().state().session);
            QVERIFY(f.shell());
        }
        // The notice goes away after each answer, whether or not the user was signed out.
        QTRY_VERIFY(f.notices().isEmpty());
    }
};

ZT_WIDGET_TEST_MAIN(AccountMenuTest)
#include "AccountMenuTest.moc"
