/*
 * Builds the registration form, checks what was typed, sends it through the auth notifier and
 * shows a failure in one box. The state is m_busy, m_error and m_passwordVisible: the methods
 * change these and then call render(), which carries them over to the widgets.
 * submitRegistration() ends in fail() for a broken rule or a failed call and in finishAttempt()
 * for a success. The constructor has to create the fields, the toggle, the box, the gap and the
 * button before its last line, because render() uses them without a null check.
 */
#include "areas/auth/widgets/RegistrationForm.h"

#include "api/session/AuthNotifier.h"
#include "app/router/RouterProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/auth/AuthRoutes.h"
#include "areas/auth/RegistrationErrors.h"
#include "areas/auth/RegistrationRules.h"
#include "areas/auth/texts/RegistrationTexts.h"
#include "areas/auth/widgets/AuthErrorBox.h"
#include "areas/auth/widgets/AuthFixedTexts.h"
#include "areas/auth/widgets/AuthFormTitle.h"
#include "areas/auth/widgets/AuthLink.h"
#include "areas/auth/widgets/AuthTextField.h"
#include "areas/auth/widgets/SignInButton.h"
#include "kit/widgets/KeyboardFocus.h"
#include "l10n/texts/AuthTexts.h"

#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace {

constexpr int kFieldGap = 16;

// The place of a field in m_fields. The array has seven places, so the enumerators have to stay
// within 0 to 6.
int slot(RegistrationField which)
{
    return static_cast<int>(which);
}

} // namespace

RegistrationForm::RegistrationForm(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    using Field = RegistrationField;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AuthFormTitle(RegistrationTexts::title(),
                                        RegistrationTexts::engineerRegistration(), this));
    column->addSpacing(32);

    auto* names = new QHBoxLayout;
    names->setContentsMargins(0, 0, 0, 0);
    names->setSpacing(12);
    names->addWidget(
        addField(RegistrationTexts::firstNameLabel(), authfixed::firstNameHint, Field::firstName),
        1);
    names->addWidget(
        addField(RegistrationTexts::lastNameLabel(), authfixed::lastNameHint, Field::lastName), 1);
    column->addLayout(names);
    column->addSpacing(kFieldGap);

    // Puts the usual gap under a field. The repeated password is added without this helper,
    // because 24 pixels follow it and not 16.
    const auto addRow = [&](AuthTextField* field) {
        column->addWidget(field);
        column->addSpacing(kFieldGap);
    };
    addRow(addField(AuthTexts::loginLabel(), authfixed::emailHint, Field::email));
    addRow(addField(RegistrationTexts::phoneLabel(), authfixed::phoneHint, Field::phone));
    addRow(addField(RegistrationTexts::iinLabel(), RegistrationTexts::iinHint(), Field::iin));
    edit(Field::email)
        ->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase |
                              Qt::ImhNoPredictiveText);
    edit(Field::phone)->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    edit(Field::iin)->setInputMethodHints(Qt::ImhDigitsOnly);

    AuthTextField* password =
        addField(AuthTexts::passwordLabel(), authfixed::passwordHint, Field::password);
    AuthTextField* repeat = addField(RegistrationTexts::repeatPasswordLabel(),
                                     authfixed::passwordHint, Field::repeatPassword);
    givePasswordLook(*password->edit());
    givePasswordLook(*repeat->edit());
    // One toggle shows or hides both fields.
    m_passwordToggle = new PasswordToggle;
    // The lambda reads m_passwordVisible at the moment of the press, so the toggle still flips the
    // right way after another caller has used setPasswordVisible().
    m_passwordToggle->setOnPress([this] { setPasswordVisible(!m_passwordVisible); });
    password->addTrailing(m_passwordToggle);
    addRow(password);
    column->addWidget(repeat);
    column->addSpacing(24);

    m_errorBox = new AuthErrorBox(this);
    column->addWidget(m_errorBox);
    // The gap is a widget and not a spacing so that render() can hide it together with the box;
    // otherwise 16 empty pixels would stay above the button.
    m_errorGap = new QWidget(this);
    m_errorGap->setFixedHeight(16);
    m_errorGap->hide();
    column->addWidget(m_errorGap);

    m_button =
        new SignInButton(RegistrationTexts::signUpButton(), m_scope.read(timeSourceProvider), this);
    // Enter on the focused button sends as Space does; outside a dialog this is all it changes.
    m_button->setAutoDefault(true);
    connect(m_button, &QPushButton::clicked, this, [this] { submitRegistration(); });
    column->addWidget(m_button);
    column->addSpacing(18);

    m_signInLink = makeAuthLink(RegistrationTexts::haveAccountSignIn(), this);
    connect(m_signInLink, &QPushButton::clicked, this,
            [this] { m_scope.read(routerProvider).go(routes::signIn); });
    column->addWidget(m_signInLink, 0, Qt::AlignHCenter);

    // setTabOrder() links only widgets of one window, so this comes after the toggle has been put
    // into its field. Ten stops make nine pairs, and the toggle comes between the two passwords.
    const QList<QWidget*> stops{edit(Field::firstName),
                                edit(Field::lastName),
                                edit(Field::email),
                                edit(Field::phone),
                                edit(Field::iin),
                                edit(Field::password),
                                m_passwordToggle,
                                edit(Field::repeatPassword),
                                m_button,
                                m_signInLink};
    for (qsizetype i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
    render();
}

// Creates the field as a child of the form and enters it in m_fields; field() and edit() give
// something usable for it only from then on. The caller still has to put it into a layout.
AuthTextField* RegistrationForm::addField(const QString& caption, const QString& hint,
                                          RegistrationField which)
{
    auto* field = new AuthTextField(caption, this);
    field->edit()->setPlaceholderText(hint);
    m_fields[slot(which)] = field;
    return field;
}

void RegistrationForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // The user starts with the first name, unless a control of the page has the focus already.
    QWidget* current = window()->focusWidget();
    // The window itself can be its own focus widget, which counts as no control having the focus.
    if (!current || current == window())
        edit(RegistrationField::firstName)->setFocus(Qt::OtherFocusReason);
}

void RegistrationForm::start()
{
    render();
}

// Takes the texts as they stand, without trimming. text() gives the real characters of a password
// even while bullets are shown.
RegistrationFields RegistrationForm::fields() const
{
    using Field = RegistrationField;
    return RegistrationFields{.firstName = edit(Field::firstName)->text(),
                              .lastName = edit(Field::lastName)->text(),
                              .email = edit(Field::email)->text(),
                              .phone = edit(Field::phone)->text(),
                              .iin = edit(Field::iin)->text(),
                              .password = edit(Field::password)->text(),
                              .repeatPassword = edit(Field::repeatPassword)->text()};
}

AuthTextField* RegistrationForm::field(RegistrationField which) const
{
    return m_fields[slot(which)];
}

QLineEdit* RegistrationForm::edit(RegistrationField which) const
{
    return field(which)->edit();
}

void RegistrationForm::setPasswordVisible(bool visible)
{
    m_passwordVisible = visible;
    render();
}

QString RegistrationForm::shownError() const
{
    return m_errorBox->shownMessage();
}

void RegistrationForm::submitRegistration()
{
    // The disabled button stops clicks during a call; this stops direct calls of the public
    // method, which would send the registration twice.
    if (m_busy)
        return;
    // The marks of the last attempt go first, so that only the field of the new problem ends up
    // marked.
    for (AuthTextField* each : m_fields)
        each->setFlagged(false);
    // The same copy is checked and sent, so typing during the call cannot put unchecked text into
    // the request.
    const RegistrationFields typed = fields();
    // The rules run before m_busy is set, so this way out has nothing to undo. A problem about
    // Field::phone, for example, sends nothing, shows its message, and marks and focuses the phone
    // field.
    if (const std::optional<RegistrationProblem> problem = validateRegistration(typed)) {
        fail(problem->message, problem->field);
        return;
    }
    m_error.reset();
    m_busy = true;
    render();
    m_scope.notifier(authProvider)
        .registerEngineer(registerRequestFrom(typed))
        .then(whileShown([this](QFuture<void> done) {
            // The handler takes the future itself, so Qt runs it after a failure too. The call is
            // over by now: waitForFinished() does not block, it only rethrows what the call threw.
            try {
                done.waitForFinished();
            } catch (...) {
                // Cleared before fail(), whose render() then enables the button again; a disabled
                // button could not take the focus fail() may give it.
                m_busy = false;
                fail(registrationErrorText(std::current_exception()), std::nullopt);
                return;
            }
            finishAttempt();
        }));
}

// Shows the message first, then moves the keys. With a field, that field is marked and focused;
// without one, the focus moves only if it sits on the sign-in link, so a user who went back to a
// field stays there. A hidden form gets the message and the mark but does not ask for the focus.
void RegistrationForm::fail(const QString& message, std::optional<RegistrationField> about)
{
    m_error = message;
    render();
    if (about) {
        field(*about)->setFlagged(true);
        if (isVisible())
            edit(*about)->setFocus(Qt::OtherFocusReason);
    } else if (isVisible() && m_signInLink->hasFocus()) {
        // The busy button gave the focus to the link; a retry is one key away again.
        m_button->setFocus(Qt::OtherFocusReason);
    }
}

// The end of a successful call. m_error needs no reset here, since submitRegistration() emptied it
// before sending.
void RegistrationForm::finishAttempt()
{
    m_busy = false;
    render();
}

void RegistrationForm::render()
{
    using Field = RegistrationField;
    const QLineEdit::EchoMode echo = m_passwordVisible ? QLineEdit::Normal : QLineEdit::Password;
    edit(Field::password)->setEchoMode(echo);
    edit(Field::repeatPassword)->setEchoMode(echo);
    m_passwordToggle->showClear(m_passwordVisible);

    // Read before setMessage() touches the box: only a message that finds the box hidden scrolls
    // the page, one that replaces another does not. isHidden() is the box's own flag, while
    // !isVisible() would also be true whenever the form is off screen.
    const bool errorAppears = m_error && m_errorBox->isHidden();
    m_errorBox->setMessage(m_error.value_or(QString()));
    m_errorGap->setVisible(m_error.has_value());
    m_button->setBusy(m_busy);
    // The error pushes the button down; on a short window it would slip out of sight.
    if (errorAppears)
        QMetaObject::invokeMethod(
            this, [this] { bringControlsIntoView(); }, Qt::QueuedConnection);
}

// Runs from the event queue, after the code that called render() has finished, including the focus
// change in fail(). Without a scroll area among the parents there is nothing to do.
void RegistrationForm::bringControlsIntoView()
{
    QScrollArea* area = nullptr;
    for (QWidget* w = parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    if (!area)
        return;
    // Showing the box only posts a layout request. Delivered now, it gives the calls below the new
    // positions and not the old ones.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    constexpr int kRoom = 8;
    // The order is a ranking: when the window is too short for everything, the later call wins, so
    // the error box goes before the button and the focused field before both.
    area->ensureWidgetVisible(m_button, 0, kRoom);
    area->ensureWidgetVisible(m_errorBox, 0, kRoom);
    // The field that is wrong, when the message is about one, is where the user looks next.
    if (QWidget* focused = keyboardFocusIn(*this); focused && isAncestorOf(focused))
        area->ensureWidgetVisible(focused, 0, kRoom);
}

} // namespace zt
