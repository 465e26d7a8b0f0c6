/*
 * Builds the small texts about a note's author, writing time and end. Both line builders take the
 * end date only for display and the expired flag for the wording, and share the two local-time
 * formatters so that days and hours look alike.
 */
#include "areas/objects/NoteSubtitle.h"

#include "areas/objects/ObjectNote.h"
#include "areas/objects/texts/ObjectNotesTexts.h"

#include <QtCore/QStringList>

namespace zt {

QString formatNoteDateTime(const QDateTime& dateTime)
{
    return dateTime.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString formatDateDdMmYyyy(const QDateTime& dateTime)
{
    return dateTime.toLocalTime().toString(QStringLiteral("dd.MM.yyyy"));
}

QString noteValidityText(const ObjectNote& note)
{
    if (!note.expiresAt)
        return {};
    const QString day = formatDateDdMmYyyy(*note.expiresAt);
    return (note.expired ? ObjectNotesTexts::expiredOnDate() : ObjectNotesTexts::validUntilDate())
        .arg(day);
}

QString noteSubtitle(const ObjectNote& note)
{
    QStringList parts;
    // An absent author and one made only of spaces both end up empty here, so neither leaves a
    // stray separator in the joined line.
    const QString author = note.createdBy.value_or(QString()).trimmed();
    if (!author.isEmpty())
        parts.append(author);
    if (note.createdAt)
        parts.append(formatNoteDateTime(*note.createdAt));
    if (note.expired)
        parts.append(ObjectNotesTexts::expired());
    else if (note.expiresAt)
        parts.append(ObjectNotesTexts::validUntil().arg(formatNoteDateTime(*note.expiresAt)));
    return parts.join(QStringLiteral(" · "));
}

} // namespace zt
