#pragma once

#include "areas/relay/RelayState.h"
#include "areas/relay/widgets/RelayDialogs.h"
#include "kit/screen/Screen.h"

class QScrollArea;
class QVBoxLayout;

namespace zt {

class ForwardingIntroText;
class RelayNoticeBox;
class RelayPageHeader;
class RelaySaveErrorBanner;
class ReceiversSection;

// Event forwarding on this workstation: which workstation it is, what the server decides for
// it, the receivers with the live state of each link, adding one, and the diagnostics below.
// Everything it shows follows the engine's state as published; its actions read the engine
// once and call it.
class ForwardingPage : public Screen
{
public:
    // The body's column is no wider than this, centred.
    static constexpr int kColumnWidth = 620;

    ForwardingPage(ProviderScope& scope, RelayDialogs dialogs, QWidget* parent = nullptr);

    RelayPageHeader* header() const { return m_header; }
    RelayNoticeBox* managedNote() const { return m_managed; }
    RelayNoticeBox* notice() const { return m_notice; }
    RelaySaveErrorBanner* saveError() const { return m_saveError; }
    ReceiversSection* receivers() const { return m_receivers; }
    // Where the diagnostics panel goes, below the receivers.
    QWidget* diagnosticsSlot() const { return m_diagnosticsSlot; }
    QScrollArea* body() const { return m_body; }

    void addReceiver();
    void openReceiver(const QString& receiverId);

protected:
    void start() override;

private:
    void showState(const RelayState& state);

    ProviderScope& m_scope;
    RelayDialogs m_dialogs;
    RelayPageHeader* m_header;
    QScrollArea* m_body;
    RelayNoticeBox* m_managed;
    QWidget* m_managedGap;
    RelayNoticeBox* m_notice;
    QWidget* m_noticeGap;
    RelaySaveErrorBanner* m_saveError;
    QWidget* m_saveErrorGap;
    ReceiversSection* m_receivers;
    QWidget* m_diagnosticsSlot;
};

} // namespace zt
