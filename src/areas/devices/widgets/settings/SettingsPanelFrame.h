#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace zt {

class ArmedConfigNotice;
class RefreshFromDeviceButton;
class TimeSource;

// The frame every device settings panel shares, top to bottom: the toolbar with "Refresh from
// device" (only panels that can ask the device to report again have it), the armed notice, and
// the body, which fills the rest. While the device is asked, a layer black at 60 % with a
// centred ring lies over the whole panel and takes the pointer and the keyboard.
//
// How a panel plugs in (OutputsPanel is the example):
//   1. Its state holds deviceId, loading, saving, loadError and message (plus refreshing where
//      it asks the device); its notifier derives from DeviceSettingsNotifier<State> and is one
//      per device id through a NotifierFamily<Notifier, QString>, which queues the first load.
//   2. The panel derives from this frame, given the arguments the settings dialog passes it
//      (DeviceSettingsArgs: the device id, the armed flag where its section takes one). It
//      calls addToolbar() when it has a refresh and setArmed() with the flag.
//   3. It listens to its notifier (ProviderScope::listen) and renders each state: setToolbar-
//      State(refreshing, enabled), setDimmed(refreshing), and setBody() with what
//      chooseSettingsBody() picks: progressBody(), a DeviceSettingsRetryView with its load, its
//      empty view, or its content; edits are off while isReadOnly(saving).
//   4. messageToastListener() shows each new message once and clears it.
//   5. ObjectSettingsDialog::renderPanel builds it for its section in place of the least
//      DeviceSettingsPanel.
class SettingsPanelFrame : public QWidget
{
public:
    explicit SettingsPanelFrame(TimeSource& time, QWidget* parent = nullptr);

    TimeSource& time() const { return m_time; }

    // A right-aligned toolbar with the refresh button.
    void addToolbar(const QString& label, std::function<void()> onRefresh);
    // The button is offered unless the device is being asked or the panel loads or saves.
    void setToolbarState(bool refreshing, bool enabled);
    // The notice with its text shows while armed; a panel without an armed flag never sets it.
    void setArmed(bool armed, const QString& notice);
    bool isArmed() const { return m_armed; }
    // A panel that takes the armed flag is read-only while armed or while it saves.
    bool isReadOnly(bool saving) const { return saving || m_armed; }
    // Puts the body in place of the one before, which goes.
    void setBody(QWidget* body);
    void setDimmed(bool dimmed);

    // A centred ring in the accent colour.
    QWidget* progressBody();

    RefreshFromDeviceButton* refreshButton() const { return m_refresh; }
    ArmedConfigNotice* armedNotice() const { return m_notice; }
    QWidget* body() const { return m_body; }
    QWidget* dimLayer() const { return m_dim; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TimeSource& m_time;
    QVBoxLayout* m_column;
    RefreshFromDeviceButton* m_refresh = nullptr;
    ArmedConfigNotice* m_notice = nullptr;
    QWidget* m_body = nullptr;
    QWidget* m_dim;
    bool m_armed = false;
};

} // namespace zt
