#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace zt {

// One running service the console stops before it closes for an installation.
struct UpdateShutdownStep
{
    // As it stands in the update log: "канал тревог".
    QString name;
    // Whether the service was ever made; one that was not is not made for its stop.
    std::function<bool()> isCreated;
    std::function<QFuture<void>()> stop;
};
using UpdateShutdownSteps = QList<UpdateShutdownStep>;

// Stops each service that exists, in order, awaiting each; writes "выключение: " + name + " — " +
// whole milliseconds + " мс" after each, or "выключение: " + name + " — ошибка: " + the failure
// when it fails (and goes on), then "приложение закрывается на установку". Never fails.
QFuture<void> shutdownForUpdate(const UpdateShutdownSteps& steps,
                                std::function<void(const QString& line)> appendLog);

// The console's services, in the order they stop; the composition root puts them in place.
extern const Provider<UpdateShutdownSteps> updateShutdownStepsProvider;

} // namespace zt
