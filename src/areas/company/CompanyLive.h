#pragma once

#include <QtCore/QString>

#include <functional>

namespace zt {

class ProviderScope;

// The company's part of the alerts channel: a stream belongs to the company of the company
// state, not to the one the session's token names.
// The company the stream opens for; empty while it is not known yet.
QString alertsCompanyId(ProviderScope& scope);
// Loads the current company; done when the load has ended, whether it found one or not.
void loadCompanyForAlerts(ProviderScope& scope, std::function<void()> done);

} // namespace zt
