#pragma once

#include "areas/devices/DeviceLockState.h"
#include "areas/objects/MonitoredObject.h"
#include "kit/components/Surface.h"

#include <optional>

class QLabel;
class QVBoxLayout;

namespace zt {

class DialogActionButton;
class LockDialogButton;
class ProviderScope;

// The card at the foot of the control tab that shows whether the device's service lock is on
// and puts it on or takes it off. The control tab decides whether it shows at all
// (showsDeviceLockCard). It reads the lock when it is first shown, on Retry, after a change and
// when it is handed an object with another id or device id; nothing is polled. A virtual
// object's lock covers its own partition of the device; any other object's the whole device.
class DeviceLockPanel : public Surface
{
public:
    DeviceLockPanel(ProviderScope& scope, const MonitoredObject& object, QWidget* parent = nullptr);

    // Reads the lock again when the id or the device id differ from the object shown.
    void setObject(const MonitoredObject& object);
    // Reads the lock now (what Retry does).
    void reload();
    // Asks to put the lock on or take it off, the opposite of what was last read.
    void toggle();

    const std::optional<DeviceLockState>& lockState() const { return m_lockState; }
    bool isLoading() const { return m_loading; }
    bool hasLoadFailed() const { return m_loadFailed; }
    bool isBusy() const { return m_busy; }
    const MonitoredObject& object() const { return m_object; }

    // What the card shows now; none while the spot holds something else.
    LockDialogButton* toggleButton() const { return m_toggle; }
    DialogActionButton* retryButton() const { return m_retry; }
    // The texts under the explanation, top to bottom.
    QStringList stateLines() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void change(bool lock);
    void rebuild();
    void tell(const QString& message);

    ProviderScope& m_scope;
    MonitoredObject m_object;
    std::optional<DeviceLockState> m_lockState;
    bool m_loading = false;
    bool m_loadFailed = false;
    bool m_busy = false;
    bool m_started = false;
    // Counts the reads, so that an answer for an object no longer shown is dropped.
    int m_read = 0;

    QWidget* m_content = nullptr;
    QVBoxLayout* m_column = nullptr;
    LockDialogButton* m_toggle = nullptr;
    DialogActionButton* m_retry = nullptr;
    QList<QLabel*> m_stateLabels;
};

} // namespace zt
