/*
 * Builds a dialog around a form object that holds the note being written. The widgets' handlers
 * write into the form and then call refresh(), which copies the form's state back to the counter,
 * switches, date and submit button and fits the card to its new size. Text takes one more step, as
 * an edit over the limit is cut and put back into the field. The draft leaves through submit();
 * the close icon answers nothing. The free function at the end creates the dialog, takes its
 * future and starts it.
 */
#include "areas/objects/widgets/notes/ObjectNoteDialog.h"

#include "app/time/Clock.h"
#include "areas/objects/NoteSubtitle.h"
#include "areas/objects/texts/ObjectNotesTexts.h"
#include "areas/objects/widgets/info/ObjectInfoTextField.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/SettingsDivider.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/components/WholeBodyScroll.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtGui/QTextCursor>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>

namespace zt {

namespace note_dialog {

constexpr int kDialogWidth = 620;
// Strength of the accent fill on the submit button while the form can't be submitted.
constexpr qreal kDisabledOpacity = 0.35;

Surface* card(QWidget* parent)
{
    auto* card = new Surface(parent);
    card->setFill(colourAt(palette::cardSurface));
    card->setRadius(12);
    return card;
}

// A label taking the free width beside a switch in the accent colour.
ToggleSwitch* addSwitchRow(QVBoxLayout* column, const QString& label, bool on, QWidget* parent)
{
    // The row is made without a parent; addLayout() below hands it to the column, which owns it
    // from then on.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(16, 8, 16, 8);
    QLabel* text = makeLabel(label, 15, QFont::Normal, colourAt(palette::white), parent);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    auto* toggle = new ToggleSwitch(on, colourAt(accentColour()), 1.0, parent);
    // The caption is a separate label, so the switch needs the same words itself for a screen
    // reader to name it.
    toggle->setAccessibleName(label);
    row->addWidget(toggle);
    column->addLayout(row);
    return toggle;
}

} // namespace note_dialog

using namespace note_dialog;

ObjectNoteDialog::ObjectNoteDialog(QWidget* host, const std::optional<ObjectNote>& note,
                                   DateTimePickers& pickers, const Clock& clock)
    : OverlayQuestion(host, colourAt(palette::dialogSurface),
                      {.maxWidth = kDialogWidth, .sideMargin = 16, .verticalMargin = 12},
                      std::nullopt),
      m_form(note, clock.now()), m_pickers(pickers), m_clock(clock)
{
    setObjectName(QStringLiteral("objectNoteDialog"));
    // The card that the base class provides. Inside the class this name hides the free function
    // card(), which is why the validity card below is made with note_dialog:: in front.
    QWidget* body = this->card();
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(20, 14, 20, 16);
    column->setSpacing(0);

    // The title centred over the whole width, the close icon at the right end.
    auto* header = new QHBoxLayout;
    // Blank space on the left as a counterweight to the close icon on the right; without it the
    // title would be centred only in what the icon leaves free and sit too far left.
    header->addSpacing(34);
    m_title = makeLabel(note ? ObjectNotesTexts::editNote() : ObjectNotesTexts::addNote(), 17,
                        QFont::DemiBold, colourAt(palette::white), body);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    header->addWidget(m_title, 1);
    m_close = new TooltipIconButton(
        AppIconData{QStringLiteral("closeCircle")}, CommonTexts::close(),
        [this] { choose(std::nullopt); }, body);
    m_close->setObjectName(QStringLiteral("noteDialogClose"));
    m_close->setIconSize(24);
    m_close->setKeyboardFocusRing(colourAt(palette::white));
    header->addWidget(m_close);
    column->addLayout(header);
    column->addSpacing(12);

    // The text and the validity scroll where a short window cuts them; the title and the
    // button stay in sight.
    auto* middle = new QWidget;
    auto* middleColumn = new QVBoxLayout(middle);
    middleColumn->setContentsMargins(0, 0, 0, 0);
    middleColumn->setSpacing(0);
    m_text = new ObjectInfoTextField(ObjectNotesTexts::noteTextCaption(), m_form.text(),
                                     ObjectNotesTexts::textHint(), 6, middle);
    textField()->verticalScrollBar()->setStyleSheet(darkScrollBarStyle());
    m_text->setFill(colourAt(palette::cardSurface));
    m_text->setRadius(12);
    m_text->setOnChange([this] { textEdited(); });
    middleColumn->addWidget(m_text);
    // Created empty, like the date label below; refresh() gives both their text.
    m_counter = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), middle);
    m_counter->setObjectName(QStringLiteral("noteTextCounter"));
    m_counter->setAlignment(Qt::AlignRight);
    m_counter->setContentsMargins(0, 4, 4, 0);
    middleColumn->addWidget(m_counter);
    middleColumn->addSpacing(16);

    Surface* validity = note_dialog::card(middle);
    auto* validityColumn = new QVBoxLayout(validity);
    validityColumn->setContentsMargins(0, 4, 0, 4);
    validityColumn->setSpacing(0);
    m_validity = addSwitchRow(validityColumn, ObjectNotesTexts::validityCaption(),
                              m_form.hasValidity(), validity);
    m_validity->setObjectName(QStringLiteral("noteValiditySwitch"));
    m_validity->setOnToggled([this](bool on) {
        m_form.setHasValidity(on);
        refresh();
    });
    // The dividers, the date and the second switch share this one parent, so that refresh() shows
    // or hides them together with a single call.
    m_validityRows = new QWidget(validity);
    auto* rows = new QVBoxLayout(m_validityRows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(new SettingsDivider(m_validityRows));
    m_dateRow = new Surface(m_validityRows);
    m_dateRow->setObjectName(QStringLiteral("noteDateRow"));
    m_dateRow->setHoverOverlay(colourAt(palette::white, 0.04));
    m_dateRow->setKeyboardFocusRing(colourAt(palette::white));
    m_dateRow->setAccessibleName(ObjectNotesTexts::dateCaption());
    m_dateRow->setOnPress([this] { pickValidUntil(); });
    auto* dateLine = new QHBoxLayout(m_dateRow);
    dateLine->setContentsMargins(16, 8, 16, 8);
    auto* dateTexts = new QVBoxLayout;
    dateTexts->setSpacing(2);
    dateTexts->addWidget(makeLabel(ObjectNotesTexts::dateCaption(), 13, QFont::Normal,
                                   colourAt(palette::secondaryText), m_dateRow));
    m_date = makeLabel(QString(), 15, QFont::Normal, colourAt(palette::white), m_dateRow);
    dateTexts->addWidget(m_date);
    dateLine->addLayout(dateTexts, 1);
    dateLine->addWidget(
        makeIcon(QStringLiteral("altArrowRight"), 20, colourAt(palette::secondaryText), m_dateRow));
    rows->addWidget(m_dateRow);
    rows->addWidget(new SettingsDivider(m_validityRows));
    auto* autoDeleteColumn = new QVBoxLayout;
    autoDeleteColumn->setContentsMargins(0, 0, 0, 0);
    m_autoDelete = addSwitchRow(autoDeleteColumn, ObjectNotesTexts::deleteAutomatically(),
                                m_form.autoDelete(), m_validityRows);
    m_autoDelete->setObjectName(QStringLiteral("noteAutoDeleteSwitch"));
    m_autoDelete->setOnToggled([this](bool on) {
        m_form.setAutoDelete(on);
        refresh();
    });
    rows->addLayout(autoDeleteColumn);
    validityColumn->addWidget(m_validityRows);
    middleColumn->addWidget(validity);
    m_scroll = new WholeBodyScroll(middle, body);
    column->addWidget(m_scroll, 1);
    column->addSpacing(24);

    m_submit = new DialogActionButton(
        note ? CommonTexts::save() : CommonTexts::add(), [this] { submit(); }, true, body);
    m_submit->setObjectName(QStringLiteral("noteDialogSubmit"));
    column->addWidget(m_submit);
    // Must stay last: refresh() touches the counter, both switches, the date, the scroll area and
    // the submit button, and the pointers to them have no value until the lines above have run.
    refresh();
}

// Shows the dialog first, then gives the text field the focus and puts the cursor behind the
// existing text, so that typing continues a note being changed instead of going in front of it.
void ObjectNoteDialog::start()
{
    present();
    textField()->setFocus(Qt::PopupFocusReason);
    textField()->moveCursor(QTextCursor::End);
}

QPlainTextEdit* ObjectNoteDialog::textField() const
{
    // The cast isn't checked at run time. It holds only as long as the field made in the
    // constructor uses a QPlainTextEdit as its input.
    return static_cast<QPlainTextEdit*>(m_text->input());
}

QString ObjectNoteDialog::titleText() const
{
    return m_title->text();
}

QString ObjectNoteDialog::counterText() const
{
    return m_counter->text();
}

QString ObjectNoteDialog::dateText() const
{
    return m_date->text();
}

// Takes an edit from the field into the form. The form still holds the text accepted last, and
// limitEdit() gets both that and the typed text to decide what is kept. With 2048 characters in
// the form and one more typed, the kept text differs from the typed one, so the field is written
// again and the counter stays at the limit.
void ObjectNoteDialog::textEdited()
{
    // True only while the code below puts the kept text into the field. A change reported by that
    // write is ignored, because the form already holds this very text.
    if (m_limiting)
        return;
    const QString typed = m_text->text();
    qsizetype cursor = 0;
    const QString kept = ObjectNoteForm::limitEdit(m_form.text(), typed, &cursor);
    m_form.setText(kept);
    if (kept != typed) {
        // Input stops at the limit: what went over it is taken back, whole characters only.
        m_limiting = true;
        m_text->setText(kept);
        // Replacing the whole text loses the place of the cursor, so it is set again to the
        // position that limitEdit() gave back.
        QTextCursor at = textField()->textCursor();
        at.setPosition(int(cursor));
        textField()->setTextCursor(at);
        m_limiting = false;
    }
    refresh();
}

// Copies the form into the widgets, never the other way round, so it can be called after any
// change to the form.
void ObjectNoteDialog::refresh()
{
    m_counter->setText(QStringLiteral("%1 / %2")
                           .arg(ObjectNoteForm::characterCount(m_form.text()))
                           .arg(ObjectNoteForm::kTextLimit));
    m_validity->setChecked(m_form.hasValidity());
    m_autoDelete->setChecked(m_form.autoDelete());
    m_date->setText(formatDateDdMmYyyy(m_form.validUntil()));
    // Comes before the sizes are taken below: hidden rows need no room in the layout, and the card
    // shrinks or grows by them.
    m_validityRows->setVisible(m_form.hasValidity());
    const bool can = m_form.canSubmit();
    m_submit->setEnabled(can);
    m_submit->setPressable(can);
    m_submit->setFill(colourAt(accentColour(), can ? 1.0 : kDisabledOpacity));
    // The rows shown or hidden and the field's new height change what the card asks for.
    m_scroll->widget()->adjustSize();
    // The order matters: the content takes its new size first, then the layout learns that the
    // scroll area asks for a different one, and only then is the dialog fitted to its host.
    m_scroll->updateGeometry();
    fitToHost();
}

void ObjectNoteDialog::pickValidUntil()
{
    // Worked out from the time of this call and not from the time the dialog was opened, which may
    // lie on an earlier day.
    const ObjectNoteForm::PickDays days = m_form.pickDays(m_clock.now());
    QPointer<ObjectNoteDialog> self(this);
    m_pickers.pickDate(this, days.initial, days.first, days.last)
        .then(this, [self](const std::optional<QDate>& day) {
            // The answer comes later, when the dialog may be gone. A picker closed without a day
            // leaves the form as it was.
            if (!self || !day)
                return;
            self->m_form.pickDay(*day);
            self->refresh();
        });
}

void ObjectNoteDialog::submit()
{
    // The form is asked again although the button is disabled for a blank text, since submit() can
    // also be called directly. Without a draft the dialog stays open.
    if (std::optional<ObjectNoteDraft> draft = m_form.draft())
        choose(std::move(draft));
}

QFuture<std::optional<ObjectNoteDraft>> showObjectNoteDialog(QWidget* context,
                                                             const std::optional<ObjectNote>& note,
                                                             DateTimePickers& pickers,
                                                             const Clock& clock)
{
    // A null context and a missing window end alike, in a future that is already finished with an
    // empty answer, so callers need no separate case.
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(std::optional<ObjectNoteDraft>());
    auto* dialog = new ObjectNoteDialog(host, note, pickers, clock);
    QFuture<std::optional<ObjectNoteDraft>> answer = dialog->answer();
    dialog->start();
    return answer;
}

} // namespace zt
