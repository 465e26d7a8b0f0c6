/*
 * Fills the dialog entries with handlers that share one toast helper, and leaves diagnostics null.
 * Where an entry has a done callback, the handler passes it an empty result straight after the
 * toast.
 */
#include "areas/relay/widgets/RelayDialogPlaceholders.h"

#include "app/state/Provider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/texts/ForwardingPageTexts.h"
#include "kit/components/Toast.h"

namespace zt {

RelayDialogs placeholderRelayDialogs(ProviderScope& scope)
{
    ProviderScope* in = &scope;
    const auto notReady = [in](QWidget* anchor) {
        showToast(anchor, ForwardingPageTexts::dialogNotReady(), in->read(timeSourceProvider));
    };
    RelayDialogs dialogs;
    dialogs.editReceiver = [notReady](QWidget* anchor, const ReceiverConfig&, bool,
                                      const RelayDialogs::ChannelOwners&, std::function<void()>,
                                      RelayDialogs::EditorDone done) {
        notReady(anchor);
        // The answer comes before editReceiver returns, so the opener must be ready for it during
        // the call. The delete callback is ignored.
        done(std::nullopt);
    };
    dialogs.sendTestEvent = [notReady](QWidget* anchor, const ReceiverConfig&,
                                       RelayDialogs::TestEventDone done) {
        notReady(anchor);
        done(std::nullopt);
    };
    dialogs.showCodeRules = [notReady](QWidget* anchor, const QString&) { notReady(anchor); };
    return dialogs;
}

} // namespace zt
