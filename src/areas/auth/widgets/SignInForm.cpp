/*
 * Builds the sign-in form, sends login and password to the auth notifier and opens the second step
 * when the answer is an MFA token. The state is m_busy, m_error, m_rememberMe and
 * m_passwordVisible; a change of it is followed by render(), which sets the widgets from it. From
 * start() on the form also listens to authProvider, because an error held there is shown when the
 * form has none of its own. The answer to a call leads to finishAttempt(), at once or after the
 * second step, which frees the button and, without a session, sends the keys back to a field.
 */
#include "areas/auth/widgets/SignInForm.h"

#include "api/session/AccountProviders.h"
#include "api/session/AuthNotifier.h"
#include "api/session/SignInErrors.h"
#include "app/router/RouterProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/auth/AuthRoutes.h"
#include "areas/auth/widgets/AuthErrorBox.h"
#include "areas/auth/widgets/AuthFixedTexts.h"
#include "areas/auth/widgets/AuthFormTitle.h"
#include "areas/auth/widgets/AuthLink.h"
#include "areas/auth/widgets/AuthTextField.h"
#include "areas/auth/widgets/PasswordToggle.h"
#include "areas/auth/widgets/SignInButton.h"
#include "areas/auth/widgets/TwoFactorDialog.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/AuthTexts.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

namespace zt {

SignInForm::SignInForm(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTitle());
    column->addSpacing(36);

    m_login = new AuthTextField(AuthTexts::loginLabel(), this);
    QLineEdit* login = m_login->edit();
    login->setPlaceholderText(authfixed::loginHint);
    login->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase |
                               Qt::ImhNoPredictiveText);
    column->addWidget(m_login);
    column->addSpacing(20);

    m_password = new AuthTextField(AuthTexts::passwordLabel(), this);
    QLineEdit* password = m_password->edit();
    password->setPlaceholderText(authfixed::passwordHint);
    givePasswordLook(*password);
    m_passwordToggle = new PasswordToggle;
    m_passwordToggle->setOnPress([this] { setPasswordVisible(!m_passwordVisible); });
    m_password->addTrailing(m_passwordToggle);
    column->addWidget(m_password);
    column->addSpacing(18);

    column->addWidget(buildRememberRow());
    // Keeps a place for the note that start() may add. While the slot is hidden its top margin of
    // 6 takes no room either.
    m_noteSlot = new QWidget(this);
    auto* noteColumn = new QVBoxLayout(m_noteSlot);
    noteColumn->setContentsMargins(0, 6, 0, 0);
    m_noteSlot->hide();
    column->addWidget(m_noteSlot);
    column->addSpacing(24);

    m_errorBox = new AuthErrorBox(this);
    column->addWidget(m_errorBox);
    // A plain spacing could not be hidden; render() shows this gap only together with the error
    // box.
    m_errorGap = new QWidget(this);
    m_errorGap->setFixedHeight(16);
    m_errorGap->hide();
    column->addWidget(m_errorGap);

    m_button = new SignInButton(AuthTexts::signInButton(), m_scope.read(timeSourceProvider), this);
    connect(m_button, &QPushButton::clicked, this, [this] { submitSignIn(); });
    column->addWidget(m_button);
    column->addSpacing(18);

    m_registrationLink = makeAuthLink(AuthTexts::noAccountSignUp(), this);
    connect(m_registrationLink, &QPushButton::clicked, this, [this] {
        m_scope.read(routerProvider).go(Location::make(routes::registration).toString());
    });
    column->addWidget(m_registrationLink, 0, Qt::AlignHCenter);

    // setTabOrder() puts its second widget right after its first, so these five calls have to run
    // from the top down, each going on from the widget the last one placed.
    setTabOrder(login, password);
    setTabOrder(password, m_passwordToggle);
    setTabOrder(m_passwordToggle, m_rememberRow);
    setTabOrder(m_rememberRow, m_button);
    setTabOrder(m_button, m_registrationLink);
    render();
}

QWidget* SignInForm::buildTitle()
{
    auto* title =
        new AuthFormTitle(AuthTexts::signInTitle(), AuthTexts::systemAuthorisation(), this);
    title->title()->setObjectName(QStringLiteral("signInTitle"));
    return title;
}

QWidget* SignInForm::buildRememberRow()
{
    m_rememberRow = new Surface(this);
    m_rememberRow->setRadius(6);
    auto* row = new QHBoxLayout(m_rememberRow);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(10);
    m_rememberBox = new Surface(m_rememberRow);
    m_rememberBox->setFixedSize(18, 18);
    m_rememberBox->setRadius(4);
    // Mouse presses pass through the small box to the row, so a press on the box, on the text or
    // beside it ends in the one handler set below.
    m_rememberBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* boxRow = new QHBoxLayout(m_rememberBox);
    boxRow->setContentsMargins(2, 2, 2, 2);
    m_rememberTick =
        makeIcon(QStringLiteral("checkCircle"), 14, colourAt(palette::white), m_rememberBox);
    boxRow->addWidget(m_rememberTick);
    row->addWidget(m_rememberBox);
    row->addWidget(makeLabel(AuthTexts::staySignedIn(), 13, 500, colourAt(palette::secondaryText),
                             m_rememberRow),
                   1);
    m_rememberRow->setOnPress([this] { setRememberMe(!m_rememberMe); });
    m_rememberRow->setKeyboardFocusRing(colourAt(accentColour()));
    return m_rememberRow;
}

void SignInForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // The user starts typing the login at once, unless a control of the page already has the
    // focus (the window itself holding it counts as none).
    QWidget* current = window()->focusWidget();
    if (!current || current == window())
        m_login->edit()->setFocus(Qt::OtherFocusReason);
}

// Does what has to wait until the screen starts: the note about sessions that are not remembered,
// and the link to the session state. It is written for a single run, since each run adds a note
// and a listener.
void SignInForm::start()
{
    if (!m_scope.read(tokenStorageProvider).remembersSessions()) {
        m_sessionNote = makeLabel(AuthTexts::sessionNotRemembered(), 11, 400,
                                  colourAt(palette::mutedText), m_noteSlot);
        m_sessionNote->setWordWrap(true);
        m_noteSlot->layout()->addWidget(m_sessionNote);
        m_noteSlot->show();
    }
    // The listener ignores both states it is given. render() reads the provider again, so the
    // choice between its error and the form's own message is made in one place.
    keep(m_scope.listen(authProvider, [this](const AuthState&, const AuthState&) { render(); }));
    render();
}

void SignInForm::setPasswordVisible(bool visible)
{
    m_passwordVisible = visible;
    render();
}

void SignInForm::setRememberMe(bool remember)
{
    m_rememberMe = remember;
    render();
}

QString SignInForm::shownError() const
{
    return m_errorBox->shownMessage();
}

QLineEdit* SignInForm::loginField() const
{
    return m_login->edit();
}

QLineEdit* SignInForm::passwordField() const
{
    return m_password->edit();
}

QString SignInForm::passwordToggleIcon() const
{
    return m_passwordToggle->iconName();
}

void SignInForm::submitSignIn()
{
    // Clicks cannot arrive while the button is disabled, but this method is public; a second
    // attempt must not start beside the first.
    if (m_busy)
        return;
    // Only the login is trimmed, since spaces can be part of a password. A login of two spaces
    // counts as empty here, while a password of two spaces is sent.
    const QString login = m_login->edit()->text().trimmed();
    const QString password = m_password->edit()->text();
    if (login.isEmpty() || password.isEmpty()) {
        // Nothing has been sent and m_busy is still false, so it is enough to show the message and
        // move the focus.
        m_error = AuthTexts::enterLoginAndPassword();
        render();
        focusFieldToFix();
        return;
    }
    m_error.reset();
    m_busy = true;
    render();
    // Copied now and used for both steps, so a tick changed while the call runs cannot give the
    // second step another answer than the first.
    const bool remember = m_rememberMe;
    m_scope.notifier(authProvider)
        .signIn(login, password, remember)
        .then(whileShown([this, remember](QFuture<std::optional<QString>> attempt) {
            // result() rethrows what a failed call threw. A token leaves through the return with
            // m_busy still set; an empty optional means there is no second step and falls through
            // to finishAttempt().
            try {
                if (const std::optional<QString> mfaToken = attempt.result()) {
                    // The spinner stays until the second step is over, whatever its outcome.
                    showTwoFactorDialog(this, m_scope, *mfaToken, remember)
                        .then(whileShown([this](bool) { finishAttempt(); }));
                    return;
                }
            } catch (...) {
                m_error = signInErrorText(std::current_exception());
            }
            finishAttempt();
        }));
}

void SignInForm::finishAttempt()
{
    // m_error stays as it is: the failed call has set it, otherwise submitSignIn() emptied it. A
    // cancelled second step also comes here, so the form is free again without a message of its
    // own.
    m_busy = false;
    render();
    // Signed in, the form is on its way out and the next page takes the keyboard.
    if (!m_scope.read(authProvider).session)
        focusFieldToFix();
}

void SignInForm::focusFieldToFix()
{
    // The focus is on the button, or on the link below it, which took it while the button was
    // busy; the next keys belong in a field: the login while it is blank, else the password. A
    // field the user went back to while the attempt ran keeps it.
    QLineEdit* login = m_login->edit();
    QLineEdit* password = m_password->edit();
    // Asked of the window, not of the form, so the answer is the control that has the keys
    // wherever it sits. A hidden form leaves the focus alone.
    QWidget* current = window()->focusWidget();
    if (!isVisible() || current == login || current == password)
        return;
    (login->text().trimmed().isEmpty() ? login : password)->setFocus(Qt::OtherFocusReason);
}

// Safe to repeat, since it only carries the state over to the widgets and changes no member of its
// own. The constructor calls it as well, so the widgets it uses have to exist by then.
void SignInForm::render()
{
    const QColor accent = colourAt(accentColour());
    QLineEdit* password = m_password->edit();
    password->setEchoMode(m_passwordVisible ? QLineEdit::Normal : QLineEdit::Password);
    m_passwordToggle->showClear(m_passwordVisible);

    // Ticked, fill and border share the accent. Unticked, the fill is the page's background
    // colour, and the faint white border is what outlines the box.
    m_rememberBox->setFill(m_rememberMe ? accent : colourAt(palette::pageBackground));
    m_rememberBox->setBorder(m_rememberMe ? accent : colourAt(palette::white, 0.2), 1);
    m_rememberTick->setVisible(m_rememberMe);

    // The form's own message wins; without one the reason of the last forced sign-out stays
    // up until a sign-in replaces the state that carries it.
    std::optional<QString> message = m_error;
    // The constructor's render() comes before start(), and until then the session state is left
    // out.
    if (!message && isStarted()) {
        if (const std::optional<ShownText>& reason = m_scope.read(authProvider).error)
            message = reason->text();
    }
    // A reason with an empty text counts as no error, so neither an empty box nor its gap appears.
    const bool showError = message && !message->isEmpty();
    // Has to be worked out before the box gets its message below, as it asks whether the box was
    // hidden until now. A second message in a box already shown does not move the page.
    const bool errorAppears = showError && m_errorBox->isHidden();
    // The service's own words when it gave a reason.
    m_errorBox->setMessage(showError ? *message : QString());
    m_errorGap->setVisible(showError);

    m_button->setBusy(m_busy);
    // The error pushes the button down; on a short window it would slip out of sight.
    if (errorAppears)
        QMetaObject::invokeMethod(
            this, [this] { bringControlsIntoView(); }, Qt::QueuedConnection);
}

void SignInForm::bringControlsIntoView()
{
    // Climbs from the parent to the nearest scroll area; the loop ends at the first one found or
    // at the top of the tree.
    QScrollArea* area = nullptr;
    for (QWidget* w = parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    if (!area)
        return;
    // The request posted when the box was shown may still be waiting. It is handled here so that
    // the scrolling below works with the positions after the box has pushed the button down.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Down to the last control first, then back up to the login should that have left it.
    constexpr int kRoom = 8;
    area->ensureWidgetVisible(m_registrationLink, 0, kRoom);
    area->ensureWidgetVisible(m_login, 0, kRoom);
}

} // namespace zt
