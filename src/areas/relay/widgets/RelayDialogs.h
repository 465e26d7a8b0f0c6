#pragma once

#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/model/TestEventRequest.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <functional>
#include <optional>

class QWidget;

namespace zt {

class ProviderScope;

// The dialogs the forwarding page and the receiver settings dialog open but do not own: the
// receiver editor, the test event, the code rules and the diagnostics panel. Each entry shows
// its dialog over the anchor's window and answers through its callback, once; the openers act
// on the answer. The console passes the real ones, tests pass fakes.
struct RelayDialogs
{
    // The event the test event dialog composed, as RelayController::sendTestEvent takes it.
    using TestEvent = TestEventRequest;

    // channel key → display name of every other receiver that holds a channel
    // (otherReceiverChannels).
    using ChannelOwners = QMap<QString, QString>;
    using EditorDone = std::function<void(std::optional<ReceiverConfig>)>;
    using TestEventDone = std::function<void(std::optional<TestEvent>)>;

    // The receiver editor. done gets the edited receiver from Save, nothing from every other way
    // out. onDelete is given only for an existing receiver and shows the editor's delete button;
    // pressed, the editor closes itself without a result and calls it.
    std::function<void(QWidget* anchor, const ReceiverConfig& receiver, bool isNew,
                       const ChannelOwners& channelOwners, std::function<void()> onDelete,
                       EditorDone done)>
        editReceiver;
    // The test event dialog for the receiver: done gets the event to send, or nothing.
    std::function<void(QWidget* anchor, const ReceiverConfig& receiver, TestEventDone done)>
        sendTestEvent;
    // The event code rules of the receiver, in a dialog of their own.
    std::function<void(QWidget* anchor, const QString& receiverId)> showCodeRules;
    // The diagnostics panel under the receivers; it watches the engine itself. Null: no panel.
    std::function<QWidget*(ProviderScope& scope, QWidget* parent)> diagnostics;
};

} // namespace zt
