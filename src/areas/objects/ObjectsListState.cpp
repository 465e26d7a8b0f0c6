#include "areas/objects/ObjectsListState.h"

#include "base/TextForm.h"

namespace zt {

QString ObjectsListState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
