#pragma once

#include "app/state/ProviderScope.h"
#include "areas/relay/model/ReceiverConfig.h"
#include "kit/components/OverlayDialog.h"

namespace zt {

class EventCodeRulesPanel;
class RowText;
class Surface;

// The receiver's event code rules over the whole window, at most 720 × 760: the title
// "Event code rules · " and the receiver's name, a close button, and the rules panel filling the
// rest. Escape, the close button and a click beside the card close it; so does the receiver's
// leaving the engine's list.
class EventCodeRulesDialog : public OverlayDialog
{
public:
    static constexpr int kMaxWidth = 720;
    static constexpr int kMaxHeight = 760;

    // Shows the dialog over the host with the keyboard in the search.
    static EventCodeRulesDialog* openOver(QWidget* host, ProviderScope& scope,
                                          const ReceiverConfig& receiver);

    EventCodeRulesDialog(QWidget* host, ProviderScope& scope, const ReceiverConfig& receiver);

    EventCodeRulesPanel* panel() const { return m_panel; }
    RowText* titleText() const { return m_title; }
    Surface* closeButton() const { return m_close; }
    bool isClosed() const { return m_closed; }

protected:
    void dismiss() override;

private:
    QString m_receiverId;
    RowText* m_title;
    Surface* m_close;
    EventCodeRulesPanel* m_panel;
    Subscription m_watch;
    bool m_closed = false;
};

} // namespace zt
