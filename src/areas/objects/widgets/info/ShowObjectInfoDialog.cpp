/*
 * Wires the object form to the application's providers and opens it over a window. The save action
 * handed to the dialog joins the repository, the list notifier and a busy setter, so the dialog
 * itself needs none of them. The function returns while the form is still open, and the result
 * arrives later through the future.
 */
#include "areas/objects/widgets/info/ShowObjectInfoDialog.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/ObjectInfoSaves.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRepository.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/widgets/info/ObjectInfoDialog.h"
#include "areas/objects/widgets/info/ObjectInfoTextField.h"
#include "kit/components/DateTimePickers.h"

#include <QtWidgets/QWidget>

namespace zt {

QFuture<bool> showObjectInfoDialog(QWidget* context, ProviderScope& scope,
                                   const MonitoredObject& object,
                                   std::function<void(bool)> setCardBusy)
{
    QWidget* host = context ? context->window() : nullptr;
    // Without a window to cover, no dialog is made and the caller gets a finished false at once.
    if (!host)
        return QtFuture::makeReadyFuture(false);
    // Without a setter of its own the open card's busy flag is the one the save holds.
    const std::function<void(bool)> busy =
        setCardBusy ? std::move(setCardBusy) : [&scope](bool on) {
            scope.notifier(objectCardProvider).setActionInProgress(on);
        };
    // The scope is captured by reference and read only when a save starts, so it has to outlive
    // the dialog; the busy setter is copied in.
    ObjectInfoDialog::Save save = [&scope, busy](const QString& techId, const QJsonObject& body) {
        return saveDeviceObjectInfo(scope.read(objectsRepositoryProvider),
                                    scope.notifier(objectsListProvider), busy, techId, body);
    };
    auto* dialog =
        new ObjectInfoDialog(host, object, std::move(save), scope.read(dateTimePickersProvider),
                             scope.read(timeSourceProvider));
    QFuture<bool> answer = dialog->answer();
    dialog->present();
    // The keyboard starts in the first field: the operator came to type.
    dialog->nameField()->input()->setFocus(Qt::PopupFocusReason);
    return answer;
}

} // namespace zt
