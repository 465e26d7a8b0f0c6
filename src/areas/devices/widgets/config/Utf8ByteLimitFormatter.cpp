/*
 * Cuts a field's text to a number of UTF-8 bytes while it is edited, by rewriting the input inside
 * the validator instead of rejecting it.
 */
#include "areas/devices/widgets/config/Utf8ByteLimitFormatter.h"

#include "areas/devices/config/Utf8ByteLimit.h"

#include <algorithm>

namespace zt {

Utf8ByteLimitFormatter::Utf8ByteLimitFormatter(int limit, QObject* parent)
    : QValidator(parent), m_limit(limit)
{
}

QValidator::State Utf8ByteLimitFormatter::validate(QString& input, int& pos) const
{
    const QString cut = cutToUtf8Bytes(input, m_limit);
    // The cut is a prefix of the input, so equal lengths mean nothing was removed. With a limit of
    // 5, three Cyrillic letters of 2 bytes each keep two (4 bytes), and a caret at 3 moves to 2.
    if (cut.size() != input.size()) {
        input = cut;
        pos = std::min(pos, int(cut.size()));
    }
    // Invalid would make QLineEdit drop the whole edit; Acceptable lets it take the shortened
    // text.
    return Acceptable;
}

void Utf8ByteLimitFormatter::fixup(QString& input) const
{
    input = cutToUtf8Bytes(input, m_limit);
}

} // namespace zt
