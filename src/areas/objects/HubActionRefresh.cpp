#include "areas/objects/HubActionRefresh.h"

#include "api/envelope/ErrorTextForm.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"

namespace zt {

QFuture<bool> runHubActionAndRefresh(const std::function<void(bool)>& setBusy,
                                     const std::function<QFuture<void>()>& action,
                                     const std::function<QFuture<void>()>& refresh)
{
    setBusy(true);
    return requestOf<void>(action)
        .then([refresh](QFuture<void> done) -> QFuture<bool> {
            try {
                done.waitForFinished();
            } catch (...) {
                appLogger().warning(QStringLiteral("✗ The object action failed: ") +
                                    errorTextForm(std::current_exception()));
                return readyFuture(false);
            }
            return requestOf<void>(refresh).then([](QFuture<void> refreshed) {
                try {
                    refreshed.waitForFinished();
                    return true;
                } catch (...) {
                    appLogger().warning(QStringLiteral("✗ The object was not reloaded: ") +
                                        errorTextForm(std::current_exception()));
                    return false;
                }
            });
        })
        .unwrap()
        .then([setBusy](QFuture<bool> ran) {
            setBusy(false);
            try {
                return ran.result();
            } catch (...) {
                return false;
            }
        });
}

} // namespace zt
