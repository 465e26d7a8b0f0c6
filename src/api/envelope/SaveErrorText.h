#pragma once

#include <QtCore/QString>

#include <exception>

namespace zt {

// A short text in the current language for a failed save of an editor. The editors' save calls
// fail in several shapes (HttpFailure, ApiException, plain errors), so this looks for the status
// digits in the error's text form rather than at a status field; 401 is looked for first, then
// 403, 404 and 500.
QString describeSaveError(const std::exception& error);
QString describeSaveError(const std::exception_ptr& error);

} // namespace zt
