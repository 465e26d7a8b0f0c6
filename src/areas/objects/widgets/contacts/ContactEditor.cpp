/*
 * Edits a contact, new or existing, and sends it to the repository. The widgets hold the typed
 * text and m_notify holds the toggle; draft() gathers both whenever they are needed. Every change
 * of a text, the toggle or the phone rows leads to refresh(), which brings the buttons and marks
 * in line with that state. save() locks the form's buttons, sends the request, and then either
 * calls the saved callback or unlocks them and shows a toast.
 */
#include "areas/objects/widgets/contacts/ContactEditor.h"

#include "areas/objects/contacts/ObjectContactsApi.h"
#include "areas/objects/texts/ObjectContactsTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/components/TooltipIconButton.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <limits>

namespace zt {

namespace contact_editor {

// The field's name in grey and the red mark of a required field after it.
QWidget* requiredLabel(const QString& text, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addWidget(makeLabel(text, 13, QFont::Normal, colourAt(palette::secondaryText), holder));
    line->addWidget(
        makeLabel(QStringLiteral(" *"), 13, QFont::Normal, colourAt(palette::accentRed), holder));
    // Takes the spare width, so the red mark stays right behind the name.
    line->addStretch(1);
    return holder;
}

} // namespace contact_editor

// The notify toggle's mark: the accent disc with a check when on, an empty grey ring when off.
class ContactNotifyMark : public QWidget
{
public:
    static constexpr int kSize = 22;

    // The check is a child and appears with its parent, so setOn() has to run once before the mark
    // is shown in the off state. ContactEditor's constructor sees to that through refresh().
    explicit ContactNotifyMark(QWidget* parent)
        : QWidget(parent),
          m_check(makeIcon(QStringLiteral("checkCircle"), 18, colourAt(palette::white), this))
    {
        setFixedSize(kSize, kSize);
        // Centres the 18 pixel icon in the 22 pixel mark, 2 pixels from each edge.
        m_check->move((kSize - 18) / 2, (kSize - 18) / 2);
    }

    void setOn(bool on)
    {
        m_on = on;
        m_check->setVisible(on);
        // The check shows or hides by itself, but the disc or ring behind it needs a repaint.
        update();
    }
    bool isOn() const { return m_on; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The ring's 1.5 pixel pen is centred on the outline and reaches 0.75 outwards; the inset
        // of 1 keeps it from being cut off at the widget's edge.
        const QRectF disc = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (m_on) {
            painter.setPen(Qt::NoPen);
            // The accent is read at each paint, so a repaint picks up a changed one.
            painter.setBrush(colourAt(accentColour()));
        } else {
            painter.setPen(QPen(colourAt(palette::secondaryText), 1.5));
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawEllipse(disc);
    }

private:
    AppIcon* m_check;
    bool m_on = false;
};

namespace contact_editor {

// Makes the input shared by the names, the e-mail and each phone row, so that they look alike.
QLineEdit* textField(const QString& text, const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setMinimumHeight(36);
    field->setFrame(false);
    // The dark field of the card's forms; the border takes the accent while the field has the
    // keyboard.
    field->setStyleSheet(
        QStringLiteral("QLineEdit { background: #0B0E13; color: white; border: 1px solid %1; "
                       "border-radius: 8px; padding: 0 10px; font-size: 15px; } "
                       "QLineEdit:focus { border-color: %2; }")
            .arg(colourAt(palette::border).name(), colourAt(accentColour()).name()));
    // What the service sent stays as it is; a long one scrolls inside the field.
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

} // namespace contact_editor

using namespace contact_editor;

// Without a contact the editor starts from a default ObjectContact. m_isNew remembers the
// difference, because m_edited alone could not tell a new contact from an existing one with empty
// fields.
ContactEditor::ContactEditor(ObjectContactsRepository& contacts, TimeSource& time,
                             const QString& deviceId, const std::optional<ObjectContact>& contact,
                             std::function<void(const ObjectContact&)> onSaved,
                             std::function<void()> onCancel, int padding, QWidget* parent)
    : Screen(time, parent), m_contacts(contacts), m_time(time), m_deviceId(deviceId),
      m_edited(contact.value_or(ObjectContact{})), m_isNew(!contact), m_onSaved(std::move(onSaved)),
      m_onCancel(std::move(onCancel))
{
    setObjectName(QStringLiteral("contactEditor"));
    // The form is filled from a draft, the same type draft() later builds from the widgets.
    const ContactDraft draft = ContactDraft::of(m_edited);
    m_notify = draft.notifyOnIncident;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(8);
    // A new contact gets no cancel button, so m_cancel stays null and refresh() has to check it.
    if (!m_isNew) {
        auto* top = new QHBoxLayout;
        top->addStretch(1);
        m_cancel = new DialogActionButton(
            ObjectContactsTexts::cancelEditing(),
            [this] {
                // Leaving is refused while a save runs, since its result is still to arrive; an
                // empty callback is skipped.
                if (!m_saving && m_onCancel)
                    m_onCancel();
            },
            false, this);
        m_cancel->setObjectName(QStringLiteral("contactEditorCancel"));
        top->addWidget(m_cancel);
        column->addLayout(top);
    }
    column->addWidget(requiredLabel(ObjectContactsTexts::firstName(), this));
    m_firstName = textField(draft.firstName, QStringLiteral("contactFirstName"), this);
    column->addWidget(m_firstName);
    column->addWidget(requiredLabel(ObjectContactsTexts::lastName(), this));
    m_lastName = textField(draft.lastName, QStringLiteral("contactLastName"), this);
    column->addWidget(m_lastName);

    m_notifyToggle = new Surface(this);
    m_notifyToggle->setObjectName(QStringLiteral("contactNotifyToggle"));
    m_notifyToggle->setKeyboardFocusRing(colourAt(accentColour()));
    m_notifyToggle->setRadius(8);
    auto* toggleRow = new QHBoxLayout(m_notifyToggle);
    toggleRow->setContentsMargins(4, 8, 4, 8);
    toggleRow->setSpacing(12);
    m_notifyMark = new ContactNotifyMark(m_notifyToggle);
    m_notifyMark->setObjectName(QStringLiteral("contactNotifyMark"));
    toggleRow->addWidget(m_notifyMark, 0, Qt::AlignTop);
    auto* toggleTexts = new QVBoxLayout;
    toggleTexts->addWidget(makeLabel(ObjectContactsTexts::notify(), 14, QFont::Normal,
                                     colourAt(palette::white), m_notifyToggle));
    QLabel* hint =
        makeLabel(ObjectContactsTexts::notifyHintStart() + ObjectContactsTexts::notifyHintEnd(), 12,
                  QFont::Normal, colourAt(palette::secondaryText), m_notifyToggle);
    hint->setWordWrap(true);
    toggleTexts->addWidget(hint);
    toggleRow->addLayout(toggleTexts, 1);
    // The press changes m_notify, and refresh() then copies it to the mark, so the mark is not a
    // second source of the value.
    m_notifyToggle->setOnPress([this] {
        m_notify = !m_notify;
        refresh();
    });
    column->addWidget(m_notifyToggle);

    column->addWidget(requiredLabel(ObjectContactsTexts::phone(), this));
    m_phoneRows = new QVBoxLayout;
    m_phoneRows->setSpacing(6);
    column->addLayout(m_phoneRows);
    // These calls come before m_save exists, so the refresh() inside each returns early.
    for (const QString& phone : draft.phoneFields)
        addPhoneField(phone);
    // The whole width takes the press, as a row of its own under the phones.
    auto* addPhone = new Surface(this);
    addPhone->setObjectName(QStringLiteral("contactAddPhone"));
    addPhone->setFill(colourAt(palette::panelSurface));
    addPhone->setBorder(colourAt(palette::panelBorder), 1);
    addPhone->setRadius(8);
    addPhone->setHoverOverlay(colourAt(palette::white, 0.04));
    addPhone->setKeyboardFocusRing(colourAt(accentColour()));
    addPhone->setFixedHeight(36);
    // The row shows just an icon, so assistive tools need a name for it.
    addPhone->setAccessibleName(ObjectContactsTexts::phone());
    addPhone->setOnPress([this] { addPhoneField(); });
    auto* addPhoneLine = new QHBoxLayout(addPhone);
    addPhoneLine->setContentsMargins(0, 0, 0, 0);
    addPhoneLine->addWidget(
        makeIcon(QStringLiteral("addCircle"), 20, colourAt(accentColour()), addPhone), 0,
        Qt::AlignCenter);
    column->addWidget(addPhone);

    column->addWidget(makeLabel(ObjectContactsTexts::email(), 13, QFont::Normal,
                                colourAt(palette::secondaryText), this));
    m_email = textField(draft.email, QStringLiteral("contactEmail"), this);
    column->addWidget(m_email);
    m_save = new DialogActionButton(
        ObjectContactsTexts::save(), [this] { save(); }, true, this);
    m_save->setObjectName(QStringLiteral("contactSave"));
    m_saveSpinner = new SmallSpinner(time, 20, 2, colourAt(palette::black), m_save);
    m_saveSpinner->hide();
    // The spinner joins the button's own layout, next to its word; refresh() shows one of the two
    // at a time.
    m_save->layout()->addWidget(m_saveSpinner);
    m_save->layout()->setAlignment(m_saveSpinner, Qt::AlignCenter);
    column->addSpacing(8);
    column->addWidget(m_save);
    column->addStretch(1);
    // Connected after the fields got their starting texts, so filling them sets off no refresh.
    for (QLineEdit* field : {m_firstName, m_lastName, m_email})
        connect(field, &QLineEdit::textChanged, this, [this] { refresh(); });
    // The first refresh() to run in full: it sets the mark, the remove buttons and whether the
    // form can be saved.
    refresh();
}

// Takes a snapshot of the form as it stands, with the phones in row order. Empty phone fields are
// included; what to do with them is left to ContactDraft.
ContactDraft ContactEditor::draft() const
{
    ContactDraft draft;
    draft.firstName = m_firstName->text();
    draft.lastName = m_lastName->text();
    draft.notifyOnIncident = m_notify;
    for (const QLineEdit* field : m_phones)
        draft.phoneFields.append(field->text());
    draft.email = m_email->text();
    return draft;
}

// Appends a phone row holding the given text. The field, its remove button and the row widget go
// to the ends of m_phones, m_removes and m_rows, which must stay in step: one index means the same
// row in all three.
void ContactEditor::addPhoneField(const QString& text)
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    QLineEdit* field = textField(text, QStringLiteral("contactPhone"), row);
    line->addWidget(field, 1);
    // The button holds on to its field, not an index, because indexes shift when an earlier row is
    // removed.
    auto* remove = new TooltipIconButton(
        AppIconData{QStringLiteral("minusCircle")}, ObjectContactsTexts::removePhone(),
        [this, field] { removePhoneField(field); }, row);
    remove->setObjectName(QStringLiteral("contactRemovePhone"));
    // Taking a phone away is a side action beside the field, not the form's call to act.
    remove->setIconColour(colourAt(palette::secondaryText));
    // Reached with Tab like the fields, so that a phone can be taken away from the keyboard.
    remove->setKeyboardFocusRing(colourAt(accentColour()));
    line->addWidget(remove);
    connect(field, &QLineEdit::textChanged, this, [this] { refresh(); });
    m_phoneRows->addWidget(row);
    m_phones.append(field);
    m_removes.append(remove);
    m_rows.append(row);
    refresh();
}

// Takes one phone row away, found by its field. With phones at 0, 1 and 2, removing the one at 1
// moves the last to 1 in all three lists.
void ContactEditor::removePhoneField(QLineEdit* field)
{
    const qsizetype at = m_phones.indexOf(field);
    // An unknown field is ignored, and the last remaining phone field cannot be removed.
    if (at < 0 || m_phones.size() < 2)
        return;
    QWidget* row = m_rows.takeAt(at);
    m_phones.removeAt(at);
    m_removes.removeAt(at);
    // Hiding takes the row out of the layout at once. Deletion waits for the event loop, because
    // this call comes from the remove button inside that very row.
    row->hide();
    row->deleteLater();
    refresh();
}

// Derives the state of the buttons, the mark and the spinner from the fields, m_notify and
// m_saving. It can be called at any time and as often as needed, so code that changes one of these
// just calls it afterwards.
void ContactEditor::refresh()
{
    if (!m_save)
        return;
    // A single phone row shows no remove button, matching the refusal in removePhoneField();
    // adding a second row reveals the buttons on both.
    for (QWidget* remove : m_removes)
        remove->setVisible(m_removes.size() >= 2);
    m_notifyMark->setOn(m_notify);
    // Saving needs a draft that passes canSave() and no request under way.
    m_save->setEnabled(draft().canSave() && !m_saving);
    // While it saves the button shows its spinner in place of its word.
    if (auto* word = m_save->findChild<QLabel*>())
        word->setVisible(!m_saving);
    m_saveSpinner->setVisible(m_saving);
    if (m_cancel)
        m_cancel->setEnabled(!m_saving);
}

// Sends the form as a create or an update request. The draft is taken once, so the check and the
// request see the same values, whatever is typed afterwards.
void ContactEditor::save()
{
    const ContactDraft typed = draft();
    // The conditions are checked here as well as through the enabled state of the button.
    if (m_saving || !typed.canSave())
        return;
    // Set before the request goes out, so that a second press cannot send the contact twice.
    m_saving = true;
    refresh();
    // The contact being edited is passed along as the base for the typed values; for a new one
    // that is the default contact.
    const ObjectContact contact = typed.contactFor(m_edited);
    QFuture<ObjectContact> saved =
        m_isNew ? m_contacts.createObjectContact(m_deviceId, contact)
                : m_contacts.updateObjectContact(m_deviceId, m_edited.id, contact);
    // The continuation takes the future itself, not its value, so that it also runs when the
    // request failed.
    saved.then(whileShown([this](QFuture<ObjectContact> done) {
        try {
            // result() throws the stored exception again if the request failed, which leads to the
            // catch block.
            const ObjectContact stored = done.result();
            // Saving stays set: the caller replaces the editor.
            if (m_onSaved)
                m_onSaved(stored);
        } catch (...) {
            // The typed values are still in the fields, so after the unlock the user can simply
            // press save again.
            m_saving = false;
            refresh();
            showToast(this, ObjectContactsTexts::saveFailed(), m_time);
        }
    }));
}

bool ContactEditor::notifyMarkShownOn() const
{
    // Answers from the mark, not from m_notify, so it tells what is drawn.
    return m_notifyMark->isOn();
}

} // namespace zt
