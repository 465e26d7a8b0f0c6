/*
 * Builds the text form of a contacts key through TextForm.
 */
#include "areas/monitoring/IncidentContactsKey.h"

#include "base/TextForm.h"

namespace zt {

QString IncidentContactsKey::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
