#pragma once

#include "app/state/Provider.h"

#include <QtCore/QList>

#include <functional>
#include <memory>

namespace zt {

class ProviderScope;

// What a company switch owes the company it moves to: work that something of the company left
// behind asks, as it is discarded, to be started again for the new one (the dispatcher's
// channel when it was in use). It outlives a company switch and ends with the session, so that
// nothing owed by a session that signed out reaches the next one.
class CompanySwitchFollowUps
{
public:
    using FollowUp = std::function<void(ProviderScope&)>;

    // The list itself, shared: a provider discarded in the same reset may still add to it.
    class Owed
    {
    public:
        void owe(FollowUp followUp) { m_followUps.append(std::move(followUp)); }
        QList<FollowUp> take() { return std::exchange(m_followUps, {}); }
        bool isEmpty() const { return m_followUps.isEmpty(); }

    private:
        QList<FollowUp> m_followUps;
    };

    CompanySwitchFollowUps() : m_owed(std::make_shared<Owed>()) {}
    ~CompanySwitchFollowUps();

    const std::shared_ptr<Owed>& owed() const { return m_owed; }

    // Runs, once each, what is owed as soon as the new company's details have loaded or failed
    // to: the follow-ups read the company, and reading it while it loads would load it twice.
    void runOnceCompanyLoaded(ProviderScope& scope);

private:
    std::shared_ptr<Owed> m_owed;
    Subscription m_waiting;
};

extern const Provider<CompanySwitchFollowUps> companySwitchFollowUpsProvider;

} // namespace zt
