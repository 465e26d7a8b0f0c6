/*
 * Checks which sections the company page offers to each role, how a section is chosen, remembered
 * and restored, and what the general section shows while the company loads, fails or is absent.
 * Most tests build a CompanyWindow, prepare the remembered section or a canned reply, and then
 * call open(), which starts the company load and builds the screen. What the first load should
 * meet has to be in place before open(). A press or key on a navigation entry changes the screen's
 * section and the value in uiChoicesProvider, which lives in the console's scope and so outlasts
 * any one screen.
 */
#include "areas/company/widgets/CompanyScreen.h"
#include "api/session/AuthNotifier.h"
#include "app/UiChoicesNotifier.h"
#include "areas/company/CompanyKeys.h"
#include "areas/company/CompanyNotifier.h"
#include "areas/company/widgets/CompanyErrorRetryView.h"
#include "areas/company/widgets/CompanyGeneralSection.h"
#include "areas/company/widgets/CompanySectionNav.h"
#include "areas/company/widgets/profile/CompanyDetailsPage.h"
#include "areas/company/widgets/teams/CompanyResponseTeamsPage.h"
#include "kit/components/CompanySectionMessage.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/PageTitleBar.h"
#include "kit/widgets/SvgIcon.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace companyscreen {

using S = CompanySection;
// Canned replies are queued by method and path, so this has to match the request made by the
// company load.
const QString kProfilePath = QStringLiteral("/api/v1/company/public-profile");

// A company that holds what it is given and loads nothing.
class HeldCompany : public CompanyNotifier
{
public:
    // Makes setState reachable for a test. The screen follows in the same call, so the state it
    // shows can be compared without waiting.
    void hold(CompanyState state) { setState(std::move(state)); }

protected:
    // No company, not loading and no error. No request is started, so the state stays until hold()
    // replaces it.
    CompanyState build() override { return {std::nullopt, false, std::nullopt}; }
};

// A console signed in on the double with the company page in a window of 1280 × 800.
struct CompanyWindow
{
    // Overrides are handed over as the console is constructed, so a replaced provider is in place
    // before anything reads it.
    explicit CompanyWindow(const QString& login = kDispatcher,
                           QList<ProviderOverride> overrides = {})
        : console({.login = login, .overrides = std::move(overrides)})
    {
        window.resize(1280, 800);
        // A layout constructed with a widget installs itself there, and the widget owns it; open()
        // gets it back through window.layout().
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
    }

    // Can be called again to leave the page and come back. The old screen is deleted, so pointers
    // to it, its page or its entries must not be used afterwards.
    CompanyScreen* open()
    {
        delete screen;
        // As the route does: opening the page reads the company.
        console.scope->notifier(companyProvider);
        screen = new CompanyScreen(*console.scope, &window);
        window.layout()->addWidget(screen);
        window.show();
        // On a second open() the window is already visible, so window.show() does nothing for the
        // new child. Showing it directly makes it visible at once.
        screen->show();
        return screen;
    }

    void remember(CompanySection section)
    {
        console.scope->notifier(uiChoicesProvider)
            .setUiChoice(uichoice::companySection, QVariant::fromValue(section));
    }
    // An invalid QVariant when no section was chosen in this console, which
    // theNavigationGoesByKeys uses to tell walking from choosing.
    QVariant remembered() const
    {
        return console.scope->read(uiChoicesProvider).values.value(uichoice::companySection);
    }

    // Changes the user under a screen that stays open. The sign-out is awaited, so the new sign-in
    // starts from a finished one.
    void signInAs(const QString& login)
    {
        QVERIFY(await(console.scope->notifier(authProvider).forceSignOut()));
        console.service.signIn(*console.scope, login);
    }

    // Reads the first label of each entry in the order of the navigation, so comparing the list
    // checks the order as well as the names.
    QStringList entryLabels() const
    {
        QStringList labels;
        for (CompanySection section : screen->navigation()->sections())
            labels.append(
                childrenOf<QLabel>(screen->navigation()->entry(section)).value(0)->text());
        return labels;
    }

    // Empty when the page has no title bar, so a comparison fails with a readable message instead
    // of following a null pointer.
    QString pageTitle() const
    {
        auto* bar = childrenOf<PageTitleBar>(screen->sectionPage()).value(0);
        return bar ? bar->title() : QString();
    }

    // Null when another section's page is shown, so a plain check of the result also proves that
    // the general section is open.
    CompanyGeneralSection* general() const
    {
        return dynamic_cast<CompanyGeneralSection*>(screen->sectionPage());
    }

    // Declared before the window so that it is destroyed after it: the screen inside the window
    // works on this console's scope.
    SignedIn console;
    QWidget window;
    CompanyScreen* screen = nullptr;
};

} // namespace companyscreen

using namespace companyscreen;

class CompanyScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row, because the expected labels are English. Tests about languages
    // set their own texts afterwards, before building widgets.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void theOfferFollowsTheRoles_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QStringList>("labels");
        // This order is relied on elsewhere: Hubs is at index 5, and the last entry, Read-only
        // access, is where Up from the first one lands.
        QTest::newRow("an owner: nine, in the order of the work")
            << kDispatcher
            << QStringList{"General information", "Monitoring",     "Installation engineers",
                           "Employees",           "Response teams", "Hubs",
                           "CMS connection",      "Access rights",  "Read-only access"};
        QTest::newRow("an operator") << kOperator << QStringList{"General information"};
        QTest::newRow("a head of operators")
            << kHeadOfOperators << QStringList{"General information"};
        QTest::newRow("a read-only operator")
            << kReadonlyOperator << QStringList{"General information"};
    }
    void theOfferFollowsTheRoles()
    {
        QFETCH(QString, login);
        QFETCH(QStringList, labels);
        CompanyWindow w(login);
        w.open();
        QCOMPARE(w.entryLabels(), labels);
        QCOMPARE(w.screen->navigation()->width(), CompanySectionNav::kWidth);
        QCOMPARE(w.screen->navigation()->findChild<QLabel*>("companySectionNavHeader")->text(),
                 "Navigation");
        // Each entry: its icon, its name, a chevron at the end.
        for (CompanySection section : w.screen->navigation()->sections()) {
            const auto icons = childrenOf<SvgIcon>(w.screen->navigation()->entry(section));
            QCOMPARE(icons.size(), 2);
            QCOMPARE(icons.last()->name(), "chevron-right");
        }
        // Nothing has been remembered in a new console, so the page falls back to the general
        // section.
        QCOMPARE(w.screen->section(), S::general);
        QVERIFY(w.screen->navigation()->isHighlighted(S::general));
        QVERIFY(w.general());
    }

    void theNavigationSpeaksEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("hubs");
        QTest::newRow("ru") << "ru"
                            << "Навигация"
                            << "Хабы";
        // The header is the same word in Russian and Kazakh; only the hubs column tells these two
        // rows apart.
        QTest::newRow("kk") << "kk"
                            << "Навигация"
                            << "Хабтар";
        QTest::newRow("en") << "en"
                            << "Navigation"
                            << "Hubs";
    }
    void theNavigationSpeaksEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, header);
        QFETCH(QString, hubs);
        setCurrentTexts(language == "ru" ? AppTextsRu : language == "kk" ? AppTextsKk : AppTextsEn);
        CompanyWindow w;
        w.open();
        QCOMPARE(w.screen->navigation()->findChild<QLabel*>("companySectionNavHeader")->text(),
                 header);
        // Index 5 is Hubs in the list offered to the default login: General information is 0 and
        // Response teams is 4.
        QCOMPARE(w.entryLabels().at(5), hubs);
    }

    // A tap remembers the section for this run and shows its page; a section whose page is
    // still to come shows its title bar alone.
    void aChosenSectionIsRememberedAndShown_data()
    {
        QTest::addColumn<CompanySection>("section");
        QTest::addColumn<QString>("title");
        QTest::newRow("hubs") << S::hubs << "Hubs";
        QTest::newRow("monitoring") << S::monitoring << "Monitoring";
        QTest::newRow("read-only access") << S::readonly << "Read-only access";
    }
    void aChosenSectionIsRememberedAndShown()
    {
        QFETCH(CompanySection, section);
        QFETCH(QString, title);
        CompanyWindow w;
        w.open();
        w.screen->navigation()->entry(section)->press();
        QCOMPARE(w.screen->section(), section);
        // The choice is stored as a CompanySection, not as its name or number;
        // aRememberedValueOfAnotherTypeIsGeneral covers a value of another type.
        QCOMPARE(w.remembered(), QVariant::fromValue(section));
        QVERIFY(w.screen->navigation()->isHighlighted(section));
        QVERIFY(!w.screen->navigation()->isHighlighted(S::general));
        QCOMPARE(w.pageTitle(), title);

        // Leaving the area and coming back opens the same section.
        w.open();
        // The first screen is gone by now, so the section can only have come from the remembered
        // choice.
        QCOMPARE(w.screen->section(), section);
        QCOMPARE(w.pageTitle(), title);
    }

    void theTeamsPageFillsItsSection()
    {
        CompanyWindow w;
        // Remembered before open(), so the screen starts on this section without a press.
        w.remember(S::gbr);
        w.open();
        QVERIFY(dynamic_cast<CompanyResponseTeamsPage*>(w.screen->sectionPage()));
    }

    void aTapOnTheChosenEntryKeepsItsPage()
    {
        CompanyWindow w;
        w.remember(S::hubs);
        w.open();
        // Kept to compare by address: the same pointer after the press means that the page was not
        // rebuilt and whatever it held is still there.
        QWidget* page = w.screen->sectionPage();
        w.screen->navigation()->entry(S::hubs)->press();
        QCOMPARE(w.screen->sectionPage(), page);
        QVERIFY(w.screen->navigation()->isHighlighted(S::hubs));
        // From the keyboard as well.
        Surface* general = w.screen->navigation()->entry(S::general);
        general->setFocus(Qt::TabFocusReason);
        QTest::keyClick(general, Qt::Key_Space);
        QCOMPARE(w.screen->section(), S::general);
    }

    // From the keyboard alone: the keyboard starts on the first entry, the arrows walk the entries
    // round without choosing, Enter or Space chooses, and the keyboard stays on the chosen entry.
    void theNavigationGoesByKeys_data()
    {
        // The focused entry and the shown section are separate columns because the arrows, Home
        // and End move only the focus.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<CompanySection>("focusedLast");
        QTest::addColumn<CompanySection>("shown");
        QTest::newRow("Tab alone") << QList<int>{} << S::general << S::general;
        QTest::newRow("a step down does not choose")
            << QList<int>{Qt::Key_Down} << S::monitoring << S::general;
        QTest::newRow("two steps down and Enter")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << S::installers
            << S::installers;
        // Up from index 0 goes to index 8, the last of the nine, and Space chooses it.
        QTest::newRow("up from the first wraps to the last")
            << QList<int>{Qt::Key_Up, Qt::Key_Space} << S::readonly << S::readonly;
        // End focuses index 8, Up moves to 7, and Enter chooses it. Key_Enter is the keypad key
        // and Key_Return, used in other rows, the main one, so both are covered.
        QTest::newRow("End, a step up and Enter")
            << QList<int>{Qt::Key_End, Qt::Key_Up, Qt::Key_Enter} << S::accessRights
            << S::accessRights;
        // Down and Return choose Monitoring; Home then takes the focus back to the first entry
        // while Monitoring stays shown.
        QTest::newRow("Home after a choice")
            << QList<int>{Qt::Key_Down, Qt::Key_Return, Qt::Key_Home} << S::general
            << S::monitoring;
    }
    void theNavigationGoesByKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(CompanySection, focusedLast);
        QFETCH(CompanySection, shown);
        CompanyWindow w;
        w.open();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // window has to be active before focus is compared.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The window comes up with the keyboard on the first entry.
        QTRY_COMPARE(QApplication::focusWidget(), w.screen->navigation()->entry(S::general));
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), w.screen->navigation()->entry(focusedLast));
        QCOMPARE(w.screen->section(), shown);
        QVERIFY(w.screen->navigation()->isHighlighted(shown));
        // Works because no row chooses the general section: either nothing was chosen and General
        // is still shown, or something else was chosen and remembered.
        QCOMPARE(w.remembered().isValid(), shown != S::general);
    }

    // A remembered section that the user is not offered shows the general information and stays
    // remembered, so that it is shown again once it is offered again.
    void aSectionNotOfferedStaysRemembered()
    {
        CompanyWindow w;
        w.open();
        w.screen->navigation()->entry(S::hubs)->press();

        w.signInAs(kOperator);
        // The new roles reach the open screen some time after the sign-in, so the offer is waited
        // for; the section is compared only then.
        QTRY_COMPARE(w.screen->offeredSections(), QList<S>{S::general});
        QCOMPARE(w.screen->section(), S::general);
        QVERIFY(w.general());
        QCOMPARE(w.remembered(), QVariant::fromValue(S::hubs));
        // A screen built while the section is not offered must fall back too, without overwriting
        // what is remembered. The return to Hubs below depends on that.
        w.open();
        QCOMPARE(w.screen->section(), S::general);

        w.signInAs(kDispatcher);
        QTRY_COMPARE(w.screen->offeredSections().size(), 9);
        // No entry was pressed since the operator signed in: the wider offer alone brings the
        // remembered section back.
        QCOMPARE(w.screen->section(), S::hubs);
        QCOMPARE(w.pageTitle(), "Hubs");
    }

    void aRememberedValueOfAnotherTypeIsGeneral()
    {
        CompanyWindow w;
        // A string that spells a section's name is still not a CompanySection, so it must not be
        // converted into one.
        w.console.scope->notifier(uiChoicesProvider)
            .setUiChoice(uichoice::companySection, QStringLiteral("hubs"));
        w.open();
        QCOMPARE(w.screen->section(), S::general);
    }

    void theFirstLoadShowsProgressAlone()
    {
        CompanyWindow w;
        const QJsonObject profile =
            w.console.service.service().companyProfiles().profile("c-100").value();
        // The double's own profile, held back for 400 ms so that the progress can be seen before
        // the details replace it. It is queued before open(), which sends the request.
        w.console.service.server().enqueue("GET", kProfilePath,
                                           CannedReply::envelope(profile).delayed(400));
        w.open();
        QCOMPARE(w.general()->showing(), CompanyGeneralSection::Showing::progress);
        // While the first load runs, no message stands beside the progress.
        QVERIFY(!childrenOf<CompanySectionMessage>(w.general()).value(0));
        QTRY_COMPARE(w.general()->showing(), CompanyGeneralSection::Showing::details);
        QVERIFY(dynamic_cast<CompanyDetailsPage*>(w.general()->content()));
    }

    void aFailedFirstLoadSaysSoWithoutRetry()
    {
        CompanyWindow w;
        w.console.service.server().enqueue("GET", kProfilePath, CannedReply::text(503, "busy"));
        w.open();
        QTRY_COMPARE(w.general()->showing(), CompanyGeneralSection::Showing::error);
        auto* message = dynamic_cast<CompanySectionMessage*>(w.general()->content());
        QVERIFY(message);
        QCOMPARE(message->title()->text(), "Could not load company data");
        QCOMPARE(message->hint()->text(), "Check your connection and try again");
        // The absence of any Surface under the general section is how the test checks that no
        // retry is offered.
        QCOMPARE(childrenOf<Surface>(w.general()).size(), 0);
    }

    void aLoadThatFoundNothingSaysSo()
    {
        // With the notifier replaced no profile is requested, so the screen can be compared right
        // after open().
        CompanyWindow w(kDispatcher, {companyProvider.overrideWith(
                                         [] { return std::make_shared<HeldCompany>(); })});
        w.open();
        QCOMPARE(w.general()->showing(), CompanyGeneralSection::Showing::noData);
        auto* message = dynamic_cast<CompanySectionMessage*>(w.general()->content());
        QVERIFY(message);
        QCOMPARE(message->title()->text(), "No company data");
        // Unlike the failed load, which adds a hint about the connection, this message has a title
        // only and hint() is null.
        QVERIFY(!message->hint());

        // A cast to a reference throws if the override did not take effect, so the test cannot go
        // on with the real notifier.
        auto& held = dynamic_cast<HeldCompany&>(w.console.scope->notifier(companyProvider));
        // Still no company, but loading: the progress takes the place of the message.
        held.hold({std::nullopt, true, std::nullopt});
        QCOMPARE(w.general()->showing(), CompanyGeneralSection::Showing::progress);
        CompanyDetails details;
        // The id alone is enough for the details to be shown; the other fields keep their
        // defaults.
        details.id = "c-9";
        held.hold({details, false, std::nullopt});
        QCOMPARE(w.general()->showing(), CompanyGeneralSection::Showing::details);
    }

    void theRetryViewRetries_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("retry");
        QTest::newRow("ru") << "ru"
                            << "Повторить";
        QTest::newRow("kk") << "kk"
                            << "Қайталау";
        QTest::newRow("en") << "en"
                            << "Retry";
    }
    void theRetryViewRetries()
    {
        QFETCH(QString, language);
        QFETCH(QString, retry);
        setCurrentTexts(language == "ru" ? AppTextsRu : language == "kk" ? AppTextsKk : AppTextsEn);
        int retries = 0;
        // The view stands alone here, without a console. Its message is passed in and shown as
        // given in all three rows; only the button's text follows the language.
        CompanyErrorRetryView view("Could not load the settings", [&] { ++retries; });
        view.resize(600, 400);
        view.show();
        QCOMPARE(view.message()->text(), "Could not load the settings");
        QCOMPARE(view.retryButton()->text(), retry);
        QVERIFY(view.retryButton()->y() > view.message()->y());
        QTest::mouseClick(view.retryButton(), Qt::LeftButton);
        view.retryButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(view.retryButton(), Qt::Key_Space);
        // One from the mouse click and one from Space, so each way of pressing calls the callback
        // exactly once.
        QCOMPARE(retries, 2);
    }

    void aFailedReloadKeepsTheDetails()
    {
        CompanyWindow w;
        w.open();
        // The first load has to finish before the failing reply is queued, or it could take that
        // reply itself and there would be no details to keep.
        QTRY_COMPARE(w.general()->showing(), CompanyGeneralSection::Showing::details);
        QWidget* page = w.general()->content();
        w.console.service.server().enqueue("GET", kProfilePath,
                                           CannedReply::text(503, "busy").delayed(200));
        // The reply is delayed by 200 ms, so the comparison right after this call sees the page
        // while the reload is still running.
        const QFuture<void> reload = w.console.scope->notifier(companyProvider).loadCompany();
        // While it runs, and after it failed, the same details page stands.
        QCOMPARE(w.general()->content(), page);
        // The future finishes normally even though the server answered 503; the failure is found
        // in the state's error.
        QVERIFY(await(reload));
        QVERIFY(w.console.scope->read(companyProvider).error);
        QCOMPARE(w.general()->content(), page);
        // With a company already held, an error leaves the details standing. In
        // aFailedFirstLoadSaysSoWithoutRetry there is none, and the same 503 shows the error
        // message.
        QCOMPARE(w.general()->showing(), CompanyGeneralSection::Showing::details);
    }
};

ZT_TEST_MAIN(CompanyScreenTest)
#include "CompanyScreenTest.moc"
