/*
 * Writes a random 32-bit number in upper-case base 36: 35 gives "Z", 36 gives "10".
 */
#include "api/session/TerminalAccessId.h"

#include <QtCore/QRandomGenerator>

namespace zt {

QString terminalAccessIdOf(quint32 value)
{
    return QString::number(value, 36).toUpper();
}

QString terminalAccessId()
{
    return terminalAccessIdOf(QRandomGenerator::global()->generate());
}

} // namespace zt
