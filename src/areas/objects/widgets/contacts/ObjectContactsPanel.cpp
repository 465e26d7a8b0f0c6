/*
 * Shows a device's contacts as a list beside a details pane, and runs the loading, adding, editing
 * and deleting around it. load() fetches the contacts and calls render(), which rebuilds the whole
 * body from the loading, error and contacts state. Selecting a row or switching the editor on or
 * off goes through setEditing(), which leaves the rows alone and rebuilds only the details pane.
 * After an add, a save or a delete the list is fetched again instead of being patched in place.
 */
#include "areas/objects/widgets/contacts/ObjectContactsPanel.h"

#include "areas/devices/widgets/config/ConfigDeletionConfirm.h"
#include "areas/objects/contacts/ContactSelection.h"
#include "areas/objects/contacts/ObjectContactsApi.h"
#include "areas/objects/texts/ObjectContactsTexts.h"
#include "areas/objects/widgets/contacts/AddContactDialog.h"
#include "areas/objects/widgets/contacts/ContactCard.h"
#include "areas/objects/widgets/contacts/ContactEditor.h"
#include "areas/objects/widgets/contacts/ContactListRow.h"
#include "areas/objects/widgets/contacts/ContactsScroll.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace contacts_panel {

QLabel* notice(const QString& text, const QColor& colour, QWidget* parent)
{
    QLabel* label = makeLabel(text, 14, QFont::Normal, colour, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QWidget* rowDivider(QWidget* parent)
{
    auto* line = new Surface(parent);
    line->setFill(colourAt(palette::panelBorder));
    line->setFixedHeight(1);
    return line;
}

} // namespace contacts_panel

using namespace contacts_panel;

// Sets up the default dialogs, which setDialogs() can replace, and draws the first body. Since
// m_loading starts as true, that body is the spinner; the fetch itself waits for start().
ObjectContactsPanel::ObjectContactsPanel(ObjectContactsRepository& contacts, TimeSource& time,
                                         const QString& deviceId, QWidget* parent)
    : Screen(time, parent), m_repository(contacts), m_time(time), m_deviceId(deviceId)
{
    setObjectName(QStringLiteral("objectContactsPanel"));
    m_dialogs.add = [this](QWidget* context, const QString& id) {
        return showAddContactDialog(context, m_repository, id, m_time);
    };
    m_dialogs.confirmDelete = [](QWidget* context, const ObjectContact& contact) {
        // A name of any length asks in a dialog that fits the window.
        return confirmConfigDeletion(context, ObjectContactsTexts::deleteTitle(),
                                     cutToRoom(contact.fullName(), text_room::line));
    };
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 12, 0, 0);
    render();
}

void ObjectContactsPanel::start()
{
    load();
}

// An unchanged id returns early, so setting it again neither refetches nor closes an open editor.
// For a new id, load() still offers the old selection as the wanted one, and
// contactSelectedAfterLoad() settles it against the new list.
void ObjectContactsPanel::setDeviceId(const QString& deviceId)
{
    if (deviceId == m_deviceId)
        return;
    m_deviceId = deviceId;
    load();
}

// Replaces both dialogs together. Both functions must be set, because calling an empty
// std::function throws.
void ObjectContactsPanel::setDialogs(Dialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

// Shows the spinner, fetches the contacts and draws the result. Without an id in `select` the
// current selection is the one wanted again. A failed fetch leaves the contacts, the selection and
// the editing flag as they were, and the error takes the place of both panes.
void ObjectContactsPanel::load(const std::optional<QString>& select)
{
    m_loading = true;
    m_error.reset();
    render();
    // Worked out now and copied into the callback, because `select` is a reference that may be
    // gone when the fetch ends.
    const std::optional<QString> wanted = select ? select : m_selectedId;
    // The callback takes the future, not the list, so that it also runs when the fetch failed;
    // result() then rethrows the failure into the catch below.
    m_repository.fetchObjectContacts(m_deviceId)
        .then(whileShown([this, wanted](QFuture<QList<ObjectContact>> done) {
            try {
                m_contacts = done.result();
                m_editing = false;
                // Comes after the new list is stored, since the selection is chosen from that
                // list.
                m_selectedId = contactSelectedAfterLoad(m_contacts, wanted);
            } catch (...) {
                m_error = ObjectContactsTexts::loadFailed();
            }
            m_loading = false;
            render();
        }));
}

void ObjectContactsPanel::addContact()
{
    m_dialogs.add(this, m_deviceId)
        .then(whileShown([this](const std::optional<ObjectContact>& added) {
            // A dialog that ends without a contact leaves the panel untouched; an added one is
            // selected once the reload is done.
            if (added)
                load(added->id);
        }));
}

// Asks first, then deletes and reloads. The contact is copied into the callback, because the
// answer comes later, when the caller's object may no longer exist. A failed delete leaves the
// list and the selection on screen and shows a toast.
void ObjectContactsPanel::deleteContact(const ObjectContact& contact)
{
    m_dialogs.confirmDelete(this, contact).then(whileShown([this, contact](bool yes) {
        if (!yes)
            return;
        m_repository.deleteObjectContact(m_deviceId, contact.id)
            .then(whileShown([this](QFuture<void> done) {
                try {
                    // The future has already finished here, so this does not block; it is called
                    // to rethrow a failed delete.
                    done.waitForFinished();
                    load();
                } catch (...) {
                    showToast(this, ObjectContactsTexts::deleteFailed(), m_time);
                }
            }));
    }));
}

// The id is stored before setEditing(), which works out the highlights and the details from it.
// Selecting a row while the editor is open closes the editor.
void ObjectContactsPanel::select(const QString& id)
{
    m_selectedId = id;
    setEditing(false);
}

// Changes between card and editor and brings the highlights in line: no row is highlighted while
// editing, otherwise the selected one is. During a load there are no rows and no details pane, so
// only the flag changes.
void ObjectContactsPanel::setEditing(bool editing)
{
    m_editing = editing;
    // The rows stay where they are, so that the keyboard keeps its place; only their highlight
    // and the details pane follow.
    for (ContactListRow* row : m_rows)
        row->setHighlighted(!m_editing && m_selectedId && row->contactId() == *m_selectedId);
    renderDetails();
}

// Replaces the whole body with one of three views: the spinner, the load error, or the list beside
// the details. Loading is tested first, then the error, and both return early, leaving m_details
// null.
void ObjectContactsPanel::render()
{
    if (m_body) {
        // This can run inside a callback of a widget in the old body, such as the editor's save,
        // so the body is deleted later, from the event loop. Hiding it at once keeps it from
        // sharing the column with the new body until then.
        m_body->hide();
        m_body->deleteLater();
    }
    // All these point into the old body and must not outlive it.
    m_rows.clear();
    m_card = nullptr;
    m_editor = nullptr;
    m_details = nullptr;
    m_detailsContent = nullptr;
    m_listNotice.clear();
    m_detailsNotice.clear();
    m_body = new QWidget(this);
    m_column->addWidget(m_body);
    if (m_loading) {
        auto* line = new QHBoxLayout(m_body);
        line->addWidget(new SmallSpinner(m_time, 28, 3, colourAt(accentColour()), m_body), 0,
                        Qt::AlignCenter);
        m_body->show();
        return;
    }
    if (m_error) {
        auto* line = new QHBoxLayout(m_body);
        QLabel* failed = notice(*m_error, colourAt(palette::accentRed), m_body);
        failed->setObjectName(QStringLiteral("contactsLoadFailed"));
        m_listNotice = *m_error;
        line->addWidget(failed);
        m_body->show();
        return;
    }
    auto* panes = new QHBoxLayout(m_body);
    panes->setContentsMargins(0, 0, 0, 0);
    panes->setSpacing(0);

    auto* scroll = new ContactsScroll(m_body);
    auto* listPane = new QWidget(scroll);
    auto* list = new QVBoxLayout(listPane);
    list->setContentsMargins(16, 4, 16, 16);
    list->setSpacing(12);
    if (m_contacts.isEmpty()) {
        m_listNotice = ObjectContactsTexts::noContacts();
        list->addSpacing(24);
        list->addWidget(notice(m_listNotice, colourAt(palette::secondaryText), listPane));
        list->addSpacing(24);
    } else {
        auto* rowsCard = new Surface(listPane);
        rowsCard->setFill(colourAt(palette::panelSurface));
        rowsCard->setBorder(colourAt(palette::panelBorder), 1);
        rowsCard->setRadius(12);
        auto* rows = new QVBoxLayout(rowsCard);
        rows->setContentsMargins(6, 6, 6, 6);
        rows->setSpacing(0);
        for (const ObjectContact& contact : m_contacts) {
            // A divider goes before each row but the first, so three contacts get two dividers.
            if (!m_rows.isEmpty())
                rows->addWidget(rowDivider(rowsCard));
            const bool highlighted = !m_editing && m_selectedId && contact.id == *m_selectedId;
            // The row's callback keeps its own copy of the id, so it does not depend on
            // m_contacts, which the next load replaces.
            auto* row = new ContactListRow(
                contact, highlighted, [this, id = contact.id] { select(id); }, rowsCard);
            rows->addWidget(row);
            m_rows.append(row);
        }
        list->addWidget(rowsCard);
    }
    auto* add = new DialogActionButton(
        ObjectContactsTexts::addContact(), [this] { addContact(); }, false, listPane);
    add->setObjectName(QStringLiteral("addContactButton"));
    list->addWidget(add);
    list->addStretch(1);
    scroll->setContent(listPane);
    panes->addWidget(scroll, 3);

    auto* divider = new Surface(m_body);
    divider->setFill(colourAt(palette::border));
    divider->setFixedWidth(1);
    panes->addWidget(divider);

    m_details = new QWidget(m_body);
    m_detailsColumn = new QVBoxLayout(m_details);
    m_detailsColumn->setContentsMargins(0, 0, 0, 0);
    // The list has stretch 3 and the details 2: of 1001 pixels the divider takes 1, and the rest
    // splits into 600 and 400 where minimum widths allow.
    panes->addWidget(m_details, 2);
    renderDetails();
    m_body->show();
}

// Rebuilds the right pane alone: a notice when no contact is selected, the card when one is, or
// its editor while m_editing is set. Does nothing while the panes are not built.
void ObjectContactsPanel::renderDetails()
{
    if (!m_details)
        return;
    if (m_detailsContent) {
        // The press that leads here often comes from the card or editor being replaced, so its
        // deletion has to wait until that callback has returned.
        m_detailsContent->hide();
        m_detailsContent->deleteLater();
    }
    m_card = nullptr;
    m_editor = nullptr;
    m_detailsNotice.clear();
    auto* details = new QWidget(m_details);
    m_detailsContent = details;
    m_detailsColumn->addWidget(details);
    auto* detailsColumn = new QVBoxLayout(details);
    detailsColumn->setContentsMargins(0, 0, 0, 0);
    const ObjectContact* selected = selectedContact(m_contacts, m_selectedId);
    if (!selected) {
        m_detailsNotice = ObjectContactsTexts::selectContact();
        detailsColumn->addWidget(
            notice(m_detailsNotice, colourAt(palette::secondaryText), details));
    } else if (!m_editing) {
        // A copy, since the delete callback below keeps the contact, while `selected` is only a
        // pointer that a reload can make stale.
        const ObjectContact contact = *selected;
        // The keyboard follows: into the editor's first field, and back to "Edit" after it.
        m_card = new ContactCard(
            contact,
            [this] {
                setEditing(true);
                // setEditing() has just rebuilt the pane, so m_editor is the new editor, or null
                // if no contact was selected.
                if (m_editor)
                    m_editor->firstNameField()->setFocus(Qt::OtherFocusReason);
            },
            [this, contact] { deleteContact(contact); }, details);
        detailsColumn->addWidget(m_card);
    } else {
        auto* scrollEditor = new ContactsScroll(details);
        m_editor = new ContactEditor(
            m_repository, m_time, m_deviceId, *selected,
            [this](const ObjectContact& saved) { load(saved.id); },
            [this] {
                setEditing(false);
                if (m_card)
                    m_card->editButton()->setFocus(Qt::OtherFocusReason);
            },
            20, scrollEditor);
        m_editor->setObjectName(QStringLiteral("edit-") + selected->id);
        scrollEditor->setContent(m_editor);
        detailsColumn->addWidget(scrollEditor);
    }
    details->show();
}

} // namespace zt
