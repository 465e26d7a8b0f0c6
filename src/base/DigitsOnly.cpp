/*
 * Copies a text's ASCII digits; QChar::isDigit() would let other scripts' digits through.
 */
#include "base/DigitsOnly.h"

namespace zt {

QString digitsOnly(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

} // namespace zt
