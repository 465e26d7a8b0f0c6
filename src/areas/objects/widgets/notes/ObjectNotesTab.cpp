/*
 * Shows an object's notes as a list beside the details of the selected one, and lets an operator
 * with the right to write add, change and delete them. Everything visible below the title is
 * thrown away and built anew by render() from a few fields: the notes, the selected id and the
 * loading, failed, busy and read-only flags. Methods therefore set the fields first and call
 * render() afterwards. A change runs from a dialog through change() to the server, and then load()
 * fetches the list again, so the list never relies on a local edit.
 */
#include "areas/objects/widgets/notes/ObjectNotesTab.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/widgets/config/ConfigDeletionConfirm.h"
#include "areas/objects/NoteSubtitle.h"
#include "areas/objects/ObjectNoteForm.h"
#include "areas/objects/ObjectNotesApi.h"
#include "areas/objects/texts/ObjectNotesTexts.h"
#include "areas/objects/widgets/ObjectNotesPanel.h"
#include "areas/objects/widgets/list/ToolbarButton.h"
#include "areas/objects/widgets/notes/ObjectNoteDialog.h"
#include "areas/objects/widgets/tiles/NoteActionButton.h"
#include "areas/objects/widgets/tiles/NoteListItem.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "kit/components/TabStrip.h"
#include "kit/components/Toast.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace notes_tab {

QLabel* greyNotice(const QString& text, QWidget* parent)
{
    QLabel* label = makeLabel(text, 14, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QScrollArea* verticalScroll(QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport, so with the horizontal bar switched off long
    // text wraps instead of running out of sight.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

// A grey caption above its value, on a card of the details.
Surface* detailCard(const QString& caption, const QString& value, const QColor& colour,
                    QWidget* parent)
{
    auto* card = new Surface(parent);
    card->setObjectName(QStringLiteral("noteDetailCard"));
    card->setFill(colourAt(palette::cardSurface));
    card->setRadius(12);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);
    QLabel* top = makeLabel(caption, 13, QFont::Normal, colourAt(palette::secondaryText), card);
    top->setWordWrap(true);
    column->addWidget(top);
    QLabel* shown = makeLabel(QString(), 15, QFont::Normal, colour, card);
    shown->setWordWrap(true);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Twice the form's limit, so 4096 for 2048 characters: a character outside the Basic
    // Multilingual Plane takes two units in a QString.
    setOutsideText(*shown, value, ObjectNoteForm::kTextLimit * 2);
    column->addWidget(shown);
    return card;
}

} // namespace notes_tab

using namespace notes_tab;

ObjectNotesTab::ObjectNotesTab(ProviderScope& scope, const MonitoredObject& object, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_api(scope.read(objectNotesApiProvider)), m_time(scope.read(timeSourceProvider)),
      m_object(object), m_readOnly(isReadonlyOperator(scope.read(authProvider)))
{
    setObjectName(QStringLiteral("objectNotesTab"));
    // The dialogs are kept as functions so that setDialogs() can put others in their place; add(),
    // edit() and deleteSelected() reach them only through m_dialogs. The date pickers are read
    // from the scope when a dialog opens, not here.
    m_dialogs.note = [this](QWidget* context, const std::optional<ObjectNote>& note) {
        return showObjectNoteDialog(context, note, m_scope.read(dateTimePickersProvider), m_time);
    };
    m_dialogs.confirmDelete = [](QWidget* context, const ObjectNote& note) {
        return confirmConfigDeletion(context, ObjectNotesTexts::deleteQuestion(),
                                     cutToRoom(note.text, text_room::line),
                                     ObjectNotesTexts::deleteTooltip());
    };
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // One title, always chosen: the notes are all this tab holds.
    m_column->addWidget(new TabStrip(
        {ObjectNotesTexts::title()}, 0, [](int) {}, this));
    render();
}

void ObjectNotesTab::start()
{
    // The sign-in state can change in ways that don't touch the right to write. Only a change of
    // that right builds the body again, since a rebuild also loses the scroll position.
    keep(m_scope.listen(authProvider, [this](const AuthState&, const AuthState& after) {
        const bool readOnly = isReadonlyOperator(after);
        if (readOnly == m_readOnly)
            return;
        m_readOnly = readOnly;
        render();
    }));
    load();
}

// Takes the object over even when it is the same one with newer fields, so that later calls use
// the new values, but keeps the notes and the selection then. Another object drops both. Before
// start() nothing is fetched here, because start() loads whatever object is set by then.
void ObjectNotesTab::setObject(const MonitoredObject& object)
{
    const bool same = ObjectNotesPanel::isSameObject(object, m_object);
    m_object = object;
    if (same)
        return;
    m_selectedId.reset();
    m_notes.clear();
    if (isStarted())
        load();
}

void ObjectNotesTab::setDialogs(Dialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

// Fetches the notes and calls the given function, if there is one, when this load has ended,
// whether it succeeded, failed or was overtaken by a later one.
void ObjectNotesTab::load(std::function<void()> then)
{
    // Each load gets its own number, and only the latest may fill the tab. If load 1 is still
    // running when another object starts load 2, the answer to load 1 finds m_lastLoad at 2 and is
    // dropped. An object without a device raises the number too, which shuts out an older answer
    // in the same way.
    const quint64 current = ++m_lastLoad;
    m_failed = false;
    if (m_object.techId.isEmpty()) {
        // No device to ask: a path with an empty segment would reach another call.
        m_notes.clear();
        m_loading = false;
        render();
        if (then)
            then();
        return;
    }
    m_loading = true;
    render();
    // The continuation takes the future itself and not the list, because a continuation that takes
    // the value is skipped when the call fails.
    m_api.fetchObjectNotes(m_object)
        .then(whileShown([this, current, then](QFuture<QList<ObjectNote>> loaded) {
            // A later load, for this object or another one, fills the tab instead; what was
            // waiting for this one still goes on.
            if (current == m_lastLoad) {
                // result() throws again the exception with which the call failed, which is how a
                // failure gets to the catch below.
                try {
                    m_notes = loaded.result();
                } catch (...) {
                    // The reason is the request log's; the operator is told the notes are
                    // missing and can ask again.
                    m_notes.clear();
                    m_failed = true;
                }
                m_loading = false;
                render();
            }
            // change() clears m_busy in this function. If it were skipped for a load that was
            // overtaken, adding, editing and deleting would stay blocked.
            if (then)
                then();
        }))
        .onFailed([] {});
}

void ObjectNotesTab::add()
{
    if (m_busy || m_readOnly)
        return;
    // Copied before the dialog opens: the tab may be given another object meanwhile, and the note
    // must still go to the one it was written for.
    const MonitoredObject object = m_object;
    m_dialogs.note(this, std::nullopt)
        .then(whileShown([this, object](const std::optional<ObjectNoteDraft>& draft) {
            // Checked a second time because another change may have begun while the dialog was
            // open.
            if (!draft || m_busy)
                return;
            // The server's answer is discarded by the small continuation, which turns the call
            // into the QFuture<void> that change() takes for all three kinds. A failure passes
            // through it untouched.
            change(Change::add,
                   m_api
                       .createObjectNote(object, draft->text, draft->expiresAt, draft->autoDelete,
                                         draft->expiresAtMicroseconds)
                       .then([](const std::optional<ObjectNote>&) {}));
        }))
        .onFailed([] {});
}

void ObjectNotesTab::edit()
{
    const std::optional<ObjectNote> note = selectedNote();
    if (!note || m_busy || m_readOnly)
        return;
    const MonitoredObject object = m_object;
    // The id is captured now, so selecting another note while the dialog is open doesn't redirect
    // the edit.
    m_dialogs.note(this, note)
        .then(
            whileShown([this, object, id = note->id](const std::optional<ObjectNoteDraft>& draft) {
                if (!draft || m_busy)
                    return;
                change(Change::update,
                       m_api
                           .updateObjectNote(object, id, draft->text, draft->expiresAt,
                                             draft->autoDelete, draft->expiresAtMicroseconds)
                           .then([](const std::optional<ObjectNote>&) {}));
            }))
        .onFailed([] {});
}

void ObjectNotesTab::deleteSelected()
{
    const std::optional<ObjectNote> note = selectedNote();
    if (!note || m_busy || m_readOnly)
        return;
    const MonitoredObject object = m_object;
    // As in edit(), the object and the id are fixed before the question is asked, and the answer
    // applies to the note that was shown in it.
    m_dialogs.confirmDelete(this, *note)
        .then(whileShown([this, object, id = note->id](bool yes) {
            if (!yes || m_busy)
                return;
            change(Change::remove, m_api.deleteObjectNote(object, id));
        }))
        .onFailed([] {});
}

// Carries one change to its end. m_busy goes up before the first render(), which takes the actions
// away, and comes down either at once on a failure or, on success, only after the list has been
// loaded again.
void ObjectNotesTab::change(Change kind, QFuture<void> done)
{
    m_busy = true;
    render();
    done.then(whileShown([this, kind](QFuture<void> finished) {
            try {
                // The future has already finished, so this doesn't block; it is called because it
                // throws the exception the future holds.
                finished.waitForFinished();
            } catch (...) {
                // Refused or failed: the list stays as it was, and the operator is told.
                m_busy = false;
                render();
                showToast(this,
                          kind == Change::add      ? ObjectNotesTexts::addFailed()
                          : kind == Change::update ? ObjectNotesTexts::updateFailed()
                                                   : ObjectNotesTexts::deleteFailed(),
                          m_time);
                return;
            }
            // Only after a successful deletion: when it fails, the note is still there and stays
            // selected.
            if (kind == Change::remove)
                m_selectedId.reset();
            // The change has succeeded by now, so its toast appears even when this load fails and
            // the tab offers to try again.
            load(whileShown([this, kind] {
                m_busy = false;
                render();
                showToast(this,
                          kind == Change::add      ? ObjectNotesTexts::added()
                          : kind == Change::update ? ObjectNotesTexts::updated()
                                                   : ObjectNotesTexts::deleted(),
                          m_time);
            }));
        }))
        .onFailed([] {});
}

// Looks the id up in the current list at each call, so a note that is missing after a reload
// counts as not selected, without anyone having to reset the id. The caller gets a copy, which
// outlives the next load.
std::optional<ObjectNote> ObjectNotesTab::selectedNote() const
{
    if (!m_selectedId)
        return std::nullopt;
    for (const ObjectNote& note : m_notes) {
        if (note.id == *m_selectedId)
            return note;
    }
    return std::nullopt;
}

void ObjectNotesTab::select(const QString& id)
{
    m_selectedId = id;
    render();
}

// Replaces the whole body with one of three views. Loading comes before failure, and failure
// before the two panes.
void ObjectNotesTab::render()
{
    // render() can run inside a press handler of a widget in the old body, for example when a row
    // is selected. Deleting that body at once would destroy the widget while its handler runs, so
    // it is taken out, hidden and left to the event loop.
    if (m_body) {
        m_column->removeWidget(m_body);
        m_body->hide();
        m_body->deleteLater();
    }
    // These point into the old body or describe it. They are cleared before the views branch, so
    // while the spinner shows, the buttons are null and the lists empty.
    m_rows.clear();
    m_add = nullptr;
    m_edit = nullptr;
    m_delete = nullptr;
    m_retry = nullptr;
    m_listNotice.clear();
    m_detailsNotice.clear();
    m_details.clear();
    m_body = new QWidget(this);
    m_column->addWidget(m_body, 1);
    if (m_loading) {
        auto* line = new QHBoxLayout(m_body);
        line->addWidget(new SmallSpinner(m_time, 24, 2, colourAt(accentColour()), m_body), 0,
                        Qt::AlignCenter);
        m_body->show();
        return;
    }
    if (m_failed) {
        auto* column = new QVBoxLayout(m_body);
        column->setSpacing(8);
        column->addStretch(1);
        m_listNotice = ObjectNotesTexts::loadFailed();
        QLabel* failed = greyNotice(m_listNotice, m_body);
        failed->setObjectName(QStringLiteral("notesLoadFailed"));
        column->addWidget(failed);
        m_retry = new DialogActionButton(
            CommonTexts::retry(), [this] { load(); }, false, m_body);
        m_retry->setObjectName(QStringLiteral("notesRetry"));
        m_retry->setFixedWidth(160);
        column->addWidget(m_retry, 0, Qt::AlignHCenter);
        column->addStretch(1);
        m_body->show();
        return;
    }
    auto* panes = new QHBoxLayout(m_body);
    panes->setContentsMargins(0, 0, 0, 0);
    panes->setSpacing(0);
    // Both panes have the same stretch and so share the width equally beside the line of one pixel
    // between them.
    panes->addWidget(buildListPane(m_body), 1);
    auto* rule = new Surface(m_body);
    rule->setFill(colourAt(palette::border));
    rule->setFixedWidth(1);
    panes->addWidget(rule);
    panes->addWidget(buildDetailPane(m_body), 1);
    m_body->show();
}

QWidget* ObjectNotesTab::buildListPane(QWidget* parent)
{
    auto* pane = new QWidget(parent);
    // An explicit minimum takes the place of the one the layout works out from its content, so a
    // long word can't push the pane beyond its half. The detail pane does the same.
    pane->setMinimumWidth(1);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(12, 12, 12, 0);
    column->setSpacing(12);
    // For a read-only operator the button isn't made at all, and m_add stays null.
    if (!m_readOnly) {
        auto* top = new QHBoxLayout;
        top->addStretch(1);
        m_add = new ToolbarButton(
            ObjectNotesTexts::addNote(), QStringLiteral("addCircle"), [this] { add(); }, false,
            pane);
        m_add->setObjectName(QStringLiteral("addNoteButton"));
        m_add->setFill(colourAt(palette::buttonSurface));
        m_add->setRadius(10);
        m_add->setActive(!m_busy);
        top->addWidget(m_add);
        column->addLayout(top);
    }
    if (m_notes.isEmpty()) {
        m_listNotice = ObjectNotesTexts::noNotes();
        column->addWidget(greyNotice(m_listNotice, pane), 1);
        return pane;
    }
    QScrollArea* scroll = verticalScroll(pane);
    auto* holder = new QWidget(scroll);
    auto* list = new QVBoxLayout(holder);
    list->setContentsMargins(0, 0, 0, 12);
    list->setSpacing(8);
    for (const ObjectNote& note : m_notes) {
        const bool selected = m_selectedId && note.id == *m_selectedId;
        // The row keeps its own copy of the id, because m_notes may be replaced while the row
        // still exists.
        auto* row = new NoteListItem(
            note, selected, [this, id = note.id] { select(id); }, holder);
        list->addWidget(row);
        m_rows.append(row);
    }
    list->addStretch(1);
    scroll->setWidget(holder);
    column->addWidget(scroll, 1);
    return pane;
}

QWidget* ObjectNotesTab::buildDetailPane(QWidget* parent)
{
    auto* pane = new QWidget(parent);
    pane->setMinimumWidth(1);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(12, 12, 12, 0);
    column->setSpacing(12);
    const std::optional<ObjectNote> note = selectedNote();
    if (!m_readOnly) {
        auto* actions = new QHBoxLayout;
        actions->setSpacing(12);
        actions->addStretch(1);
        // Both act on the selected note, one change at a time.
        const bool can = note && !m_busy;
        // Without a selected note, or while a change is running, both buttons get an empty
        // function in place of a handler. edit() and deleteSelected() check the same conditions
        // again.
        m_edit = new NoteActionButton(
            ObjectNotesTexts::editTooltip(), QStringLiteral("pen"), colourAt(accentColour()),
            can ? std::function<void()>([this] { edit(); }) : std::function<void()>(), pane);
        m_edit->setObjectName(QStringLiteral("editNoteButton"));
        m_delete = new NoteActionButton(
            ObjectNotesTexts::deleteTooltip(), QStringLiteral("trashBinMinimalistic"),
            colourAt(palette::accentRed),
            can ? std::function<void()>([this] { deleteSelected(); }) : std::function<void()>(),
            pane);
        m_delete->setObjectName(QStringLiteral("deleteNoteButton"));
        actions->addWidget(m_edit);
        actions->addWidget(m_delete);
        column->addLayout(actions);
    }
    if (!note) {
        m_detailsNotice = ObjectNotesTexts::selectNote();
        column->addWidget(greyNotice(m_detailsNotice, pane), 1);
        return pane;
    }
    const QColor white = colourAt(palette::white);
    // The order in which the entries are added here is the order of the cards: text, validity,
    // author. The last two appear only when the note has them.
    m_details.append({ObjectNotesTexts::noteTextCaption(), note->text, white});
    if (note->expiresAt)
        m_details.append({note->autoDelete ? ObjectNotesTexts::validityAutoDeleteCaption()
                                           : ObjectNotesTexts::validityCaption(),
                          formatDateDdMmYyyy(*note->expiresAt),
                          note->expired ? colourAt(palette::accentRed) : white});
    // An author of blanks names nobody, as in the note's small print elsewhere.
    const QString author = note->createdBy.value_or(QString()).trimmed();
    // The creation date stands only behind the author's name, so without an author it is left out
    // as well.
    if (!author.isEmpty())
        m_details.append(
            {ObjectNotesTexts::authorCaption(),
             note->createdAt ? author + QStringLiteral(" · ") + formatDateDdMmYyyy(*note->createdAt)
                             : author,
             white});
    QScrollArea* scroll = verticalScroll(pane);
    auto* holder = new QWidget(scroll);
    auto* cards = new QVBoxLayout(holder);
    cards->setContentsMargins(0, 0, 0, 12);
    cards->setSpacing(12);
    for (const Detail& detail : m_details)
        cards->addWidget(detailCard(detail.caption, detail.value, detail.colour, holder));
    cards->addStretch(1);
    scroll->setWidget(holder);
    column->addWidget(scroll, 1);
    return pane;
}

} // namespace zt
