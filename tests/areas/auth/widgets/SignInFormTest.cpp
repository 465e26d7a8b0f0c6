/*
 * Drives the sign-in form with simulated keys and clicks against a service double, then checks the
 * requests sent, the messages shown, the session and the router's location. Each test starts a
 * ServiceDouble, hands the scope it returns to a SignInPage, and works through that page's form.
 * The double is declared before the page, so it is destroyed after it. Pressing the button only
 * starts an attempt: the outcome may be read once settles() or dialogOpens() has returned true.
 * Form, router and session state share the one scope, so a change made through the notifier shows
 * in the form too.
 */
#include "areas/auth/widgets/SignInForm.h"
#include "api/session/AuthNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/auth/AuthRoutes.h"
#include "areas/auth/widgets/AuthArea.h"
#include "areas/auth/widgets/SignInButton.h"
#include "areas/auth/widgets/TwoFactorDialog.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/screen/AreaCatalogue.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/ServiceDouble.h"
#include "support/ShownAsWritten.h"
#include "support/TestMain.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtNetwork/QTcpServer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

using namespace zt;
using namespace zt::testing;

namespace {

const QString kLoginPath = QStringLiteral("account-management/login-employee");
const QString kCodePath = QStringLiteral("account-management/login/2fa");
const QString kBadCode =
    QStringLiteral("The code is invalid or has expired. Request a new code and try again.");
// An upper bound and not a delay: the waits return as soon as their condition holds, so only a
// failing test spends the full ten seconds.
constexpr int kTimeoutMs = 10000;
const QString kHome = QStringLiteral("/monitoring");

// The public pages, and one section to land on once signed in.
const AreaCatalogue& signInAreas()
{
    // Static, so the reference handed out stays valid and the tests in this process share one
    // catalogue.
    static const AreaCatalogue areas(
        {authArea(),
         {.name = QStringLiteral("landing"),
          .routes = {AreaRoute{.pattern = kHome, .area = AppArea::monitoring}}}});
    return areas;
}

// The form shown on its own over a root scope of the console that talks to the double.
class SignInPage
{
public:
    // Takes over the scope, which has to be in place before router() reads from it and the form is
    // built on it.
    explicit SignInPage(std::unique_ptr<ProviderScope> scope) : m_scope(std::move(scope))
    {
        // The router exists before any sign-in, as it does in the console.
        router();
        // Created without a parent, so no other widget deletes it and the destructor must. It is
        // shown because isVisible() on its children is false while the form itself is hidden.
        form = new SignInForm(*m_scope);
        form->resize(420, 680);
        form->show();
    }
    // The destructor body runs before the members are destroyed, so the form goes while the scope
    // it was built on still exists.
    ~SignInPage() { delete form; }

    ProviderScope& scope() { return *m_scope; }
    Router& router() { return m_scope->read(routerProvider); }
    // Reads the provider again on each call, so call it after the awaited step to see the state
    // that step left.
    const AuthState& auth() { return m_scope->read(authProvider); }

    // Clears both fields first, so a second call replaces the earlier input instead of adding to
    // it. The text goes in key by key, as a user types it, and an empty string sends no keys and
    // leaves the field empty.
    void fill(const QString& login, const QString& password)
    {
        form->loginField()->clear();
        form->passwordField()->clear();
        QTest::keyClicks(form->loginField(), login);
        QTest::keyClicks(form->passwordField(), password);
    }
    void pressSignIn() { QTest::mouseClick(form->signInButton(), Qt::LeftButton); }
    // Returns true at once if the form is not busy, so it also suits attempts refused before any
    // request is sent. An attempt still running after the timeout gives false.
    bool settles()
    {
        return QTest::qWaitFor([this] { return !form->isBusy(); }, kTimeoutMs);
    }

    // The second step while it is open.
    TwoFactorDialog* dialog() const
    {
        // Without a dialog findChild() gives null, which the cast passes on. A dialog that is
        // hidden but not yet deleted counts as closed.
        auto* dialog = dynamic_cast<TwoFactorDialog*>(form->findChild<QDialog*>());
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    bool dialogOpens()
    {
        // If the sign-in ends without a second step, this waits out the whole timeout before
        // giving false.
        return QTest::qWaitFor([this] { return dialog(); }, kTimeoutMs);
    }

    SignInForm* form;

private:
    std::unique_ptr<ProviderScope> m_scope;
};

// Gives the body of the latest request to the path. With no request it gives an empty object, so
// the caller's comparison fails on an empty value instead of last() being called on an empty list.
QJsonObject lastBody(const ServiceDouble& service, const QString& path)
{
    const auto requests = service.requestsTo(path);
    return requests.isEmpty() ? QJsonObject() : requests.last().json().toObject();
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row.
class SignInFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every test and every data row. The expected
    // messages are written in English, so the language has to be set before a form is built.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The login is typed with blanks around it and must be sent trimmed, while the password, with
    // blanks at its ends and two in the middle, must arrive exactly as typed.
    void onlyTheButtonSignsInAndTheRouterLeaves()
    {
        ServiceDouble service;
        // Works on a copy of the operator's account, which has to be added back for the double to
        // know the new password.
        auto account = *service.service().account(kOperator);
        account.password = QStringLiteral(" two  words ");
        service.service().addAccount(account);
        SignInPage page(service.start({signInAreas().routesOverride()}));
        page.fill("  " + kOperator + " ", " two  words ");
        page.form->setRememberMe(true);

        QTest::keyClick(page.form->loginField(), Qt::Key_Return);
        QTest::keyClick(page.form->passwordField(), Qt::Key_Enter);
        // Lets the event loop run, so that a request started by Return or Enter would have reached
        // the double by now. Without the wait the next check could pass merely because it came too
        // early.
        QTest::qWait(50);
        QVERIFY(service.requestsTo(kLoginPath).isEmpty());
        QVERIFY(!page.form->isBusy());

        page.pressSignIn();
        // Read straight after the click, before the test waits for the answer, since the busy
        // state is gone once the attempt settles.
        QVERIFY(page.form->isBusy());
        QVERIFY(page.form->signInButton()->showsSpinner());
        QVERIFY(!page.form->signInButton()->isEnabled());
        QVERIFY(page.form->registrationLink()->isEnabled());
        QVERIFY(page.settles());

        QVERIFY(page.auth().session);
        QVERIFY(page.auth().rememberMe);
        // The location is compared with the guard's own answer and then with the literal path, so
        // a guard and router that agreed on a wrong page would still fail.
        QCOMPARE(page.router().state().location.path,
                 signInAreas().guard().homeLocation(page.auth()));
        QCOMPARE(page.router().state().location.path, kHome);
        const QJsonObject sent = lastBody(service, kLoginPath);
        QCOMPARE(sent["username"].toString(), kOperator);
        QCOMPARE(sent["password"].toString(), QString(" two  words "));
        // Exactly one request in total: the click sent one, and the earlier key presses added
        // none, even late.
        QCOMPARE(service.requestsTo(kLoginPath).size(), 1);
        QCOMPARE(page.form->shownError(), QString());
        QVERIFY(page.form->signInButton()->isEnabled());
    }

    // Takes the dialog through its three outcomes in turn: an empty code refused without a
    // request, a wrong code refused by the service with the dialog left open, and a right code
    // that ends both the dialog and the form's attempt.
    void secondStepConfirmsTheCode()
    {
        ServiceDouble service;
        SignInPage page(service.start({signInAreas().routesOverride()}));
        page.fill(kOwner, "owner");
        page.pressSignIn();
        QVERIFY(page.dialogOpens());
        // Becomes null by itself if the dialog is destroyed. After the code is accepted the test
        // asks page.dialog() again and does not use this pointer.
        QPointer<TwoFactorDialog> dialog = page.dialog();
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->width(), TwoFactorDialog::kWidth);
        QCOMPARE(dialog->focusWidget(), dialog->codeField());
        // The form's attempt lasts as long as its second step.
        QVERIFY(page.form->isBusy());
        QVERIFY(page.form->signInButton()->showsSpinner());

        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QCOMPARE(dialog->errorText(), QString("Enter the code"));
        QVERIFY(service.requestsTo(kCodePath).isEmpty());

        // Letters never get in, nor a seventh digit.
        QTest::keyClicks(dialog->codeField(), "00a0b000 7");
        // Of the ten keys typed, the six zeros stay, "a", "b" and the blank are dropped, and the 7
        // finds the field full.
        QCOMPARE(dialog->codeField()->text(), QString("000000"));
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        // While the code is being checked both buttons are locked, so a click can neither send it
        // twice nor cancel halfway.
        QVERIFY(dialog->isBusy());
        QVERIFY(!dialog->confirmButton()->isEnabled());
        QVERIFY(!dialog->cancelButton()->isEnabled());
        // The field still carries "Enter the code" or nothing at this point, so the check is
        // repeated until the service's refusal has replaced it.
        QTRY_COMPARE_WITH_TIMEOUT(dialog->errorText(), kBadCode, kTimeoutMs);
        QVERIFY(!dialog->isBusy());
        QVERIFY(dialog->confirmButton()->isEnabled());
        QVERIFY(dialog->isVisible());
        // A refused code does not end the attempt: there is no session yet, and the form stays
        // busy behind the open dialog.
        QVERIFY(!page.auth().session);
        QVERIFY(page.form->isBusy());

        // The six zeros fill the field, so without clearing it none of the new digits would get
        // in.
        dialog->codeField()->clear();
        QTest::keyClicks(dialog->codeField(), "123456");
        // Return confirms here, unlike in the login and password fields of the form.
        QTest::keyClick(dialog->codeField(), Qt::Key_Return);
        QVERIFY(page.settles());
        QVERIFY(!page.dialog());
        QVERIFY(page.auth().session);
        QVERIFY(page.auth().session->roles.contains("ROLE_OWNER"));
        QCOMPARE(page.router().state().location.path,
                 signInAreas().guard().homeLocation(page.auth()));
        // Two codes were sent by now, and lastBody() picks the second, so the refused one does not
        // get in the way.
        QCOMPARE(lastBody(service, kCodePath)["code"].toString(), QString("123456"));
        QCOMPARE(page.form->shownError(), QString());
    }

    void leavingTheSecondStepReturnsToTheForm_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("cancel button") << false;
        QTest::newRow("escape key") << true;
    }
    // Both ways out must leave the same state: no error, no session, no code sent, and a button
    // ready for another attempt.
    void leavingTheSecondStepReturnsToTheForm()
    {
        QFETCH(bool, byEscape);
        ServiceDouble service;
        SignInPage page(service.start({signInAreas().routesOverride()}));
        page.fill(kOwner, "owner");
        page.pressSignIn();
        QVERIFY(page.dialogOpens());
        TwoFactorDialog* dialog = page.dialog();
        if (byEscape)
            QTest::keyClick(dialog->codeField(), Qt::Key_Escape);
        else
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        // The form stays busy while its second step is open, so this also waits for the dialog to
        // end.
        QVERIFY(page.settles());
        QVERIFY(!page.dialog());
        QCOMPARE(page.form->shownError(), QString());
        QVERIFY(page.form->signInButton()->isEnabled());
        QVERIFY(!page.form->signInButton()->showsSpinner());
        QVERIFY(!page.auth().session);
        QVERIFY(service.requestsTo(kCodePath).isEmpty());
    }

    // The column "where" picks the setup: "double" is the service as it stands, "disabled"
    // switches the operator's account off first, and "closed" points the console at an address
    // that refuses connections. The column "sent" tells whether the double receives a login
    // request.
    void refusedAttemptsSayWhy_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("text");
        const QString missing = "Enter your login and password";
        QTest::newRow("empty login") << ""
                                     << "operator"
                                     << "double" << false << missing;
        // Three blanks are trimmed to nothing, so this login is refused like an empty one, without
        // a request.
        QTest::newRow("login of spaces") << "   "
                                         << "operator"
                                         << "double" << false << missing;
        QTest::newRow("empty password") << kOperator << ""
                                        << "double" << false << missing;
        QTest::newRow("wrong password") << kOperator << "nope"
                                        << "double" << true << "Invalid login or password";
        QTest::newRow("disabled account")
            << kOperator << "operator"
            << "disabled" << true << "The account has been disabled by an administrator";
        // The attempt is made here, but it goes to the refusing address, so the double counts no
        // request.
        QTest::newRow("no connection")
            << kOperator << "operator"
            << "closed" << false << "No connection to the server. Check your internet connection.";
    }
    void refusedAttemptsSayWhy()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, where);
        QFETCH(bool, sent);
        QFETCH(QString, text);
        ServiceDouble service;
        std::unique_ptr<ProviderScope> scope;
        if (where == "closed") {
            scope = service.startAgainst(ServiceDouble::refusedAddress(),
                                         {signInAreas().routesOverride()});
        } else {
            if (where == "disabled") {
                // The account is changed before the console starts, so the first attempt already
                // meets the disabled one.
                auto account = *service.service().account(kOperator);
                account.disabled = true;
                service.service().addAccount(account);
            }
            scope = service.start({signInAreas().routesOverride()});
        }
        SignInPage page(std::move(scope));
        page.fill(login, password);
        page.pressSignIn();
        QVERIFY(page.settles());
        QCOMPARE(page.form->shownError(), text);
        // An attempt refused by the form itself reaches the double zero times, and one refused by
        // the service exactly once, which also rules out a silent retry.
        QCOMPARE(service.requestsTo(kLoginPath).size(), sent ? 1 : 0);
        QVERIFY(page.form->signInButton()->isEnabled());
        QVERIFY(!page.auth().session);
        QCOMPARE(page.router().state().location.path, routes::signIn);

        // Typing leaves the message up; only the next attempt replaces it.
        QTest::keyClicks(page.form->loginField(), "x");
        QCOMPARE(page.form->shownError(), text);
    }

    // Follows one message through its life: a forced sign-out puts it up, a running attempt leaves
    // it there, the attempt's own error replaces it, and a successful sign-in clears it.
    void forcedSignOutReasonStaysUntilReplaced()
    {
        ServiceDouble service;
        SignInPage page(service.start({signInAreas().routesOverride()}));
        AuthNotifier& auth = page.scope().notifier(authProvider);
        // Signs in through the notifier and not the form, so the form's own attempt plays no part
        // in the message that follows.
        QVERIFY(await(auth.signIn(kOperator, "operator", false)));
        QCOMPARE(page.form->shownError(), QString());

        const QString reason = "The session was ended by an administrator. Please sign in again.";
        QVERIFY(await(auth.forceSignOut(reason)));
        QCOMPARE(page.form->shownError(), reason);

        page.fill(kOperator, "nope");
        page.pressSignIn();
        QVERIFY(page.form->isBusy());
        // Starting an attempt does not wipe the old reason; it gives way only when the answer is
        // in.
        QCOMPARE(page.form->shownError(), reason);
        QVERIFY(page.settles());
        QCOMPARE(page.form->shownError(), QString("Invalid login or password"));

        // A form opened after the sign-out shows its reason at once; a sign-in clears it.
        page.form->hide();
        // Built on the same scope as the first form, yet it shows the sign-out reason and not the
        // first form's "Invalid login or password": the reason is shared state, while that error
        // belongs to the form that made the attempt.
        SignInForm later(page.scope());
        later.show();
        QCOMPARE(later.shownError(), reason);
        QTest::keyClicks(later.loginField(), kOperator);
        QTest::keyClicks(later.passwordField(), "operator");
        QTest::mouseClick(later.signInButton(), Qt::LeftButton);
        // page.settles() watches the first form, so this one needs a wait of its own.
        QVERIFY(QTest::qWaitFor([&] { return !later.isBusy(); }, kTimeoutMs));
        QVERIFY(page.auth().session);
        QCOMPARE(later.shownError(), QString());
    }

    // The reason comes from the service: shown as written, and as much of it as the form holds.
    void aForcedSignOutReasonIsShownAsWritten_data()
    {
        QTest::addColumn<QString>("reason");
        for (const QString& markup : hostileMarkup())
            QTest::newRow(qPrintable(markup)) << markup;
        // The phrase has 15 characters and 1048576 / 15 gives 69905 repeats, so the reason is
        // 1048575 characters long.
        QTest::newRow("a megabyte") << QString("Session ended. ").repeated((1 << 20) / 15);
    }

    void aForcedSignOutReasonIsShownAsWritten()
    {
        QFETCH(QString, reason);
        ServiceDouble service;
        SignInPage page(service.start({signInAreas().routesOverride()}));
        AuthNotifier& auth = page.scope().notifier(authProvider);
        QVERIFY(await(auth.signIn(kOperator, "operator", false)));
        // Started after the sign-in, so that only the sign-out and the painting are timed.
        QElapsedTimer timer;
        timer.start();
        QVERIFY(await(auth.forceSignOut(reason)));
        // Grabbing the form forces its layout and painting, so their cost falls inside the
        // measured time, and it yields the pixels checked at the end.
        const QImage look = page.form->grab().toImage();
        // Only something gross fails here: the whole text laid out took seconds.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed()) + " ms"));

        const QString shown = page.form->shownError();
        // The expected text is computed with the panel's limit instead of being written out, so
        // one check serves short markup and the megabyte alike.
        QCOMPARE(withoutBreaks(shown), cutToRoom(reason, text_room::panel));
        const QList<QLabel*> labels = page.form->findChildren<QLabel*>();
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [&](const QLabel* l) { return l->text() == shown; });
        QVERIFY(label != labels.end());
        // Under Qt's default AutoText a label guesses whether its text is rich text, so tags in
        // the reason could be rendered. PlainText makes it draw them as characters.
        QCOMPARE((*label)->textFormat(), Qt::PlainText);
        // Looks at the drawn pixels as well, since the label's format alone does not show what was
        // painted.
        QVERIFY(!showsGreen(look));
    }

    void passwordToggleFlipsTheMask()
    {
        ServiceDouble service;
        SignInPage page(service.start({signInAreas().routesOverride()}));
        QLineEdit* password = page.form->passwordField();
        QCOMPARE(password->font().family(), QString("monospace"));
        QCOMPARE(password->placeholderText(), QString("••••••••"));
        // Qt takes the mask character from the style, so the style is asked for it. 0x2022 is the
        // bullet that the placeholder also uses.
        QCOMPARE(
            password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, password),
            0x2022);
        QTest::keyClicks(password, "secret");
        // Each pass checks the state and then clicks. The third pass proves that the second click
        // masked the password again.
        for (bool visible : {false, true, false}) {
            QCOMPARE(page.form->isPasswordVisible(), visible);
            QCOMPARE(password->echoMode(), visible ? QLineEdit::Normal : QLineEdit::Password);
            // The icon and the tooltip name what a click will do, not the present state: a visible
            // password shows "eyeClosed" and "Hide password".
            QCOMPARE(page.form->passwordToggleIcon(), QString(visible ? "eyeClosed" : "eye"));
            QCOMPARE(page.form->passwordToggle()->toolTip(),
                     QString(visible ? "Hide password" : "Show password"));
            QTest::mouseClick(page.form->passwordToggle(), Qt::LeftButton);
        }
        QCOMPARE(password->text(), QString("secret"));
    }

    // The row has to work with and without protected storage; only the note about the session
    // differs.
    void stayingSignedInFlipsAnywhereOnTheRow_data()
    {
        QTest::addColumn<bool>("protectedStorage");
        QTest::newRow("with protected storage") << true;
        QTest::newRow("without protected storage") << false;
    }
    void stayingSignedInFlipsAnywhereOnTheRow()
    {
        QFETCH(bool, protectedStorage);
        ServiceDouble service;
        // Set before the console starts, so the form is built with the storage already missing.
        service.secrets().unavailable = !protectedStorage;
        SignInPage page(service.start({signInAreas().routesOverride()}));
        Surface* row = page.form->rememberRow();
        const QColor accent = QColor::fromRgba(accentColour());
        // At the far end of the row, away from the box and its label.
        const QPoint farEnd(row->width() - 4, row->height() / 2);
        // The first and third clicks land at the far right and the second near the top left
        // corner, so ticking and unticking are tried at opposite ends of the row.
        for (bool ticked : {false, true, false}) {
            QCOMPARE(page.form->remembersMe(), ticked);
            QCOMPARE(page.form->rememberTick()->isVisible(), ticked);
            QCOMPARE(page.form->rememberBox()->fill() == accent, ticked);
            QTest::mouseClick(row, Qt::LeftButton, {}, ticked ? QPoint(4, 4) : farEnd);
        }
        // The note exists only when the session cannot be remembered; otherwise the accessor gives
        // null, so the text is read only inside the branch.
        QCOMPARE(page.form->sessionNote() != nullptr, !protectedStorage);
        if (!protectedStorage) {
            QVERIFY(page.form->sessionNote()->isVisible());
            QCOMPARE(page.form->sessionNote()->text(),
                     QString("This computer has no protected storage, so the session cannot be "
                             "remembered."));
        }
    }

    // The location is read right after the click without any wait, so the link has to move the
    // router within the click itself.
    void linkLeadsToRegistration()
    {
        ServiceDouble service;
        SignInPage page(service.start({signInAreas().routesOverride()}));
        QCOMPARE(page.form->registrationLink()->text(), QString("No account? Sign up"));
        QTest::mouseClick(page.form->registrationLink(), Qt::LeftButton);
        QCOMPARE(page.router().state().location.path, routes::registration);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the class.
ZT_WIDGET_TEST_MAIN(SignInFormTest)
#include "SignInFormTest.moc"
