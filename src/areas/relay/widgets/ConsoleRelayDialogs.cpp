/*
 * Fills a RelayDialogs with callbacks that open the real dialogs and panels. Nothing opens while
 * it is assembled; each callback does its work when a page calls it. Copies of the result all
 * refer to the same scope.
 */
#include "areas/relay/widgets/ConsoleRelayDialogs.h"

#include "areas/relay/transport/SerialPortListing.h"
#include "areas/relay/widgets/EventCodeRulesPanel.h"
#include "areas/relay/widgets/RelayDiagnosticsPanel.h"
#include "areas/relay/widgets/TestEventDialog.h"
#include "areas/relay/widgets/editor/ReceiverEditorDialog.h"

namespace zt {

RelayDialogs consoleRelayDialogs(ProviderScope& scope)
{
    // The lambdas capture this pointer by value, so they stay valid after the function returns,
    // for as long as the scope lives.
    ProviderScope* in = &scope;
    RelayDialogs dialogs;
    dialogs.editReceiver = [in](QWidget* anchor, const ReceiverConfig& receiver, bool isNew,
                                const RelayDialogs::ChannelOwners& channelOwners,
                                std::function<void()> onDelete, RelayDialogs::EditorDone done) {
        ReceiverEditorRequest request;
        request.receiver = receiver;
        request.isNew = isNew;
        for (auto owner = channelOwners.cbegin(); owner != channelOwners.cend(); ++owner)
            request.channelOwners.insert(owner.key(), owner.value());
        request.onDelete = std::move(onDelete);
        // Read when the editor opens, not when the callbacks are assembled.
        request.listPorts = in->read(serialPortListingProvider).ports;
        ReceiverEditorDialog::open(anchor, std::move(request), std::move(done));
    };
    dialogs.sendTestEvent = [](QWidget* anchor, const ReceiverConfig& receiver,
                               RelayDialogs::TestEventDone done) {
        TestEventDialog::open(anchor, receiver, std::move(done));
    };
    dialogs.showCodeRules = [in](QWidget* anchor, const QString& receiverId) {
        EventCodeRulesPanel::open(anchor, *in, receiverId);
    };
    // Uses the scope its caller passes in and not the captured one; the new panel is returned for
    // the caller to place.
    dialogs.diagnostics = [](ProviderScope& panelScope, QWidget* parent) -> QWidget* {
        return new RelayDiagnosticsPanel(panelScope, parent);
    };
    return dialogs;
}

} // namespace zt
