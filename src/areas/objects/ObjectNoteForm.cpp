/*
 * Holds the state of the note dialog and turns it into a draft. Text is cut to the limit on its
 * way in, so the draft needs no length check of its own; the validity switch decides only at the
 * end whether the date fields are copied out.
 */
#include "areas/objects/ObjectNoteForm.h"

#include "base/TextForm.h"
#include "base/TextLimit.h"

namespace zt {

QString ObjectNoteDraft::toString() const
{
    return TextForm(*this).str();
}

// A note without an end starts like a new one: validity off, and a day after now ready for when it
// is turned on.
ObjectNoteForm::ObjectNoteForm(const std::optional<ObjectNote>& note, const QDateTime& now)
    : m_text(note ? limitText(note->text) : QString()), m_hasValidity(note && note->expiresAt),
      m_validUntil(note && note->expiresAt ? *note->expiresAt : now.toLocalTime().addDays(1)),
      m_autoDelete(note && note->autoDelete),
      m_validUntilMicroseconds(note && note->expiresAt ? note->expiresAtMicroseconds : 0)
{
}

qsizetype ObjectNoteForm::characterCount(const QString& text)
{
    return text_limit::characterCount(text);
}

QString ObjectNoteForm::limitText(const QString& text)
{
    return text_limit::firstCharacters(text, kTextLimit);
}

QString ObjectNoteForm::limitEdit(const QString& before, const QString& after, qsizetype* cursor)
{
    return text_limit::limitEdit(before, after, kTextLimit, cursor);
}

void ObjectNoteForm::setText(const QString& text)
{
    m_text = limitText(text);
}

ObjectNoteForm::PickDays ObjectNoteForm::pickDays(const QDateTime& now) const
{
    const QDateTime local = now.toLocalTime();
    const QDate today = local.date();
    // At noon on 10 May, an end at 08:00 that day or on 9 May opens the picker on 10 May.
    return {today, today.addDays(kPickDaysAhead),
            m_validUntil < local ? today : m_validUntil.toLocalTime().date()};
}

void ObjectNoteForm::pickDay(const QDate& day)
{
    if (!day.isValid())
        return;
    m_validUntil = QDateTime(day, QTime(0, 0), Qt::LocalTime);
    // The new end is exactly midnight, so digits kept from the old one would shift it.
    m_validUntilMicroseconds = 0;
}

std::optional<ObjectNoteDraft> ObjectNoteForm::draft() const
{
    if (!canSubmit())
        return std::nullopt;
    ObjectNoteDraft out;
    out.text = m_text.trimmed();
    // With the validity off the draft keeps its defaults, so a deletion still switched on is not
    // handed out without an end.
    if (m_hasValidity) {
        out.expiresAt = m_validUntil;
        out.autoDelete = m_autoDelete;
        out.expiresAtMicroseconds = m_validUntilMicroseconds;
    }
    return out;
}

} // namespace zt
