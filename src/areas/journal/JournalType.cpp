/*
 * Writes an event type as text through the shared TextForm.
 */
#include "areas/journal/JournalType.h"

#include "base/TextForm.h"

namespace zt {

QString JournalType::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
