#pragma once

#include "areas/relay/model/ReceiverCodeTable.h"
#include "areas/relay/model/RegisteredObjects.h"
#include "areas/relay/translation/ObjectMappingIndex.h"

namespace zt {

// What translation knows of one receiver: nothing is read from the store while translating.
struct TranslationContext
{
    ReceiverCodeTable codeTable;
    RegisteredObjects registeredObjects;
    // The server's entries followed by the local ones.
    ObjectMappingIndex mappingIndex;

    bool operator==(const TranslationContext&) const = default;
};

} // namespace zt
