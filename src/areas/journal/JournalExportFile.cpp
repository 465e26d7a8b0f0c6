/*
 * Prints the fields of an export file as text through TextForm.
 */
#include "areas/journal/JournalExportFile.h"

#include "base/TextForm.h"

namespace zt {

QString JournalExportFile::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
