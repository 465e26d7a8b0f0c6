/*
 * Asks for one e-mail and sends it, with the role fixed at construction, through the invite
 * function it was given. send() checks the input, starts the request and waits for its future;
 * success goes to dismiss(), failure shows a toast and leaves the dialog ready for another try.
 * dismiss() also finishes the m_gone promise, which lets the opener wait on closed().
 */
#include "areas/company/widgets/teams/ResponseTeamInviteDialog.h"

#include "api/envelope/SaveErrorText.h"
#include "app/async/Futures.h"
#include "areas/company/texts/ResponseTeamsPageTexts.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Toast.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

ResponseTeamInviteDialog::ResponseTeamInviteDialog(QWidget* host, const QString& roleId,
                                                   Invite invite, TimeSource& time)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = kFieldWidth + 48, .sideMargin = 24, .verticalMargin = 24}),
      m_roleId(roleId), m_invite(std::move(invite)), m_time(time)
{
    setObjectName(QStringLiteral("responseTeamInviteDialog"));
    // Started here and finished in dismiss(). If the dialog is destroyed without dismiss(), for
    // instance together with its parent, the promise's destructor cancels the future, so a waiter
    // is not left hanging.
    m_gone.start();
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    QLabel* title = makeLabel(ResponseTeamsPageTexts::invite(), 20, QFont::DemiBold,
                              colourAt(palette::white), card);
    title->setWordWrap(true);
    column->addWidget(title);
    m_email = new LabeledTextField(ResponseTeamsPageTexts::memberEmail(), QString(), card);
    QObject::connect(m_email->field(), &QLineEdit::returnPressed, this, [this] { send(); });
    column->addWidget(m_email);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { dismiss(); }, false, card);
    m_cancel->setFixedHeight(44);
    m_send = new DialogActionButton(
        ResponseTeamsPageTexts::send(), [this] { send(); }, true, card);
    m_send->setFixedHeight(44);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_send);
    column->addLayout(buttons);
    setDefaultButton(m_send);
    fitToHost();
}

void ResponseTeamInviteDialog::open()
{
    present();
    m_email->field()->setFocus(Qt::PopupFocusReason);
}

void ResponseTeamInviteDialog::send()
{
    // Trimmed before the check, so an entry of three spaces counts as empty and nothing is sent.
    const QString email = m_email->text().trimmed();
    // The last condition matters because calling an empty std::function throws. Enter and "Send"
    // both come through here, and m_sending keeps a second press from inviting twice.
    if (m_closed || m_sending || email.isEmpty() || m_roleId.isEmpty() || !m_invite)
        return;
    m_sending = true;
    const QPointer<QWidget> host = parentWidget();
    m_invite(email, m_roleId)
        .then(guarded(this,
                      [this, host](QFuture<void> done) {
                          // Cleared first, so isSending() is false after either outcome. Unlike a
                          // save in the editor, a running invitation does not prevent closing; if
                          // the dialog was closed meanwhile, the result is dropped without a
                          // toast.
                          m_sending = false;
                          if (m_closed)
                              return;
                          try {
                              // Rethrows the error of a failed invitation; the future is already
                              // finished, so there is no wait.
                              done.waitForFinished();
                          } catch (...) {
                              showToast(host, describeSaveError(std::current_exception()), m_time);
                              return;
                          }
                          dismiss();
                      }))
        .onFailed([](const OwnerGone&) {});
}

void ResponseTeamInviteDialog::dismiss()
{
    if (m_closed)
        return;
    m_closed = true;
    hide();
    deleteLater();
    // Comes last because a continuation on closed() may run right inside finish(), and it should
    // find isClosed() true and the dialog hidden. The check at the top keeps the promise from
    // being finished twice.
    m_gone.finish();
}

} // namespace zt
