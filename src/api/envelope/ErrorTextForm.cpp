#include "api/envelope/ErrorTextForm.h"

#include "base/Failure.h"

namespace zt {

QString errorTextForm(const std::exception& error)
{
    if (const auto* failure = dynamic_cast<const Failure*>(&error))
        return failure->toString();
    return QString::fromUtf8(error.what());
}

QString errorTextForm(const std::exception_ptr& error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return errorTextForm(caught);
    } catch (...) {
        return {};
    }
}

} // namespace zt
