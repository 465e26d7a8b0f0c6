#pragma once

#include "api/envelope/ErrorTextForm.h"
#include "app/log/AppLogger.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <exception>
#include <optional>

namespace zt {

// The result of a finished load, or none when it failed; the failure is logged after the given
// words as a warning, or as a debug line for a quiet load the operator did not ask for.
template <class T>
std::optional<T> loggedResultOf(QFuture<T>& done, const QString& failure, bool quiet = false)
{
    try {
        return done.result();
    } catch (...) {
        const QString line =
            failure + QStringLiteral(": ") + errorTextForm(std::current_exception());
        if (quiet)
            appLogger().debug(line);
        else
            appLogger().warning(line);
        return std::nullopt;
    }
}

} // namespace zt
