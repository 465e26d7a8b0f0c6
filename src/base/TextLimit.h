#pragma once

#include <QtCore/QString>

namespace zt {

// Limits on what a user may type into a field, counted in characters (code points, so an emoji
// counts once), never splitting a surrogate pair.
namespace text_limit {

qsizetype characterCount(const QString& text);
// The first `count` characters of the text.
QString firstCharacters(const QString& text, qsizetype count);
// What an edit of `before` into `after` leaves once at most `limit` characters may stay: what
// the edit put in is kept only as far as there is room, so a key pressed or a paste at the limit
// adds nothing and the text already there is never cut. The cursor, when asked, is where what
// was kept of the insertion ends.
QString limitEdit(const QString& before, const QString& after, qsizetype limit,
                  qsizetype* cursor = nullptr);

} // namespace text_limit

} // namespace zt
