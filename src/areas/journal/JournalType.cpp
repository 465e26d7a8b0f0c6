#include "areas/journal/JournalType.h"

#include "base/TextForm.h"

namespace zt {

QString JournalType::toString() const
{
    return TextForm("JournalType")
        .field("id", id)
        .field("name", name)
        .field("description", description)
        .str();
}

size_t qHash(const JournalType& type, size_t seed)
{
    return qHashMulti(seed, type.id, type.name, type.description);
}

} // namespace zt
