#include "api/envelope/ErrorTextForm.h"

#include "base/Failure.h"

#include <optional>

namespace zt {

namespace {

// None for an empty pointer and for an error that is not a std::exception.
std::optional<QString> textFormOf(const std::exception_ptr& error)
{
    if (!error)
        return std::nullopt;
    // An exception_ptr gives no direct access to its error; rethrowing it is the way to reach the
    // object by type.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return errorTextForm(caught);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

QString errorTextForm(const std::exception& error)
{
    if (const auto* failure = dynamic_cast<const Failure*>(&error))
        return failure->toString();
    return QString::fromUtf8(error.what());
}

QString errorTextForm(const std::exception_ptr& error)
{
    return textFormOf(error).value_or(QString());
}

QString loggedErrorText(const std::exception_ptr& error)
{
    return textFormOf(error).value_or(QStringLiteral("неизвестная ошибка"));
}

QString errorMessageText(const std::exception& error)
{
    // A Failure without a message falls back to its text form, so the note still says which
    // failure it was.
    if (const auto* failure = dynamic_cast<const Failure*>(&error))
        return failure->message().isEmpty() ? failure->toString() : failure->message();
    return QString::fromUtf8(error.what());
}

} // namespace zt
