/*
 * Asks for an e-mail and an admin flag in a card over the caller's window and delivers the answer
 * as a future. The show function finds the window, creates the dialog, takes its future and only
 * then starts it. Enter in the field and the confirming button share one path, which reads both
 * inputs and refuses an empty e-mail, while the cancel button answers nullopt. The service call is
 * left to whoever receives the answer.
 */
#include "areas/objects/widgets/access/InviteDeviceUserDialog.h"

#include "areas/devices/texts/DeviceAccessTexts.h"
#include "base/Palette.h"
#include "base/TextForm.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/OverlayDialog.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

QString ClientInvite::toString() const
{
    return TextForm(*this).str();
}

namespace invite_device_user_dialog {

constexpr int kWidth = 400;
// Far beyond any address, so that the service rather than the field refuses a pasted text.
constexpr int kEmailMaxLength = 2000;

// The constructor only builds the card; start() has to follow to show it. Both ways out of the
// buttons end in choose(), which takes either an invite or nullopt.
class InviteDeviceUserDialog : public OverlayQuestion<std::optional<ClientInvite>>
{
public:
    explicit InviteDeviceUserDialog(QWidget* host)
        : OverlayQuestion(host, colourAt(palette::dialogSurface),
                          {.maxWidth = kWidth, .sideMargin = 16, .verticalMargin = 12},
                          std::nullopt)
    {
        setObjectName(QStringLiteral("inviteDeviceUserDialog"));
        QWidget* card = this->card();
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(24, 20, 24, 20);
        column->setSpacing(12);
        column->addWidget(makeLabel(DeviceAccessTexts::inviteTitle(), 17, QFont::DemiBold,
                                    colourAt(palette::white), card));
        m_email = new LabeledTextField(DeviceAccessTexts::userEmail(), QString(), card);
        m_email->setObjectName(QStringLiteral("inviteEmailField"));
        m_email->field()->setPlaceholderText(QStringLiteral("user@example.com"));
        m_email->field()->setMaxLength(kEmailMaxLength);
        m_email->field()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
        QObject::connect(m_email->field(), &QLineEdit::returnPressed, this, [this] { invite(); });
        column->addWidget(m_email);
        auto* adminRow = new QHBoxLayout;
        adminRow->setSpacing(10);
        m_admin = new QCheckBox(card);
        m_admin->setObjectName(QStringLiteral("inviteClientAdmin"));
        // The box has no text of its own, as its label is a separate widget, so assistive tools
        // need the name set here.
        m_admin->setAccessibleName(DeviceAccessTexts::clientAdmin());
        // Aligned to the top, the box stays level with the label when the description below it
        // wraps to more lines.
        adminRow->addWidget(m_admin, 0, Qt::AlignTop);
        auto* adminTexts = new QVBoxLayout;
        adminTexts->setSpacing(2);
        QLabel* adminLabel = makeLabel(DeviceAccessTexts::clientAdmin(), 14, QFont::Medium,
                                       colourAt(palette::white), card);
        adminLabel->setBuddy(m_admin);
        adminTexts->addWidget(adminLabel);
        QLabel* adminLine = makeLabel(DeviceAccessTexts::clientAdminLine(), 12, QFont::Normal,
                                      colourAt(palette::secondaryText), card);
        adminLine->setWordWrap(true);
        adminTexts->addWidget(adminLine);
        adminRow->addLayout(adminTexts, 1);
        column->addLayout(adminRow);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        auto* cancel = new DialogActionButton(
            CommonTexts::cancel(), [this] { choose(std::nullopt); }, false, card);
        cancel->setObjectName(QStringLiteral("inviteCancel"));
        auto* confirm = new DialogActionButton(
            DeviceAccessTexts::invite(), [this] { invite(); }, true, card);
        confirm->setObjectName(QStringLiteral("inviteConfirm"));
        buttons->addWidget(cancel, 1);
        buttons->addWidget(confirm, 1);
        column->addSpacing(4);
        column->addLayout(buttons);
        setDefaultButton(confirm);
        fitToHost();
    }

    // Focus is set after present(), so that typing goes straight into the e-mail field.
    void start()
    {
        present();
        m_email->field()->setFocus(Qt::PopupFocusReason);
    }

private:
    void invite()
    {
        const QString email = m_email->text().trimmed();
        if (email.isEmpty())
            return;
        choose(ClientInvite{.clientAdmin = m_admin->isChecked(), .email = email});
    }

    // Neither pointer has an initial value; the constructor sets both before a handler can read
    // them in invite().
    LabeledTextField* m_email;
    QCheckBox* m_admin;
};

} // namespace invite_device_user_dialog

// QWidget::window() gives the widget itself when it has no parent, so the host is null only for a
// null context. That case returns a finished future holding nullopt, and callers can attach their
// continuation in the same way.
QFuture<std::optional<ClientInvite>> showInviteDeviceUserDialog(QWidget* context)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<ClientInvite>());
    auto* dialog = new invite_device_user_dialog::InviteDeviceUserDialog(host);
    // The future is taken before the dialog is shown, so nothing here reads the dialog after
    // start().
    QFuture<std::optional<ClientInvite>> answer = dialog->answer();
    dialog->start();
    return answer;
}

} // namespace zt
