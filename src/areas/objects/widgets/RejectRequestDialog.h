#pragma once

#include "areas/objects/MonitoringRequest.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QFuture>

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace zt {

class DialogActionButton;
class ObjectInfoTextField;

// The reason a typed text gives: the text trimmed, none while only blanks are typed.
std::optional<QString> rejectionReason(const QString& typed);

// Asks why a request is rejected: the object's name in grey, the reason in a field of up to
// three lines and at most kReasonLimit characters (a longer paste is cut there) with the focus
// in it, the line that the applicant will see it. "Reject" is pressable only while the reason
// is more than blanks and answers it trimmed; "Cancel", Escape and a click beside it answer
// nothing.
class RejectRequestDialog : public OverlayQuestion<std::optional<QString>>
{
public:
    static constexpr int kWidth = 420;
    static constexpr qsizetype kReasonLimit = 1000;
    static constexpr int kReasonLines = 3;

    RejectRequestDialog(QWidget* host, const MonitoringRequest& request);

    void open();

    QLabel* titleLabel() const { return m_title; }
    QLabel* objectLabel() const { return m_object; }
    QLabel* guidanceLabel() const { return m_guidance; }
    QPlainTextEdit* reasonField() const;
    DialogActionButton* cancelButton() const { return m_cancel; }
    DialogActionButton* rejectButton() const { return m_reject; }
    // Hands the reason back, unless it is blank.
    void submit();

private:
    void reasonEdited();

    QLabel* m_title;
    QLabel* m_object;
    ObjectInfoTextField* m_reason;
    QLabel* m_guidance;
    DialogActionButton* m_cancel;
    DialogActionButton* m_reject;
    QString m_kept;
    bool m_limiting = false;
};

// Opens the dialog over the context's window; answers the trimmed reason, or nothing when it is
// closed without one or there is no window.
QFuture<std::optional<QString>> showRejectRequestDialog(QWidget* context,
                                                        const MonitoringRequest& request);

} // namespace zt
