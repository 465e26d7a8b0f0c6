#pragma once

#include <QtCore/QString>

#include <exception>
#include <functional>

namespace zt {

// The text forms of a caught error, one place for every area.

// The text form, the one the log shows and other code searches for status digits: a Failure
// gives its own toString(), any other error its what() read as UTF-8. An empty pointer or an
// error that is not a std::exception gives the empty text.
QString errorTextForm(const std::exception& error);
QString errorTextForm(const std::exception_ptr& error);

// The text form for a log line, which never ends in nothing: an empty pointer or an error that
// is not a std::exception reads "неизвестная ошибка", like the rest of the log in Russian.
QString loggedErrorText(const std::exception_ptr& error);

// The form for the user, where a note says in its own words what failed: a Failure's message,
// or its text form when it has none; any other error's what() read as UTF-8.
QString errorMessageText(const std::exception& error);

// The same, but a failure of type Detailed is told by a part of its own: a failure whose
// message repeats what the note around it already says gives only its detail.
template <class Detailed, class Part>
QString errorMessageText(const std::exception& error, Part detailOf)
{
    if (const auto* detailed = dynamic_cast<const Detailed*>(&error))
        return std::invoke(detailOf, *detailed);
    return errorMessageText(error);
}

} // namespace zt
