#include "areas/relay/widgets/ConsoleRelayDialogs.h"

#include "areas/relay/widgets/EventCodeRulesPanel.h"
#include "areas/relay/widgets/RelayDiagnosticsPanel.h"
#include "areas/relay/widgets/RelayDialogPlaceholders.h"
#include "areas/relay/widgets/TestEventDialog.h"

namespace zt {

RelayDialogs consoleRelayDialogs(ProviderScope& scope)
{
    RelayDialogs dialogs = placeholderRelayDialogs(scope);
    dialogs.sendTestEvent = [](QWidget* anchor, const ReceiverConfig& receiver,
                               RelayDialogs::TestEventDone done) {
        TestEventDialog::open(anchor, receiver, std::move(done));
    };
    ProviderScope* in = &scope;
    dialogs.showCodeRules = [in](QWidget* anchor, const QString& receiverId) {
        EventCodeRulesPanel::open(anchor, *in, receiverId);
    };
    dialogs.diagnostics = [](ProviderScope& in, QWidget* parent) -> QWidget* {
        return new RelayDiagnosticsPanel(in, parent);
    };
    return dialogs;
}

} // namespace zt
