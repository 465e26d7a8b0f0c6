#pragma once

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectNote.h"
#include "kit/screen/Screen.h"

#include <QtCore/QList>

class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace zt {

class DialogActionButton;
class ObjectNotesApi;
class TimeSource;

// The notes of one object, read-only, under the header "Notes": a small spinner while they
// load, "Could not load notes" with "Retry" after a failure, "No notes", or one row a note,
// an expired one dimmed with its small print in red. The monitoring screens show it where notes
// are read, never changed (the card has its own tab for that). It loads them itself, never inside
// the step that builds it: in a queued call right after it is made, and again whenever it is given
// another object (another id, kind or device id), whose notes it drops at once. Only the answer to
// its latest load fills it, so when the object changes quickly the last one wins.
class ObjectNotesPanel : public Screen
{
public:
    // The api and the time outlive the panel.
    ObjectNotesPanel(ObjectNotesApi& api, TimeSource& time, const MonitoredObject& object,
                     QWidget* parent = nullptr);

    // A fresh copy of the object shown (same id, kind and device id) keeps the notes and asks
    // nothing.
    void setObject(const MonitoredObject& object);
    static bool isSameObject(const MonitoredObject& a, const MonitoredObject& b);
    const MonitoredObject& object() const { return m_object; }

    // Asks for the notes of the object shown now; what an earlier load brings is dropped.
    void load();

    const QList<ObjectNote>& notes() const { return m_notes; }
    bool isLoading() const { return m_loading; }
    bool hasFailed() const { return m_failed; }
    // The grey text in place of the rows ("Could not load notes", "No notes"), else empty.
    QString message() const;
    DialogActionButton* retryButton() const { return m_retry; }
    // Each row's text and small print as shown, in order.
    QList<QPair<QString, QString>> rowTexts() const;

private:
    void loadSoon();
    void loadNotesOf(const MonitoredObject& object);
    void showState();
    void showRows();

    ObjectNotesApi& m_api;
    MonitoredObject m_object;
    QList<ObjectNote> m_notes;
    bool m_loading = true;
    bool m_failed = false;
    quint64 m_lastLoad = 0;

    QStackedLayout* m_body;
    QWidget* m_loadingPage;
    QWidget* m_failedPage;
    QLabel* m_failedText;
    DialogActionButton* m_retry;
    QLabel* m_emptyText;
    QWidget* m_rowsHolder;
    QVBoxLayout* m_rowsColumn;
    QList<QWidget*> m_rows;
    QList<QPair<QLabel*, QLabel*>> m_rowLabels;
};

} // namespace zt
