/*
 * Writes the journal's state as text through the shared TextForm.
 */
#include "areas/journal/JournalState.h"

#include "base/TextForm.h"

namespace zt {

QString JournalState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
