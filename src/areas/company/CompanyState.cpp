/*
 * Derives the next company state from the present one and gives it a text form.
 */
#include "areas/company/CompanyState.h"

#include "base/TextForm.h"

namespace zt {

// Whatever is not passed keeps its value: copyWith(true) alone leaves the old details and the old
// error in place.
CompanyState CompanyState::copyWith(bool loading, std::optional<CompanyDetails> newDetails,
                                    std::optional<QString> newError, bool clearError) const
{
    CompanyState next = *this;
    next.isLoading = loading;
    if (newDetails)
        next.details = std::move(newDetails);
    if (clearError)
        next.error.reset();
    else if (newError)
        next.error = std::move(newError);
    return next;
}

QString CompanyState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
