#pragma once

#include <QtCore/QString>

#include <exception>

namespace zt {

// A short text in the current language for a failed request: the answer's status decides
// first, then the failure kind. Anything the user cannot act on differently (another status,
// a bad response, an envelope refusal inside a 2xx answer, an error that is not an
// HttpFailure) gives the caller's fallback.
QString describeRequestError(const std::exception& error, const QString& fallback);
QString describeRequestError(const std::exception_ptr& error, const QString& fallback);

} // namespace zt
