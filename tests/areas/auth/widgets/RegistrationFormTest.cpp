/*
 * Drives the registration form with key and mouse events over a service double, then checks what
 * the user sees, what was sent and where the router ends up. A RegistrationPage starts a scope
 * from the double, sets locale and route and shows the form; a test fills it, presses the button,
 * waits for it to settle and compares. The double records requests and remembers accounts across
 * pages, so it is created before any page and outlives it. Interface texts are global state that
 * must match the page's locale, which is why they are set before the page is built and reset after
 * each run.
 */
#include "areas/auth/widgets/RegistrationForm.h"
#include "api/session/AuthNotifier.h"
#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/auth/AuthRoutes.h"
#include "areas/auth/widgets/AuthArea.h"
#include "areas/auth/widgets/AuthScreen.h"
#include "areas/auth/widgets/AuthTextField.h"
#include "areas/auth/widgets/AuthTopBar.h"
#include "areas/auth/widgets/SignInButton.h"
#include "kit/components/LanguagePickerChip.h"
#include "kit/screen/AreaCatalogue.h"
#include "l10n/AppTexts.h"
#include "support/DemoAccounts.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace zt;
using namespace zt::testing;

namespace {

using Field = RegistrationField;

const QString kEngineerRegisterPath = QStringLiteral("account-management/engineer-register");
const QString kEngineerHome = QStringLiteral("/objects");
// An upper bound only: the wait ends as soon as the form stops being busy.
constexpr int kRegisterTimeoutMs = 10000;

// The public pages, and the engineer's home section to land on once signed in.
const AreaCatalogue& registrationAreas()
{
    // Built on the first call and shared by every page, so the returned reference stays valid
    // between tests.
    static const AreaCatalogue areas(
        {authArea(),
         {.name = QStringLiteral("landing"),
          .routes = {AreaRoute{.pattern = kEngineerHome, .area = AppArea::objects}}}});
    return areas;
}

// "/register" as the console shows it: the form in its frame, in the window the user types
// into, over a root scope of the console that talks to the double.
class RegistrationPage
{
public:
    // The order matters: the scope comes first because everything else reads from it, and locale
    // and route are set before the form is built. The form is created here directly, not by the
    // router, so a test can still query it after a successful registration has moved the route to
    // "/objects".
    RegistrationPage(ServiceDouble& service, AppLocale locale = AppLocale::en)
        : m_scope(service.start({registrationAreas().routesOverride()}))
    {
        m_scope->notifier(localeProvider).setLocale(locale);
        router().go(routes::registration);
        form = new RegistrationForm(*m_scope);
        screen = std::make_unique<AuthScreen>(*m_scope, form);
        screen->resize(1366, 900);
        screen->show();
        screen->activateWindow();
        // Kept as a flag because a QVERIFY in here would only leave the constructor, not the test.
        // Without an active window QApplication::focusWidget() is null, so tests that rely on
        // focus check this flag first.
        active = QTest::qWaitForWindowActive(screen.get());
    }

    Router& router() { return m_scope->read(routerProvider); }
    const AuthState& auth() { return m_scope->read(authProvider); }
    QLineEdit* edit(Field which) const { return form->edit(which); }

    // Typed as a user types, blanks and all; very long texts and those the test keyboard has
    // no keys for (Cyrillic, emoji) are pasted.
    void fill(const RegistrationFields& fields)
    {
        // Each field is cleared first, so an empty string leaves its box empty and a second fill
        // replaces the first.
        const QList<std::pair<Field, QString>> values{
            {Field::firstName, fields.firstName},
            {Field::lastName, fields.lastName},
            {Field::email, fields.email},
            {Field::phone, fields.phone},
            {Field::iin, fields.iin},
            {Field::password, fields.password},
            {Field::repeatPassword, fields.repeatPassword}};
        for (const auto& [which, text] : values) {
            edit(which)->clear();
            // One character outside ASCII sends the whole text down the paste path: "  Даурен " is
            // inserted in one go, blanks included, while " 7021234567 " is typed key by key. Empty
            // text counts as keyable and types nothing.
            const bool keyable =
                std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
            if (text.size() > 200 || !keyable)
                edit(which)->insert(text);
            else
                QTest::keyClicks(edit(which), text);
        }
    }
    // The keyboard's way: Tab to the button, then Enter.
    void pressEnterOnTheButton()
    {
        form->signUpButton()->setFocus(Qt::TabFocusReason);
        // The key goes to whatever holds the focus rather than to the button by name, so the press
        // works only if the button really accepted the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    bool settles()
    {
        // Runs the event loop while waiting, which lets the reply be handled. It returns true at
        // once if the form never became busy, so success alone does not prove that a request was
        // sent; callers check that separately.
        return QTest::qWaitFor([this] { return !form->isBusy(); }, kRegisterTimeoutMs);
    }

    RegistrationForm* form;
    std::unique_ptr<AuthScreen> screen;
    bool active = false;

private:
    std::unique_ptr<ProviderScope> m_scope;
};

// Valid input with stray blanks. Names, e-mail and phone are expected to lose the outer blanks on
// sending, while the password keeps its own: "Secret1! " goes out with all 9 characters. The IIN
// is empty because it is optional.
RegistrationFields engineer()
{
    return RegistrationFields{.firstName = "  Даурен ",
                              .lastName = "Сагатов  ",
                              .email = " engineer@company.kz ",
                              .phone = " 7021234567 ",
                              .iin = "",
                              .password = "Secret1! ",
                              .repeatPassword = "Secret1! "};
}

} // namespace

// Lets the struct serve as a column type for the data table and QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(RegistrationFields)

class RegistrationFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this pair around every data row, and cleanup also after a failed one, so a row
    // that switches the language cannot affect the next.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // Over the double: a new engineer is signed in at once and the router leaves the page; the
    // same login again is refused as an account that exists already.
    void anEngineerRegistersAndTheSameLoginIsRefused()
    {
        // Lives outside the inner block so that the account made by the first page is still known
        // when the second page registers.
        ServiceDouble service;
        {
            RegistrationPage page(service);
            QVERIFY(page.active);
            page.fill(engineer());
            // Enter in a field sends nothing.
            QTest::keyClick(page.edit(Field::repeatPassword), Qt::Key_Return);
            QTest::keyClick(page.edit(Field::email), Qt::Key_Enter);
            // Gives a request sent by mistake time to reach the double; checking at once could
            // pass too early.
            QTest::qWait(50);
            QVERIFY(service.requestsTo(kEngineerRegisterPath).isEmpty());

            page.pressEnterOnTheButton();
            // Nothing waits between the key press and this check, so the form has to turn busy
            // while handling the press itself.
            QVERIFY(page.form->isBusy());
            QVERIFY(page.form->signUpButton()->showsSpinner());
            QVERIFY(!page.form->signUpButton()->isEnabled());
            QVERIFY(page.form->signInLink()->isEnabled());
            QVERIFY(page.settles());

            QCOMPARE(page.form->shownError(), QString());
            QVERIFY(page.auth().session);
            QVERIFY(page.auth().session->roles.contains("ROLE_INSTALLATION_ENGINEER"));
            QVERIFY(page.auth().rememberMe);
            QCOMPARE(page.router().state().location.path, kEngineerHome);
            const auto sent = service.requestsTo(kEngineerRegisterPath);
            QCOMPARE(sent.size(), 1);
            // The whole object is compared, so an extra key such as the repeated password would
            // fail. The phone shows the conversion: " 7021234567 " is stripped and prefixed to
            // "+77021234567".
            QCOMPARE(sent.first().json().toObject(), (QJsonObject{{"firstName", "Даурен"},
                                                                  {"lastName", "Сагатов"},
                                                                  {"iin", ""},
                                                                  {"email", "engineer@company.kz"},
                                                                  {"phoneNumber", "+77021234567"},
                                                                  {"password", "Secret1! "}}));
        }
        // Another start of the console, signed out, registering the same login.
        service.secrets().secrets.clear();
        RegistrationPage again(service);
        QVERIFY(again.active);
        // Proves the new scope restored no session; otherwise the check after the refusal would
        // mean nothing.
        QVERIFY(!again.auth().session);
        RegistrationFields same = engineer();
        // With a new phone, the e-mail is what clashes with the first account.
        same.phone = "7029999999";
        again.fill(same);
        again.pressEnterOnTheButton();
        QVERIFY(again.settles());
        QCOMPARE(again.form->shownError(),
                 QString("A user with this email, phone or IIN is already registered"));
        QVERIFY(!again.auth().session);
        QCOMPARE(again.router().state().location.path, routes::registration);
        // What was typed stays, and the button takes the next Enter.
        QCOMPARE(again.form->fields(), same);
        QVERIFY(again.form->signUpButton()->isEnabled());
        // The button is disabled while busy and a disabled widget cannot keep the focus, so the
        // form has to give it back.
        QCOMPARE(QApplication::focusWidget(), again.form->signUpButton());
        // Two requests in total show that the second refusal came from the service and not from a
        // check in the form.
        QCOMPARE(service.requestsTo(kEngineerRegisterPath).size(), 2);
    }

    // Someone registered under another e-mail: their phone or IIN is refused the same way, in
    // the user's language.
    void aKnownPhoneOrIinIsRefusedInTheUsersLanguage_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("iin");
        QTest::addColumn<QString>("text");
        // The demo operator's own phone and IIN.
        QTest::newRow("phone, ru") << int(AppLocale::ru) << "7010000001"
                                   << ""
                                   << "Пользователь с такой почтой, телефоном или ИИН уже "
                                      "зарегистрирован";
        // The blanks around the IIN must be stripped before the 12 digits are checked and matched.
        // The phone differs from the one in the row above, leaving the IIN as the clash.
        QTest::newRow("IIN, kk") << int(AppLocale::kk) << "7029999999"
                                 << " 950101400123 "
                                 << "Мұндай поштасы, телефоны немесе ЖСН-і бар пайдаланушы "
                                    "тіркелген";
    }
    void aKnownPhoneOrIinIsRefusedInTheUsersLanguage()
    {
        QFETCH(int, locale);
        QFETCH(QString, phone);
        QFETCH(QString, iin);
        QFETCH(QString, text);
        ServiceDouble service;
        const AppLocale shown = static_cast<AppLocale>(locale);
        setCurrentTexts(appTextsFor(shown));
        RegistrationPage page(service, shown);
        RegistrationFields fields = engineer();
        fields.phone = phone;
        fields.iin = iin;
        page.fill(fields);
        // A mouse click needs no keyboard focus, so this test does not depend on the window being
        // active.
        QTest::mouseClick(page.form->signUpButton(), Qt::LeftButton);
        QVERIFY(page.settles());
        QCOMPARE(page.form->shownError(), text);
        QVERIFY(!page.auth().session);
    }

    // A broken rule sends nothing: its message shows in the box, its field is marked and has
    // the keys, and editing the field clears the mark.
    void aBrokenRuleMarksItsFieldAndSendsNothing_data()
    {
        QTest::addColumn<int>("locale");
        QTest::addColumn<RegistrationFields>("fields");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        // Starts from valid input and breaks only what the row names, so the message can be traced
        // to that rule.
        auto with = [](auto change) {
            RegistrationFields fields = engineer();
            change(fields);
            return fields;
        };
        const int en = int(AppLocale::en);
        // Two rules are broken here; the earlier field wins, and the e-mail must stay unmarked.
        QTest::newRow("blank first name and bad e-mail") << en << with([](auto& f) {
            f.firstName = "   ";
            f.email = "nope";
        }) << int(Field::firstName) << "Enter your first name";
        QTest::newRow("a Cyrillic e-mail, ru")
            << int(AppLocale::ru) << with([](auto& f) { f.email = "инженер@почта.kz"; })
            << int(Field::email) << "Введите корректный email";
        // The form adds +7 itself, so a typed prefix is refused, not removed.
        QTest::newRow("the phone with +7")
            << en << with([](auto& f) { f.phone = "+77021234567"; }) << int(Field::phone)
            << "The phone must contain 10 digits after +7";
        // Ten digits, yet refused: only outer blanks are forgiven, not those between groups.
        QTest::newRow("the phone in groups, kk")
            << int(AppLocale::kk) << with([](auto& f) { f.phone = "702 123 45 67"; })
            << int(Field::phone) << "Телефон +7 кейін 10 саннан тұруы керек";
        QTest::newRow("an IIN of 11 digits")
            << en << with([](auto& f) { f.iin = "90010130012"; }) << int(Field::iin)
            << "The IIN must contain exactly 12 digits";
        // Both passwords are equal and long enough, so the missing kinds of character are the
        // cause, not a mismatch or the length.
        QTest::newRow("a password of 10,000 Cyrillic letters")
            << en << with([](auto& f) { f.password = f.repeatPassword = QString(10000, u'ж'); })
            << int(Field::password)
            << "The password must be at least 6 characters and include an uppercase letter, a "
               "lowercase letter, a digit and a special character";
        // 8 characters against 9: passwords are compared untrimmed.
        QTest::newRow("the repeat without the trailing blank")
            << en << with([](auto& f) { f.repeatPassword = "Secret1!"; })
            << int(Field::repeatPassword) << "The passwords do not match";
    }
    void aBrokenRuleMarksItsFieldAndSendsNothing()
    {
        QFETCH(int, locale);
        QFETCH(RegistrationFields, fields);
        QFETCH(int, field);
        QFETCH(QString, text);
        ServiceDouble service;
        const AppLocale shown = static_cast<AppLocale>(locale);
        setCurrentTexts(appTextsFor(shown));
        RegistrationPage page(service, shown);
        QVERIFY(page.active);
        page.fill(fields);
        page.pressEnterOnTheButton();
        // The rules are checked within the key press, so the form is already idle here without any
        // wait.
        QVERIFY(!page.form->isBusy());
        QCOMPARE(page.form->shownError(), text);
        const auto wrong = static_cast<Field>(field);
        QCOMPARE(QApplication::focusWidget(), page.edit(wrong));
        // Walks the fields by enumerator value from 0 to repeatPassword, so it relies on those
        // values being contiguous. Exactly one field may be marked, even where two rules are
        // broken.
        for (int each = 0; each <= int(Field::repeatPassword); ++each)
            QCOMPARE(page.form->field(static_cast<Field>(each))->isFlagged(), each == field);
        QTest::qWait(50);
        QVERIFY(service.requestsTo(kEngineerRegisterPath).isEmpty());

        // End drops any selection, so the "x" is appended and does not replace the text.
        QTest::keyClick(page.edit(wrong), Qt::Key_End);
        QTest::keyClicks(page.edit(wrong), "x");
        QVERIFY(!page.form->field(wrong)->isFlagged());
        // The message stays until the next attempt replaces it.
        QCOMPARE(page.form->shownError(), text);
    }

    void tabWalksEveryControlAndTheToggleShowsBothPasswords()
    {
        ServiceDouble service;
        RegistrationPage page(service);
        QVERIFY(page.active);
        RegistrationForm* form = page.form;
        // The expected Tab order. The toggle sits between the two password boxes, and the language
        // chip comes last although it belongs to the top bar. A new focusable control has to be
        // added here at its place.
        const QList<QWidget*> stops{page.edit(Field::firstName),
                                    page.edit(Field::lastName),
                                    page.edit(Field::email),
                                    page.edit(Field::phone),
                                    page.edit(Field::iin),
                                    page.edit(Field::password),
                                    form->passwordToggle(),
                                    page.edit(Field::repeatPassword),
                                    form->signUpButton(),
                                    form->signInLink(),
                                    page.screen->topBar()->languageChip()};
        // The first pass expects the first name to hold the focus as soon as the page is shown.
        // The index in the message tells which stop failed, and the Tab sent from the last stop
        // must wrap round to the first.
        for (int i = 0; i < stops.size(); ++i) {
            QVERIFY2(QApplication::focusWidget() == stops[i], qPrintable(QString::number(i)));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), stops.first());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), stops.last());

        QCOMPARE(page.edit(Field::password)->echoMode(), QLineEdit::Password);
        QCOMPARE(page.edit(Field::repeatPassword)->echoMode(), QLineEdit::Password);
        QCOMPARE(form->passwordToggle()->iconName(), QString("eye"));
        QCOMPARE(form->passwordToggle()->toolTip(), QString("Show password"));
        form->passwordToggle()->setFocus(Qt::TabFocusReason);
        // Space activates a focused button on release; keyClick sends both press and release. One
        // toggle switches both boxes together.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(page.edit(Field::password)->echoMode(), QLineEdit::Normal);
        QCOMPARE(page.edit(Field::repeatPassword)->echoMode(), QLineEdit::Normal);
        QCOMPARE(form->passwordToggle()->iconName(), QString("eyeClosed"));
        QCOMPARE(form->passwordToggle()->toolTip(), QString("Hide password"));

        // The link discards the form and leads to sign-in.
        form->signInLink()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Read without waiting, so the link has to change the route while handling the key.
        QCOMPARE(page.router().state().location.path, routes::signIn);
    }
};

ZT_WIDGET_TEST_MAIN(RegistrationFormTest)
#include "RegistrationFormTest.moc"
