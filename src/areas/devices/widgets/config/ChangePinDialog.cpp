/*
 * Asks for a new PIN twice and delivers it through a future. Saving by button or by Enter runs
 * save(), which lets pinProblem() judge both fields: a problem is shown on the card and the dialog
 * stays open, while a good PIN becomes the answer. pinProblem() is a free function without any
 * widgets, so the rules can be used apart from the dialog. Storing the PIN is up to the caller.
 */
#include "areas/devices/widgets/config/ChangePinDialog.h"

#include "areas/devices/texts/DeviceConfigTexts.h"
#include "areas/devices/widgets/config/DialogTextField.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

namespace change_pin_dialog {

// What a field of a PIN shows: a dot per character, nothing of the digits.
DialogTextField* makePinField(const QString& label, const QString& name, QWidget* parent)
{
    // The digits hint only guides input methods such as an on-screen keyboard. Letters can still
    // be typed or pasted, so the check in pinProblem() is needed.
    auto* field = new DialogTextField(label, QString(),
                                      {.masked = true, .keyboard = Qt::ImhDigitsOnly}, parent);
    field->setObjectName(name);
    // Far more than a PIN, so that a pasted text still fails the check instead of being cut
    // into one that passes.
    field->field()->setMaxLength(64);
    return field;
}

// An empty optional, given to the base and by Cancel, means that no PIN was chosen; it never
// stands for an empty PIN, since save() refuses that.
class ChangePinDialog : public OverlayQuestion<std::optional<QString>>
{
public:
    explicit ChangePinDialog(QWidget* host)
        : OverlayQuestion(host, colourAt(palette::dialogSurface),
                          {.maxWidth = 420, .sideMargin = 16, .verticalMargin = 12}, std::nullopt)
    {
        setObjectName(QStringLiteral("changePinDialog"));
        QWidget* card = this->card();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(24, 20, 24, 20);
        column->setSpacing(12);
        column->addWidget(makeLabel(DeviceConfigTexts::changePinTitle(), 17, QFont::DemiBold,
                                    colourAt(palette::white), card));
        m_pin = makePinField(DeviceConfigTexts::newPin(), QStringLiteral("newPinField"), card);
        m_confirmation =
            makePinField(DeviceConfigTexts::confirmPin(), QStringLiteral("confirmPinField"), card);
        column->addWidget(m_pin);
        column->addWidget(m_confirmation);
        m_error = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::accentRed), card);
        m_error->setObjectName(QStringLiteral("pinError"));
        m_error->setWordWrap(true);
        // The error line stays hidden until a save fails.
        m_error->hide();
        column->addWidget(m_error);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        m_cancel = new DialogActionButton(
            CommonTexts::cancel(), [this] { choose(std::nullopt); }, false, card);
        m_cancel->setObjectName(QStringLiteral("pinCancel"));
        m_save = new DialogActionButton(
            CommonTexts::save(), [this] { save(); }, true, card);
        m_save->setObjectName(QStringLiteral("pinSave"));
        buttons->addWidget(m_cancel, 1);
        buttons->addWidget(m_save, 1);
        column->addSpacing(4);
        column->addLayout(buttons);
        // Enter in either field saves; the field's ground would take the key otherwise.
        for (DialogTextField* field : {m_pin, m_confirmation})
            QObject::connect(field->field(), &QLineEdit::returnPressed, this, [this] { save(); });
        setDefaultButton(m_save);
        fitToHost();
    }

    void start()
    {
        present();
        // Focus is set after present() so that typing starts in the first field, although Save is
        // the default button.
        m_pin->field()->setFocus(Qt::PopupFocusReason);
    }

private:
    void save()
    {
        const QString pin = m_pin->text();
        // On a problem the future stays unanswered and both fields keep their text, so the user
        // can correct it and save again.
        if (const std::optional<QString> problem = pinProblem(pin, m_confirmation->text())) {
            m_error->setText(*problem);
            m_error->show();
            // The error line has just taken up room, so the card must be fitted again.
            fitToHost();
            return;
        }
        // The check was made on the trimmed text, so the answer is trimmed too; otherwise spaces
        // around the PIN would reach the caller.
        choose(pin.trimmed());
    }

    DialogTextField* m_pin;
    DialogTextField* m_confirmation;
    QLabel* m_error;
    DialogActionButton* m_cancel;
    DialogActionButton* m_save;
};

} // namespace change_pin_dialog

std::optional<QString> pinProblem(const QString& pin, const QString& confirmation)
{
    // The anchors make the whole text count: "1234" and "123456" pass, while "123", "1234567" and
    // "12a4" do not. Being static, the expression is built once and reused.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4,6}$"));
    const QString trimmed = pin.trimmed();
    // The format is checked before the match, so two empty fields report the format instead of
    // passing as equal, and "12" against "34" reports the format too.
    if (!digits.match(trimmed).hasMatch())
        return DeviceConfigTexts::pinFormat();
    // Both sides are compared trimmed, so "1234 " and "1234" count as equal.
    if (trimmed != confirmation.trimmed())
        return DeviceConfigTexts::pinMismatch();
    return std::nullopt;
}

QFuture<std::optional<QString>> showChangePinDialog(QWidget* context)
{
    QWidget* host = context ? context->window() : nullptr;
    // Without a window nothing is shown, and the caller gets a finished future holding the same
    // empty answer as Cancel.
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<QString>());
    auto* dialog = new change_pin_dialog::ChangePinDialog(host);
    // The future is taken before the dialog is shown, so it is in hand before the user can answer.
    QFuture<std::optional<QString>> answer = dialog->answer();
    dialog->start();
    return answer;
}

} // namespace zt
