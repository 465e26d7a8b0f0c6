#pragma once

#include "app/state/Provider.h"
#include "areas/company/MyCompaniesState.h"

#include <QtCore/QFuture>

namespace zt {

// The companies the signed-in user may switch to, and the personal account. It loads when it
// is first read, again whenever the session's company or personal flag changes, and whenever
// reload() is asked for (the account menu asks at each opening).
class MyCompaniesNotifier : public Notifier<MyCompaniesState>
{
public:
    // Never fails: a failure ends in the state's error. Of loads that overlap, only the last
    // one asked for is stored.
    virtual QFuture<void> reload();

protected:
    MyCompaniesState build() override;

private:
    int m_lastLoad = 0;
};

// Reset on sign-out and on a company switch, after the user's profile, before the company.
extern const NotifierProvider<MyCompaniesNotifier> myCompaniesProvider;

} // namespace zt
