/*
 * Reads a field's text as a whole number by hand, digit by digit, and clamps the result to the int
 * range.
 */
#include "areas/relay/widgets/editor/WholeNumberText.h"

#include <algorithm>
#include <limits>

namespace zt {

std::optional<int> readWholeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < trimmed.size() && (trimmed.at(at) == u'+' || trimmed.at(at) == u'-')) {
        negative = trimmed.at(at) == u'-';
        ++at;
    }
    // A blank text or a sign alone has no digits and is no number.
    if (at == trimmed.size())
        return std::nullopt;
    // Counted past the int's range only as far as needed to know it is beyond it.
    constexpr qint64 beyond = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (; at < trimmed.size(); ++at) {
        const char16_t c = trimmed.at(at).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // "99999999999" sticks at 2147483648 and so can't overflow, yet the loop goes on, so a
        // stray letter later still rejects the text.
        value = std::min(beyond, value * 10 + (c - u'0'));
    }
    if (negative)
        return int(std::max(qint64(std::numeric_limits<int>::min()), -value));
    return int(std::min(qint64(std::numeric_limits<int>::max()), value));
}

} // namespace zt
