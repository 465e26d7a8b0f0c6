#pragma once

#include "app/state/ProviderScope.h"

#include <QtCore/QObject>

#include <memory>

namespace zt {

// Base of every notifier. A QObject so that asynchronous steps can use it as their context;
// such a step checks isDisposed() before it touches anything.
class NotifierBase : public QObject
{
public:
    ~NotifierBase() override;

    bool isDisposed() const { return m_disposed; }

protected:
    NotifierBase() = default;
    // The ref of the build that created this notifier: reads other providers, registers hooks.
    Ref& ref() const { return *m_ref; }
    void notifyChanged();

private:
    friend class ProviderElement;
    void attach(ProviderElement* element, std::shared_ptr<Ref> ref);
    void detach();
    virtual void buildInitialState() = 0;

    ProviderElement* m_element = nullptr;
    std::shared_ptr<Ref> m_ref;
    bool m_disposed = false;
};

// A notifier owns one immutable state value and replaces it whole; watchers see only complete
// values, and a replacement equal to the current state notifies nobody.
template <class S> class Notifier : public NotifierBase
{
public:
    using State = S;

    const S& state() const { return *m_state; }
    const std::shared_ptr<const S>& sharedState() const { return m_state; }

protected:
    // The first state; runs once per build of the provider, with ref() available.
    virtual S build() = 0;

    void setState(S next)
    {
        if (m_state && *m_state == next)
            return;
        m_state = std::make_shared<const S>(std::move(next));
        notifyChanged();
    }

private:
    void buildInitialState() final { m_state = std::make_shared<const S>(build()); }

    std::shared_ptr<const S> m_state;
};

} // namespace zt
