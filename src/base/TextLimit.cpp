/*
 * Counts and cuts text by code points, and uses both to trim an edit that would exceed a limit.
 * limitEdit() finds the changed middle by comparing the two texts from both ends, then keeps as
 * much of that middle as fits beside the unchanged ends.
 */
#include "base/TextLimit.h"

#include <algorithm>

namespace zt::text_limit {

qsizetype characterCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate without its other half counts as one character.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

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

QString limitEdit(const QString& before, const QString& after, qsizetype limit, qsizetype* cursor)
{
    if (characterCount(after) <= limit) {
        if (cursor)
            *cursor = after.size();
        return after;
    }
    // What is the same at both ends was there before; the middle is what the edit put in.
    const qsizetype shorter = std::min(before.size(), after.size());
    // With a limit of 5, "abcd" edited into "abXYcd" has head 2 and tail 2; "abcd" leaves room for
    // 1, so the result is "abXcd" with the cursor at 3.
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    // Two emoji can share their first half, so the match may end inside a pair; stepping back
    // moves the whole pair into the middle.
    if (head > 0 && after.at(head - 1).isHighSurrogate())
        --head;
    qsizetype tail = 0;
    // Stopping at shorter - head keeps the ends from overlapping: for "aa" into "aaa" the head
    // takes 2 and the tail 0.
    while (tail < shorter - head &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    if (tail > 0 && after.at(after.size() - tail).isLowSurrogate())
        --tail;
    const QString kept = after.left(head) + after.right(tail);
    const qsizetype room = limit - characterCount(kept);
    if (room <= 0) {
        if (cursor)
            *cursor = std::min(head, kept.size());
        return firstCharacters(kept, limit);
    }
    const QString inserted = firstCharacters(after.mid(head, after.size() - head - tail), room);
    if (cursor)
        *cursor = head + inserted.size();
    return after.left(head) + inserted + after.right(tail);
}

} // namespace zt::text_limit
