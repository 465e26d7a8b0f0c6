#pragma once

#include <QtCore/QString>

namespace zt {

// The longest start of text whose UTF-8 encoding takes at most limit bytes, built one whole code
// point at a time: a surrogate pair counts as one code point of four bytes and is never split,
// and a lone surrogate takes the three bytes of the replacement character it is sent as. A text
// that fits is returned as it is.
QString cutToUtf8Bytes(const QString& text, int limit);

// The bytes of one code point starting at index: 1 to 4.
int utf8BytesAt(const QString& text, qsizetype index);

} // namespace zt
