#include "areas/devices/settings/PhoneCharacters.h"

namespace zt {

QString phoneCharacters(const QString& text, int maxChars)
{
    QString kept;
    kept.reserve(qMin(text.size(), qsizetype(maxChars)));
    for (QChar c : text) {
        if (kept.size() >= maxChars)
            break;
        // ASCII only: other scripts' digits are not what the device dials.
        if ((c >= u'0' && c <= u'9') || c == u'+')
            kept.append(c);
    }
    return kept;
}

} // namespace zt
