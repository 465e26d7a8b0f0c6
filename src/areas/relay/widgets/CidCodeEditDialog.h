#pragma once

#include "areas/relay/codelist/CidCodeEditInput.h"
#include "areas/relay/codelist/CidCodeForm.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QPointer>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace zt {

class DialogActionButton;
class RestoreChoice;
class RowText;
class ToggleSwitch;

// The dialog in which the operator sets one event code's Contact ID rule: the event code (only
// for a custom code), the Contact ID code with a line that says whether the receiver knows it,
// event or restore, and whether the event is forwarded at all. It stores nothing: "Save"
// answers the trimmed, upper-case event code and the rule while the code is a whole number from
// 0 to 999 and the event code is not empty; "Cancel", Escape and a click beside the card answer
// nothing. The body scrolls inside the card where the window is too low for it.
class CidCodeEditDialog : public OverlayQuestion<std::optional<CidCodeEditResult>>
{
public:
    static constexpr int kContentWidth = 380;
    static constexpr int kPadding = 24;
    // Longer texts than these are no code: they are not taken in at all.
    static constexpr int kMaxEventCodeLength = 128;
    static constexpr int kMaxCidLength = 32;

    using Done = std::function<void(std::optional<CidCodeEditResult>)>;

    // Shows the dialog over the anchor's window and calls done once with its answer, after the
    // keyboard has gone back to where it was. Null, and done called with nothing at once,
    // without a window.
    static CidCodeEditDialog* open(QWidget* anchor, const CidCodeEditInput& input, Done done);

    CidCodeEditDialog(QWidget* host, const CidCodeEditInput& input);

    const CidCodeForm& form() const { return m_form; }
    RowText* titleText() const { return m_title; }
    // Null where the event code comes from the key.
    QLineEdit* eventCodeField() const { return m_eventCode; }
    QLineEdit* cidField() const { return m_cid; }
    QLabel* hintLabel() const { return m_hint; }
    RestoreChoice* restoreChoice() const { return m_restore; }
    ToggleSwitch* forwardSwitch() const { return m_forward; }
    DialogActionButton* saveButton() const { return m_save; }
    DialogActionButton* cancelButton() const { return m_cancel; }
    QScrollArea* scrollArea() const { return m_scroll; }

    void save();

private:
    void refresh();

    CidCodeForm m_form;
    RowText* m_title;
    QLineEdit* m_eventCode = nullptr;
    QLineEdit* m_cid;
    QLabel* m_hint;
    RestoreChoice* m_restore;
    ToggleSwitch* m_forward;
    DialogActionButton* m_cancel;
    DialogActionButton* m_save;
    QScrollArea* m_scroll;
};

} // namespace zt
