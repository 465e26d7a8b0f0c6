#pragma once

#include <QtCore/QString>

namespace zt {

// How many characters of a text from the service each kind of place on the screen shows. A
// label lays out its whole text on the UI thread, and a layout of megabytes holds the window
// for seconds, so what reaches a label is cut to what can be read there.
namespace text_room {
// A row, a heading, a button.
inline constexpr qsizetype line = 300;
// A block of a panel or a card.
inline constexpr qsizetype panel = 2000;
// The tooltip that holds the longer form of a cut text.
inline constexpr qsizetype toolTip = 4000;
} // namespace text_room

// The text itself when it fits the room; otherwise as much of its start as leaves room for
// "…", the room's length in all, never ending between the halves of a surrogate pair.
QString cutToRoom(const QString& text, qsizetype room);

// The text with a zero-width space every few characters of each run without a space that is
// longer than any word: a wrapping label measures such a run whole, however narrow its place,
// and widens its column to fit it. Other runs, and texts without such a run, stay as they are.
QString breakableText(const QString& text);

// The text as a place of that room shows it: cut, and breakable where it runs on.
QString roomText(const QString& text, qsizetype room);

} // namespace zt
