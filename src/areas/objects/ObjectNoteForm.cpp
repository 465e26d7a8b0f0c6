#include "areas/objects/ObjectNoteForm.h"

#include "base/TextForm.h"

#include <algorithm>

namespace zt {

QString ObjectNoteDraft::toString() const
{
    return TextForm(*this).str();
}

ObjectNoteForm::ObjectNoteForm(const std::optional<ObjectNote>& note, const QDateTime& now)
    : m_text(note ? limitText(note->text) : QString()), m_hasValidity(note && note->expiresAt),
      m_validUntil(note && note->expiresAt ? *note->expiresAt : now.toLocalTime().addDays(1)),
      m_autoDelete(note && note->autoDelete),
      m_validUntilMicroseconds(note && note->expiresAt ? note->expiresAtMicroseconds : 0)
{
}

qsizetype ObjectNoteForm::characterCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

namespace note_form {

// The first `count` characters of the text, a surrogate pair counting as one.
QString firstCharacters(const QString& text, qsizetype count)
{
    qsizetype seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (seen == count)
            return text.left(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++seen;
    }
    return text;
}

} // namespace note_form

QString ObjectNoteForm::limitText(const QString& text)
{
    return note_form::firstCharacters(text, kTextLimit);
}

QString ObjectNoteForm::limitEdit(const QString& before, const QString& after, qsizetype* cursor)
{
    if (characterCount(after) <= kTextLimit) {
        if (cursor)
            *cursor = after.size();
        return after;
    }
    // What is the same at both ends was there before; the middle is what the edit put in.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    if (head > 0 && after.at(head - 1).isHighSurrogate())
        --head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    if (tail > 0 && after.at(after.size() - tail).isLowSurrogate())
        --tail;
    const QString kept = after.left(head) + after.right(tail);
    const qsizetype room = kTextLimit - characterCount(kept);
    if (room <= 0) {
        if (cursor)
            *cursor = std::min(head, kept.size());
        return limitText(kept);
    }
    const QString inserted =
        note_form::firstCharacters(after.mid(head, after.size() - head - tail), room);
    if (cursor)
        *cursor = head + inserted.size();
    return after.left(head) + inserted + after.right(tail);
}

void ObjectNoteForm::setText(const QString& text)
{
    m_text = limitText(text);
}

ObjectNoteForm::PickDays ObjectNoteForm::pickDays(const QDateTime& now) const
{
    const QDateTime local = now.toLocalTime();
    const QDate today = local.date();
    return {today, today.addDays(kPickDaysAhead),
            m_validUntil < local ? today : m_validUntil.toLocalTime().date()};
}

void ObjectNoteForm::pickDay(const QDate& day)
{
    if (!day.isValid())
        return;
    m_validUntil = QDateTime(day, QTime(0, 0), Qt::LocalTime);
    m_validUntilMicroseconds = 0;
}

std::optional<ObjectNoteDraft> ObjectNoteForm::draft() const
{
    if (!canSubmit())
        return std::nullopt;
    ObjectNoteDraft out;
    out.text = m_text.trimmed();
    if (m_hasValidity) {
        out.expiresAt = m_validUntil;
        out.autoDelete = m_autoDelete;
        out.expiresAtMicroseconds = m_validUntilMicroseconds;
    }
    return out;
}

} // namespace zt
