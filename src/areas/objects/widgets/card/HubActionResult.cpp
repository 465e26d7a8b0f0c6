/*
 * Waits for an action's answer and then shows the matching toast, if the widget it belongs to
 * still exists.
 */
#include "areas/objects/widgets/card/HubActionResult.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "kit/components/Toast.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace zt {

void showHubActionResult(QWidget* context, ProviderScope& scope, QFuture<bool> action,
                         const QString& success, const QString& failure)
{
    QPointer<QWidget> shown(context);
    ProviderScope* shared = &scope;
    // An action that ends in an exception skips the toast, and the last handler absorbs the
    // exception.
    action
        .then([shown, shared, success, failure](bool done) {
            if (shown)
                showToast(shown, done ? success : failure, shared->read(timeSourceProvider));
        })
        .onFailed([] {});
}

} // namespace zt
