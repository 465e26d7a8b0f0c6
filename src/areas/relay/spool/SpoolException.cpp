/*
 * Wraps a file error in the user's queue message and keeps the bare error beside it.
 */
#include "areas/relay/spool/SpoolException.h"

#include "api/envelope/ErrorTextForm.h"
#include "areas/relay/texts/RelayTexts.h"

#include <utility>

namespace zt {

// The base reads error before the member initialiser moves it away.
SpoolException::SpoolException(QString error)
    : Failure("SpoolException", error, RelayTexts::queueUnavailable().arg(error)),
      m_error(std::move(error))
{
}

QString SpoolException::detailOf(const std::exception& error)
{
    return errorMessageText<SpoolException>(error, &SpoolException::error);
}

} // namespace zt
