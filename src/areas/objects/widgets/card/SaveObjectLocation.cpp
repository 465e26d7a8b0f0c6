#include "areas/objects/widgets/card/SaveObjectLocation.h"

#include "app/async/Futures.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectInfoSaves.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/ObjectsRepository.h"
#include "areas/objects/card/ObjectCardNotifier.h"
#include "areas/objects/location/ObjectLocationBody.h"
#include "areas/objects/texts/ObjectLocationTexts.h"
#include "areas/objects/widgets/card/ObjectAboutTab.h"
#include "areas/objects/widgets/location/ObjectLocationPicker.h"
#include "kit/components/Toast.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace zt {

namespace save_object_location {

// The card still shows an about tab: the one the link was in, or the one laid anew for the
// object as it came back from the save.
bool aboutTabShown(QWidget* card)
{
    if (!card)
        return false;
    if (auto* tab = dynamic_cast<ObjectAboutTab*>(card))
        return tab->isVisible();
    const QList<ObjectAboutTab*> tabs =
        card->findChildren<ObjectAboutTab*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(tabs.cbegin(), tabs.cend(),
                       [](const ObjectAboutTab* tab) { return tab->isVisible(); });
}

} // namespace save_object_location

QFuture<bool> saveObjectLocation(QWidget* context, ProviderScope& scope,
                                 const MonitoredObject& object)
{
    ProviderScope* shared = &scope;
    // The tab is laid anew when the saved object comes back; the card around it stays, and a
    // toast shows only while it shows an about tab.
    QPointer<QWidget> shown(context && context->parentWidget() ? context->parentWidget() : context);
    return ObjectLocationPicker::ask(context, scope, locationPickerOpeningOf(object))
        .then([shared, shown, object](std::optional<ObjectLocationResult> chosen) {
            if (!chosen)
                return readyFuture(false);
            const auto busy = [shared](bool on) {
                shared->notifier(objectCardProvider).setActionInProgress(on);
            };
            return saveHubObjectInfo(shared->read(objectsRepositoryProvider),
                                     shared->notifier(objectsListProvider), busy, object.techId,
                                     objectLocationBody(object, *chosen))
                .then([shared, shown](bool saved) {
                    if (save_object_location::aboutTabShown(shown))
                        showToast(shown,
                                  saved ? ObjectLocationTexts::saved()
                                        : ObjectLocationTexts::saveFailed(),
                                  shared->read(timeSourceProvider));
                    return saved;
                });
        })
        .unwrap();
}

} // namespace zt
