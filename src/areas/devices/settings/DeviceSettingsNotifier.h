#pragma once

#include "app/state/Notifier.h"
#include "areas/devices/settings/DeviceSettingsApi.h"

#include <QtCore/QString>
#include <QtCore/QTimer>

#include <functional>
#include <utility>

namespace zt {

// The base of a device settings panel's notifier: one per device id (a NotifierFamily keyed by
// the id), holding one immutable state S with at least `deviceId`, `loading`, `saving`,
// `loadError` and `message` (std::optional<QString>).
//
// A panel's notifier derives from it and gives
//   - initialState(): the state the panel's first frame shows, with loading set;
//   - firstLoad(): the first read, run in a call queued when the notifier is built, so that the
//     first frame already shows the loading state and no answer arrives while the container
//     is still storing the first state.
// Its operations read the requests through api() and replace the state with update(); each
// that sets a flag checks it first and drops a second call (no queue). Outcomes go to
// `message`, which the panel shows once (messageToastListener) and clears with clearMessage().
template <class S> class DeviceSettingsNotifier : public Notifier<S>
{
public:
    explicit DeviceSettingsNotifier(QString deviceId) : m_deviceId(std::move(deviceId)) {}

    const QString& deviceId() const { return m_deviceId; }

    void clearMessage()
    {
        if (this->state().message)
            update([](S& next) { next.message.reset(); });
    }

protected:
    virtual S initialState() const = 0;
    virtual void firstLoad() = 0;

    S build() final
    {
        QTimer::singleShot(0, this, [this] {
            if (!this->isDisposed())
                firstLoad();
        });
        return initialState();
    }

    DeviceSettingsApi& api() const { return this->ref().read(deviceSettingsApiProvider); }

    // The state with one change applied to a copy of it.
    void update(const std::function<void(S&)>& change)
    {
        S next = this->state();
        change(next);
        this->setState(std::move(next));
    }

private:
    QString m_deviceId;
};

} // namespace zt
