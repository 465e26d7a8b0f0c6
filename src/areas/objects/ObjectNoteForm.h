#pragma once

#include "areas/objects/ObjectNote.h"
#include "areas/objects/ObjectNoteDraft.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The fields of the note dialog and the rules between them, apart from the widgets.
class ObjectNoteForm
{
public:
    // A note holds at most this many characters (code points, so an emoji counts once).
    static constexpr qsizetype kTextLimit = 2048;
    // How far ahead an end of validity may be picked.
    static constexpr qint64 kPickDaysAhead = 3650;

    // For a new note the end of validity starts a day after now; an edited note keeps its own.
    ObjectNoteForm(const std::optional<ObjectNote>& note, const QDateTime& now);

    const QString& text() const { return m_text; }
    // Keeps the first kTextLimit characters; a character is never split at the limit.
    void setText(const QString& text);
    static QString limitText(const QString& text);
    // What an edit of `before` into `after` leaves once the limit holds: what the edit put in is
    // kept only as far as there is room, so a key pressed or a paste at the limit adds nothing
    // and the text already there is never cut. The cursor, when asked, is where what was kept of
    // the insertion ends.
    static QString limitEdit(const QString& before, const QString& after,
                             qsizetype* cursor = nullptr);
    static qsizetype characterCount(const QString& text);

    // Turning the validity off and on again keeps the chosen end and the switch below it.
    bool hasValidity() const { return m_hasValidity; }
    void setHasValidity(bool on) { m_hasValidity = on; }
    const QDateTime& validUntil() const { return m_validUntil; }
    bool autoDelete() const { return m_autoDelete; }
    void setAutoDelete(bool on) { m_autoDelete = on; }

    // The date picker's days: from today to kPickDaysAhead days after now, opening on the end
    // chosen, or today when that lies before now.
    struct PickDays
    {
        QDate first;
        QDate last;
        QDate initial;
    };
    PickDays pickDays(const QDateTime& now) const;
    // A picked day ends the validity at its start, 00:00 local time.
    void pickDay(const QDate& day);

    bool canSubmit() const { return !m_text.trimmed().isEmpty(); }
    // None while the text is blank.
    std::optional<ObjectNoteDraft> draft() const;

private:
    QString m_text;
    bool m_hasValidity;
    QDateTime m_validUntil;
    bool m_autoDelete;
    int m_validUntilMicroseconds;
};

} // namespace zt
