#include "areas/relay/codelist/CodeListTab.h"

namespace zt {

bool isCidKey(const QString& code)
{
    if (code.size() != 4 || (code.front() != u'E' && code.front() != u'R'))
        return false;
    // An optional sign and digits, without blanks: what reads as an integer.
    const QStringView number = QStringView(code).mid(1);
    qsizetype at = (number.front() == u'+' || number.front() == u'-') ? 1 : 0;
    if (at == number.size())
        return false;
    for (; at < number.size(); ++at) {
        if (number[at] < u'0' || number[at] > u'9')
            return false;
    }
    return true;
}

} // namespace zt
