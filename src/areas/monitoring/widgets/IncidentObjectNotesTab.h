#pragma once

#include "areas/objects/ObjectNote.h"

#include "areas/monitoring/widgets/ObjectTabList.h"
#include <QtCore/QList>

class QLabel;

namespace zt {

// The notes of the incident's object, each with its text and, when it has one, the date it
// holds until or has expired on; "No notes" when there are none.
class IncidentObjectNotesTab : public ObjectTabList
{
public:
    explicit IncidentObjectNotesTab(const QList<ObjectNote>& notes, QWidget* parent = nullptr);

    // Nothing is laid out again while the notes are the same.
    void setNotes(const QList<ObjectNote>& notes);

    const QList<ObjectNote>& notes() const { return m_notes; }
    // The text of each note as shown, in order.
    QList<QLabel*> noteTexts() const { return m_texts; }
    // The validity line of each note that has a date, in order.
    QList<QLabel*> validityTexts() const { return m_validity; }

private:
    void showNotes();

    QList<ObjectNote> m_notes;
    QList<QWidget*> m_cards;
    QList<QLabel*> m_texts;
    QList<QLabel*> m_validity;
};

} // namespace zt
