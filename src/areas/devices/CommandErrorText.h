#pragma once

#include <QtCore/QString>

#include <exception>

namespace zt {

// The user's text, in the current language, for a failed device command: by the answer's
// status when the client got one, by the kind of failure when it got none, else by the
// failure's text.
QString describeCommandError(const std::exception_ptr& error);

} // namespace zt
