#pragma once

#include "areas/objects/ObjectNote.h"

#include "areas/monitoring/widgets/ObjectTabList.h"
#include <QtCore/QList>

class QLabel;

namespace zt {

// The notes that came with the incident, read-only: one note card each, the notes icon beside
// the text and its small print (author, time written, "valid until" or "expired"), an expired
// one dimmed with its small print in red; "No notes" when there are none. It asks for nothing.
class IncidentObjectNotesTab : public ObjectTabList
{
public:
    explicit IncidentObjectNotesTab(const QList<ObjectNote>& notes, QWidget* parent = nullptr);

    // Nothing is laid out again while the notes are the same.
    void setNotes(const QList<ObjectNote>& notes);

    const QList<ObjectNote>& notes() const { return m_notes; }
    // The text of each note as shown, in order.
    QList<QLabel*> noteTexts() const { return m_texts; }
    // The small print of each note that has any, in order.
    QList<QLabel*> subtitleTexts() const { return m_subtitles; }

private:
    void showNotes();

    QList<ObjectNote> m_notes;
    QList<QWidget*> m_cards;
    QList<QLabel*> m_texts;
    QList<QLabel*> m_subtitles;
};

} // namespace zt
