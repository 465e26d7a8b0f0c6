#pragma once

#include <QtCore/QString>

#include <exception>

namespace zt {

// The text form of a caught error, the one other code searches for status digits: a Failure
// gives its own toString(), any other error its what() read as UTF-8. An empty pointer or an
// error that is not a std::exception gives the empty text.
QString errorTextForm(const std::exception& error);
QString errorTextForm(const std::exception_ptr& error);

} // namespace zt
