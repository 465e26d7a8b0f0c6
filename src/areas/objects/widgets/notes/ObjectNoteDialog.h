#pragma once

#include "areas/objects/ObjectNote.h"
#include "areas/objects/ObjectNoteDraft.h"
#include "areas/objects/ObjectNoteForm.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QFuture>

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace zt {

class Clock;
class DateTimePickers;
class DialogActionButton;
class ObjectInfoTextField;
class Surface;
class ToggleSwitch;
class TooltipIconButton;
class WholeBodyScroll;

// The dialog that writes a new note or changes one: the text (at most 2048 characters, counted
// under the field), "Valid until" with the day and "Delete automatically" below it, and "Add" or
// "Save", usable only while the text holds more than blanks. Enter starts a new line; only the
// button hands the note back. Closing it otherwise (the close icon, Escape, a click beside it)
// gives nothing.
class ObjectNoteDialog : public OverlayQuestion<std::optional<ObjectNoteDraft>>
{
public:
    // The pickers and the clock outlive the dialog.
    ObjectNoteDialog(QWidget* host, const std::optional<ObjectNote>& note, DateTimePickers& pickers,
                     const Clock& clock);

    void start();

    const ObjectNoteForm& form() const { return m_form; }
    QPlainTextEdit* textField() const;
    QString titleText() const;
    QString counterText() const;
    ToggleSwitch* validitySwitch() const { return m_validity; }
    // The rows below "Valid until", there only while it is on.
    Surface* dateRow() const { return m_dateRow; }
    QString dateText() const;
    ToggleSwitch* autoDeleteSwitch() const { return m_autoDelete; }
    DialogActionButton* submitButton() const { return m_submit; }
    TooltipIconButton* closeButton() const { return m_close; }

    // Opens the date picker on the chosen end; a picked day ends the validity at its 00:00.
    void pickValidUntil();
    // Hands the note back, unless its text is blank.
    void submit();

private:
    void textEdited();
    void refresh();

    ObjectNoteForm m_form;
    DateTimePickers& m_pickers;
    const Clock& m_clock;
    bool m_limiting = false;
    QLabel* m_title;
    ObjectInfoTextField* m_text;
    QLabel* m_counter;
    ToggleSwitch* m_validity;
    QWidget* m_validityRows;
    Surface* m_dateRow;
    QLabel* m_date;
    ToggleSwitch* m_autoDelete;
    WholeBodyScroll* m_scroll;
    DialogActionButton* m_submit;
    TooltipIconButton* m_close;
};

// Opens the dialog over the context's window, for a new note without one; answers the draft,
// or nothing when it is closed without one or there is no window.
QFuture<std::optional<ObjectNoteDraft>> showObjectNoteDialog(QWidget* context,
                                                             const std::optional<ObjectNote>& note,
                                                             DateTimePickers& pickers,
                                                             const Clock& clock);

} // namespace zt
