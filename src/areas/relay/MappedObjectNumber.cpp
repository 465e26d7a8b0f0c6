#include "areas/relay/MappedObjectNumber.h"

#include "base/TextForm.h"

namespace zt {

QString MappedObjectNumber::toString() const
{
    return TextForm("MappedObjectNumber")
        .field("objectNumber", objectNumber)
        .field("partition", partition)
        .str();
}

} // namespace zt
