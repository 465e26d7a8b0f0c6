#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <utility>

namespace zt {

// What the engineers and client users controllers share: the tab that owns one hears every
// change of its state and shows its messages, and whatever answers after the tab is gone, or
// while it is not shown, changes or says nothing there.
class DeviceAccessController : public QObject
{
public:
    using Tell = std::function<void(const QString&)>;

    // Called after every change of the state.
    void setOnChanged(std::function<void()> changed) { m_changed = std::move(changed); }
    // Shows a message (a toast) while the tab is shown.
    void setTell(Tell tell) { m_tell = std::move(tell); }
    void setShownCheck(std::function<bool()> shown) { m_shown = std::move(shown); }

protected:
    void changed() const
    {
        if (m_changed)
            m_changed();
    }
    void tell(const QString& message) const
    {
        if (m_tell && (!m_shown || m_shown()))
            m_tell(message);
    }

private:
    std::function<void()> m_changed;
    Tell m_tell;
    std::function<bool()> m_shown;
};

} // namespace zt
