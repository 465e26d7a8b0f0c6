/*
 * Hands the key to Failure first, then moves it into m_key.
 */
#include "areas/journal/JournalFormatException.h"

#include <utility>

namespace zt {

JournalFormatException::JournalFormatException(QString key)
    : Failure("JournalFormatException", key, QString()), m_key(std::move(key))
{
}

} // namespace zt
