/*
 * Renders the mapped object number and its partition as text through TextForm.
 */
#include "relay/MappedObjectNumber.h"

#include "ui/TextForm.h"

namespace zt {

QString MappedObjectNumber::toString() const
{
    return TextForm("MappedObjectNumber")
        .field("objectNumber", objectNumber)
        .field("partition", partition)
        .str();
}

} // namespace zt
