/*
 * Maps an answer's status to the operator's error text.
 */
#include "areas/objects/trash/TrashTexts.h"

namespace zt {

QString deleteObjectErrorText(std::optional<int> status)
{
    // No status counts as 0, which matches no case and gets the general text.
    switch (status.value_or(0)) {
    case 403:
        return TrashTexts::forbidden();
    case 404:
        return TrashTexts::notFound();
    case 409:
        return TrashTexts::cannotDelete();
    default:
        return TrashTexts::deleteFailed();
    }
}

} // namespace zt
