#include "areas/update/UpdateShutdown.h"

#include "api/envelope/ErrorTextForm.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPromise>

#include <exception>
#include <memory>

namespace zt {

namespace {

struct ShutdownRun
{
    UpdateShutdownSteps steps;
    std::function<void(const QString&)> appendLog;
    qsizetype next = 0;
    QElapsedTimer stopwatch;
    QPromise<void> done;
};

void noteStepFailure(ShutdownRun& run, const QString& name, const std::exception_ptr& error)
{
    run.appendLog(QStringLiteral("выключение: ") + name + QStringLiteral(" — ошибка: ") +
                  loggedErrorText(error));
}

// Starts the next service's stop, or ends the run when none is left; each stop is awaited
// before the next one starts.
void runNextStep(const std::shared_ptr<ShutdownRun>& run)
{
    while (run->next < run->steps.size()) {
        const UpdateShutdownStep& step = run->steps.at(run->next++);
        // A service that was never used is not made only to be stopped.
        if (step.isCreated && !step.isCreated())
            continue;
        run->stopwatch.start();
        QFuture<void> stopped;
        try {
            stopped = step.stop();
        } catch (...) {
            noteStepFailure(*run, step.name, std::current_exception());
            continue;
        }
        // A stop cancelled without a failure skips the continuation; onCanceled takes it up so
        // that the shutdown still goes on with the next service.
        stopped
            .then([run, name = step.name](QFuture<void> finished) {
                try {
                    finished.waitForFinished();
                    run->appendLog(QStringLiteral("выключение: ") + name + QStringLiteral(" — ") +
                                   QString::number(run->stopwatch.elapsed()) +
                                   QStringLiteral(" мс"));
                } catch (...) {
                    noteStepFailure(*run, name, std::current_exception());
                }
                runNextStep(run);
            })
            .onCanceled([run, name = step.name] {
                noteStepFailure(*run, name,
                                std::make_exception_ptr(std::runtime_error("остановка отменена")));
                runNextStep(run);
            });
        return;
    }
    run->appendLog(QStringLiteral("приложение закрывается на установку"));
    run->done.finish();
}

} // namespace

QFuture<void> shutdownForUpdate(const UpdateShutdownSteps& steps,
                                std::function<void(const QString& line)> appendLog)
{
    auto run = std::make_shared<ShutdownRun>();
    run->steps = steps;
    run->appendLog = std::move(appendLog);
    run->done.start();
    QFuture<void> done = run->done.future();
    runNextStep(run);
    return done;
}

const Provider<UpdateShutdownSteps> updateShutdownStepsProvider{
    "updateShutdownStepsProvider", [](Ref&) { return std::make_shared<UpdateShutdownSteps>(); }};

} // namespace zt
