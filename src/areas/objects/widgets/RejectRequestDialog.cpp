/*
 * Builds the dialog that asks for a reason and hands it back through a future. Every change of the
 * field runs reasonEdited, which holds the text to the limit, stores it in m_kept and switches the
 * reject button; submit then answers from m_kept. showRejectRequestDialog is the way in: it makes
 * the dialog, takes its future and opens it.
 */
#include "areas/objects/widgets/RejectRequestDialog.h"

#include "areas/objects/texts/MonitoringRequestTexts.h"
#include "areas/objects/widgets/info/ObjectInfoTextField.h"
#include "base/Palette.h"
#include "base/TextLimit.h"
#include "base/TextRoom.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

namespace zt {

std::optional<QString> rejectionReason(const QString& typed)
{
    // Only the ends are trimmed; line breaks inside the reason stay.
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

RejectRequestDialog::RejectRequestDialog(QWidget* host, const MonitoringRequest& request)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = kWidth, .sideMargin = 16, .verticalMargin = 12}, std::nullopt)
{
    setObjectName(QStringLiteral("rejectRequestDialog"));
    static_cast<Surface*>(card())->setRadius(16);
    auto* column = new QVBoxLayout(card());
    column->setContentsMargins(24, 22, 16, 12);
    column->setSpacing(12);
    m_title = makeLabel(MonitoringRequestTexts::rejectTooltip(), 18, QFont::Bold,
                        colourAt(palette::white), card());
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    m_object = makeLabel(MonitoringRequestTexts::objectLine().arg(
                             cutToRoom(monitoringRequestDisplayName(request), text_room::line)),
                         14, QFont::Normal, colourAt(palette::secondaryText), card());
    m_object->setWordWrap(true);
    column->addWidget(m_object);
    m_reason = new ObjectInfoTextField(MonitoringRequestTexts::reasonLabel(), QString(), QString(),
                                       kReasonLines, card());
    m_reason->setFill(colourAt(palette::cardSurface));
    m_reason->setObjectName(QStringLiteral("rejectReason"));
    m_reason->setOnChange([this] { reasonEdited(); });
    column->addWidget(m_reason);
    m_guidance = makeLabel(MonitoringRequestTexts::reasonGuidance(), 12, QFont::Normal,
                           colourAt(palette::secondaryText), card());
    m_guidance->setWordWrap(true);
    column->addWidget(m_guidance);

    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addStretch(1);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), colourAt(palette::secondaryText), [this] { choose(std::nullopt); },
        card());
    row->addWidget(m_cancel);
    m_reject = new DialogActionButton(
        MonitoringRequestTexts::reject(), colourAt(palette::white), [this] { submit(); }, card());
    m_reject->setObjectName(QStringLiteral("rejectRequestConfirm"));
    row->addWidget(m_reject);
    column->addLayout(row);
    setDefaultButton(m_cancel);
    // Called once by hand so that the button starts out disabled and pale over the empty field. It
    // uses m_reject, so it has to follow the making of the button.
    reasonEdited();
}

QPlainTextEdit* RejectRequestDialog::reasonField() const
{
    // Relies on the field being built on a QPlainTextEdit, as the cast does not check it.
    return static_cast<QPlainTextEdit*>(m_reason->input());
}

void RejectRequestDialog::open()
{
    present();
    // Set after present(), so that the field is the last to take the focus.
    reasonField()->setFocus(Qt::PopupFocusReason);
}

void RejectRequestDialog::reasonEdited()
{
    // The setText below can report a change of its own; the flag keeps that from being handled as
    // another edit.
    if (m_limiting)
        return;
    const QString typed = m_reason->text();
    qsizetype cursor = 0;
    // Takes the last accepted text beside the new one, so m_kept must always hold what the field
    // held after the previous edit. The limit counts blanks at the ends too, since trimming comes
    // only with the answer.
    const QString kept = text_limit::limitEdit(m_kept, typed, kReasonLimit, &cursor);
    m_kept = kept;
    if (kept != typed) {
        // What went over the limit is taken back, whole characters only.
        m_limiting = true;
        m_reason->setText(kept);
        // Replacing the whole text loses the place of the cursor. textCursor() returns a copy, so
        // the moved cursor has to be set back.
        QTextCursor at = reasonField()->textCursor();
        at.setPosition(int(cursor));
        reasonField()->setTextCursor(at);
        m_limiting = false;
    }
    // The same test as in submit, so button and answer agree: three blanks keep it disabled, while
    // " late " enables it and answers "late".
    const bool can = rejectionReason(kept).has_value();
    m_reject->setEnabled(can);
    m_reject->setPressable(can);
    m_reject->setFill(colourAt(palette::accentRed, can ? 1.0 : 0.4));
    // The edit may have changed the height of the field, so the dialog is fitted again.
    fitToHost();
}

void RejectRequestDialog::submit()
{
    // submit is public and can be called without the button, so the blank case is tested here
    // again.
    if (std::optional<QString> reason = rejectionReason(m_kept))
        choose(std::move(reason));
}

QFuture<std::optional<QString>> showRejectRequestDialog(QWidget* context,
                                                        const MonitoringRequest& request)
{
    QWidget* host = context ? context->window() : nullptr;
    // A ready future without a reason looks to the caller like a cancelled dialog, so there is no
    // extra case to handle.
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<QString>());
    auto* dialog = new RejectRequestDialog(host, request);
    // Taken before opening, so the dialog pointer is not needed once open() has returned.
    QFuture<std::optional<QString>> answer = dialog->answer();
    dialog->open();
    return answer;
}

} // namespace zt
