#include "areas/relay/widgets/AddReceiverFlow.h"

#include "app/async/Futures.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/widgets/ReceiverTemplate.h"

#include <memory>

namespace zt {

void addReceiverDefaults(QWidget* anchor, ProviderScope& scope, const RelayDialogs& dialogs)
{
    if (!dialogs.editReceiver)
        return;
    RelayController& relay = scope.notifier(relayControllerProvider);
    const ReceiverConfig receiver =
        newReceiverTemplate(relay.state(), scope.read(timeSourceProvider));
    auto answered = std::make_shared<bool>(false);
    ProviderScope* in = &scope;
    dialogs.editReceiver(anchor, receiver, true, otherReceiverChannels(relay.state(), receiver.id),
                         {}, [in, answered](std::optional<ReceiverConfig> edited) {
                             // One editor adds one receiver, whatever it answers after its first
                             // answer.
                             if (std::exchange(*answered, true) || !edited)
                                 return;
                             // The engine says in its state how the start and the save went; the
                             // page shows it.
                             in->notifier(relayControllerProvider)
                                 .addReceiver(*edited)
                                 .onFailed([](const OwnerGone&) {});
                         });
}

} // namespace zt
