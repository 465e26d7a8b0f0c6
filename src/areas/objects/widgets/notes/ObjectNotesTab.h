#pragma once

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectNote.h"
#include "areas/objects/ObjectNoteDraft.h"
#include "kit/screen/Screen.h"

#include <QtCore/QFuture>
#include <QtCore/QList>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace zt {

class DialogActionButton;
class NoteActionButton;
class NoteListItem;
class ObjectNotesApi;
class ToolbarButton;

// The object card's notes: the list of the object's notes on the left, the selected one's text,
// validity and author on the right, with "Add note", "Edit" and "Delete" for everyone but a
// read-only operator. It loads the notes right after it is made and whenever it is given another
// object; the selection stays across a reload while its note is still there. A change is told
// as a toast, and is done only when the service took it; a load the service refused reads
// "Could not load notes" with "Retry", never "No notes".
class ObjectNotesTab : public Screen
{
public:
    // How the tab asks the operator: the note dialog (a new note without one) and the question
    // before a deletion. Tests put their own answers in place.
    struct Dialogs
    {
        std::function<QFuture<std::optional<ObjectNoteDraft>>(QWidget*,
                                                              const std::optional<ObjectNote>&)>
            note;
        std::function<QFuture<bool>(QWidget*, const ObjectNote&)> confirmDelete;
    };

    ObjectNotesTab(ProviderScope& scope, const MonitoredObject& object, QWidget* parent = nullptr);

    // Another object (another id, kind or device id) drops the selection and loads its notes;
    // a fresh copy of the one shown changes nothing.
    void setObject(const MonitoredObject& object);
    const MonitoredObject& object() const { return m_object; }
    void setDialogs(Dialogs dialogs);

    // Asks for the notes of the object shown now; the answer to an earlier load is dropped.
    // Then runs once the notes are in, or the load failed, or it went stale.
    void load(std::function<void()> then = {});
    void add();
    void edit();
    void deleteSelected();

    // The note whose id is selected, while it is among the notes.
    std::optional<ObjectNote> selectedNote() const;
    const std::optional<QString>& selectedId() const { return m_selectedId; }
    const QList<ObjectNote>& notes() const { return m_notes; }
    bool isLoading() const { return m_loading; }
    bool isBusy() const { return m_busy; }
    bool hasFailed() const { return m_failed; }
    bool isReadOnly() const { return m_readOnly; }

    const QList<NoteListItem*>& rows() const { return m_rows; }
    // None for a read-only operator.
    ToolbarButton* addButton() const { return m_add; }
    NoteActionButton* editButton() const { return m_edit; }
    NoteActionButton* deleteButton() const { return m_delete; }
    DialogActionButton* retryButton() const { return m_retry; }
    // The grey texts in place of the list and of the details; empty when there is none.
    const QString& listNotice() const { return m_listNotice; }
    const QString& detailsNotice() const { return m_detailsNotice; }
    // The detail cards as shown: caption, value and the value's colour.
    struct Detail
    {
        QString caption;
        QString value;
        QColor colour;
    };
    const QList<Detail>& details() const { return m_details; }

protected:
    void start() override;

private:
    enum class Change
    {
        add,
        update,
        remove,
    };
    void change(Change kind, QFuture<void> done);
    void select(const QString& id);
    void render();
    QWidget* buildListPane(QWidget* parent);
    QWidget* buildDetailPane(QWidget* parent);

    ProviderScope& m_scope;
    ObjectNotesApi& m_api;
    TimeSource& m_time;
    MonitoredObject m_object;
    Dialogs m_dialogs;
    QList<ObjectNote> m_notes;
    std::optional<QString> m_selectedId;
    bool m_loading = true;
    bool m_busy = false;
    bool m_failed = false;
    bool m_readOnly = false;
    quint64 m_lastLoad = 0;

    QVBoxLayout* m_column;
    QWidget* m_body = nullptr;
    QList<NoteListItem*> m_rows;
    ToolbarButton* m_add = nullptr;
    NoteActionButton* m_edit = nullptr;
    NoteActionButton* m_delete = nullptr;
    DialogActionButton* m_retry = nullptr;
    QString m_listNotice;
    QString m_detailsNotice;
    QList<Detail> m_details;
};

} // namespace zt
