/*
 * Asks for the code of the second sign-in step in a modal dialog and reports the outcome as a
 * future. showTwoFactorDialog() makes the dialog, ties both its finish and its destruction to one
 * promise and opens it without blocking. submitTwoFactorCode() sends the code with the token and
 * the remember choice given at construction; a failure is shown and can be tried again, a success
 * closes the dialog as accepted. m_busy and m_error are the state behind render(), and while
 * m_busy is set neither a second send nor reject() gets through.
 */
#include "areas/auth/widgets/TwoFactorDialog.h"

#include "api/session/AuthNotifier.h"
#include "api/session/SignInErrors.h"
#include "app/async/Futures.h"
#include "areas/auth/widgets/AuthTextField.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "l10n/texts/AuthTexts.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <memory>

namespace zt {

namespace {

QPushButton* dialogButton(const QString& label, bool filled, QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    // A dialog presses its default button on Enter; here Enter belongs to the code field.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(40);
    const QString accent = colourAt(accentColour()).name();
    // arg() with several strings fills the places by number, not by where they stand: %5, the text
    // colour, comes early in the filled style but is the fifth argument. HexArgb keeps the alpha
    // that plain name() would drop.
    const QString style =
        filled ? QStringLiteral("QPushButton { background: %1; color: %5; border: none;"
                                " border-radius: 8px; padding: 0 20px; font-size: 14px;"
                                " font-weight: 600; }"
                                " QPushButton:hover { background: %2; }"
                                " QPushButton:disabled { background: %3; color: %4; }")
                     .arg(accent, colourAt(accentColour()).lighter(125).name(),
                          withOpacity(colourAt(accentColour()), 0.5).name(QColor::HexArgb),
                          colourAt(palette::white, 0.6).name(QColor::HexArgb),
                          colourAt(palette::white).name())
               : QStringLiteral("QPushButton { background: transparent; color: %1;"
                                " border: 1px solid %2; border-radius: 8px; padding: 0 18px;"
                                " font-size: 14px; font-weight: 500; }"
                                " QPushButton:hover { background: %3; }"
                                " QPushButton:disabled { color: %4; }")
                     .arg(colourAt(palette::white).name(), colourAt(palette::border).name(),
                          colourAt(palette::white, 0.06).name(QColor::HexArgb),
                          colourAt(palette::mutedText).name());
    button->setStyleSheet(style);
    return button;
}

} // namespace

TwoFactorDialog::TwoFactorDialog(ProviderScope& scope, QString mfaToken, bool rememberMe,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_scope(scope),
      m_mfaToken(std::move(mfaToken)), m_rememberMe(rememberMe)
{
    setModal(true);
    // The console's font and colours reach a window only when asked to.
    setAttribute(Qt::WA_WindowPropagation);
    // The window paints no background of its own; paintEvent() draws a rounded card, and the
    // corners outside its curve show what is behind.
    setAttribute(Qt::WA_TranslucentBackground);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 28, 28, 24);
    column->setSpacing(0);
    // Ties the dialog's size to the layout. When render() shows or hides the error line the dialog
    // changes its height by itself, which leads to resizeEvent() and a new centring.
    column->setSizeConstraint(QLayout::SetFixedSize);

    QLabel* title =
        makeLabel(AuthTexts::loginConfirmation(), 20, 700, colourAt(palette::white), this);
    title->setWordWrap(true);
    column->addWidget(title);
    column->addSpacing(8);
    QLabel* line = makeLabel(AuthTexts::enterAuthenticatorCode(), 14, 400,
                             colourAt(palette::secondaryText), this);
    line->setWordWrap(true);
    column->addWidget(line);
    column->addSpacing(24);

    column->addWidget(
        makeLabel(AuthTexts::codeLabel(), 11, 700, colourAt(palette::secondaryText), this, 1.5));
    column->addSpacing(8);
    auto* box = new Surface(this);
    box->setFill(colourAt(palette::pageBackground, 0.6));
    box->setBorder(colourAt(palette::border), 1);
    box->setRadius(10);
    box->setFixedHeight(60);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(12, 0, 12, 0);
    m_code = new QLineEdit(box);
    m_code->setFrame(false);
    m_code->setStyleSheet(bareLineEditStyle());
    m_code->setAlignment(Qt::AlignCenter);
    m_code->setMaxLength(kCodeLength);
    // The pattern accepts each length from none up to kCodeLength. QLineEdit sends returnPressed
    // only for acceptable text, so Enter in an empty field still reaches submitTwoFactorCode() and
    // brings up its message.
    m_code->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kCodeLength)), m_code));
    m_code->setInputMethodHints(Qt::ImhDigitsOnly);
    // Starts from the edit's own font, so the family stays and only size, weight and spacing
    // change.
    QFont codeFont = m_code->font();
    codeFont.setPixelSize(28);
    codeFont.setWeight(QFont::DemiBold);
    codeFont.setLetterSpacing(QFont::AbsoluteSpacing, 10);
    m_code->setFont(codeFont);
    // The spacing follows every digit, the last one too: as much on the left keeps the code
    // in the middle.
    m_code->setTextMargins(10, 0, 0, 0);
    connect(m_code, &QLineEdit::returnPressed, this, [this] { submitTwoFactorCode(); });
    boxRow->addWidget(m_code);
    column->addWidget(box);

    m_errorLabel = makeLabel(QString(), 13, 500, colourAt(palette::accentRed), this);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setContentsMargins(0, 10, 0, 0);
    m_errorLabel->hide();
    column->addWidget(m_errorLabel);
    column->addSpacing(24);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    m_cancel = dialogButton(CommonTexts::cancel(), false, this);
    // Goes through the overridden reject(), so Cancel obeys the same busy check as Escape.
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    buttons->addWidget(m_cancel);
    m_confirm = dialogButton(CommonTexts::confirm(), true, this);
    connect(m_confirm, &QPushButton::clicked, this, [this] { submitTwoFactorCode(); });
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);

    // The layout is fixed-size: its width is the dialog's, less the margins.
    title->setFixedWidth(kWidth - 56);
    // The 56 is the left and right margin of the column, 28 each; a change of those margins has to
    // be followed here. With a fixed width a long text wraps and adds height, not width.
    line->setFixedWidth(kWidth - 56);
    box->setFixedWidth(kWidth - 56);
    m_errorLabel->setFixedWidth(kWidth - 56);
    render();
}

void TwoFactorDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // resizeEvent() centres only a visible dialog, so a size settled before the show has not
    // placed it yet.
    centreOnHost();
    m_code->setFocus(Qt::OtherFocusReason);
}

void TwoFactorDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The error line grows the dialog; a window manager (or none, under a bare X server) would
    // otherwise keep its corner where it was or put it at the screen's origin.
    if (isVisible())
        centreOnHost();
}

// Puts the dialog in the middle of the window its parent belongs to. In a host 1280 wide, a dialog
// 400 wide starts at (1280 - 400) / 2 = 440 from the host's left edge. Without a parent it stays
// where it is.
void TwoFactorDialog::centreOnHost()
{
    const QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    if (!host)
        return;
    // Placed in the host's own pixels: in a scaled tree the screen's pixels and the dialog's
    // differ.
    move(host->mapToGlobal(QPoint((host->width() - width()) / 2, (host->height() - height()) / 2)));
}

QString TwoFactorDialog::errorText() const
{
    return m_error.value_or(QString());
}

// Cancel, Escape and closing the window come through here. While a code is being checked the
// dialog has to stay, since the answer will either close it or be shown in it.
void TwoFactorDialog::reject()
{
    if (m_busy)
        return;
    QDialog::reject();
}

void TwoFactorDialog::submitTwoFactorCode()
{
    // render() disables the buttons during a call but not the code field, so Enter can still come
    // here; this keeps the same code from being sent twice.
    if (m_busy)
        return;
    const QString code = m_code->text().trimmed();
    // No call is made for an empty code, and m_busy stays false, so the user can type and send
    // right away.
    if (code.isEmpty()) {
        m_error = AuthTexts::enterCode();
        render();
        return;
    }
    m_busy = true;
    // The old message goes before the call starts, so a line shown during or after it belongs to
    // this attempt.
    m_error.reset();
    render();
    m_scope.notifier(authProvider)
        .confirmTwoFactor(code, m_mfaToken, m_rememberMe)
        .then(guarded(this, [this](QFuture<void> confirmed) {
            // The future is finished when it arrives, so this does not block; it rethrows the
            // exception of a failed call.
            try {
                confirmed.waitForFinished();
            } catch (...) {
                // The typed code and the token are both kept, so the user can correct the code and
                // send it again from the same dialog.
                m_busy = false;
                m_error = twoFactorErrorText(std::current_exception());
                render();
                return;
            }
            // Stays busy: the page behind is about to leave for the signed-in console.
            done(QDialog::Accepted);
        }));
}

void TwoFactorDialog::render()
{
    m_errorLabel->setText(m_error.value_or(QString()));
    // The label is hidden rather than left blank, because an empty line with its top margin would
    // still take room in the column.
    m_errorLabel->setVisible(m_error.has_value());
    m_cancel->setEnabled(!m_busy);
    m_confirm->setEnabled(!m_busy);
}

void TwoFactorDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset puts the one-pixel border on the middle of the pixels, so it is drawn
    // sharp and not cut at the window's edge.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    painter.fillPath(path, colourAt(palette::cardSurface));
    painter.setPen(QPen(colourAt(palette::border), 1));
    painter.drawPath(path);
}

// Returns at once, with the dialog still open. The future gives true only for an accepted dialog;
// a cancelled one, or one destroyed before it finished, gives false.
QFuture<bool> showTwoFactorDialog(QWidget* parent, ProviderScope& scope, const QString& mfaToken,
                                  bool rememberMe)
{
    // A QPromise can be moved but not copied, while settle is copied into two handlers; the shared
    // pointer lets both work on the same promise and keeps it alive as long as one of them exists.
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    auto settled = std::make_shared<bool>(false);
    auto settle = [promise, settled](bool accepted) {
        // A normal close reaches this twice, first from finished and then from destroyed, as the
        // dialog is deleted on close. The first call counts: after an accepted code settle(true)
        // gives the result, and the later settle(false) returns here.
        if (std::exchange(*settled, true))
            return;
        promise->addResult(accepted);
        promise->finish();
    };
    auto* dialog = new TwoFactorDialog(scope, mfaToken, rememberMe, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The handlers use only what they have captured and never the dialog, since destroyed is sent
    // when the TwoFactorDialog part of the object is already gone.
    QObject::connect(dialog, &QDialog::finished,
                     [settle](int result) { settle(result == QDialog::Accepted); });
    // A dialog destroyed with its parent closes without a word.
    QObject::connect(dialog, &QObject::destroyed, [settle] { settle(false); });
    // Unlike exec(), open() starts no event loop of its own, so the caller goes on and gets the
    // outcome through the future.
    dialog->open();
    return promise->future();
}

} // namespace zt
