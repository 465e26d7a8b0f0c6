#include "areas/journal/JournalEvent.h"

#include "base/TextForm.h"

namespace zt {

QString JournalEvent::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
