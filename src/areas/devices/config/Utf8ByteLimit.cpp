/*
 * Cuts a text to a byte budget by adding up the UTF-8 size of each code point until the next one
 * would not fit.
 */
#include "areas/devices/config/Utf8ByteLimit.h"

namespace zt {

namespace {

bool isPairAt(const QString& text, qsizetype index)
{
    // The size test must come before at(index + 1), which needs an index inside the text.
    return text.at(index).isHighSurrogate() && index + 1 < text.size() &&
           text.at(index + 1).isLowSurrogate();
}

} // namespace

int utf8BytesAt(const QString& text, qsizetype index)
{
    if (isPairAt(text, index))
        return 4;
    const char16_t unit = text.at(index).unicode();
    if (unit < 0x80)
        return 1;
    if (unit < 0x800)
        return 2;
    return 3;
}

QString cutToUtf8Bytes(const QString& text, int limit)
{
    qsizetype index = 0;
    int bytes = 0;
    while (index < text.size()) {
        const int next = utf8BytesAt(text, index);
        // With limit 4, "aé€" takes 1 and 2 bytes and the next 3 would make 6, so "aé" comes back.
        if (bytes + next > limit)
            return text.left(index);
        bytes += next;
        index += isPairAt(text, index) ? 2 : 1;
    }
    return text;
}

} // namespace zt
