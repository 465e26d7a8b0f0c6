#pragma once

#include "app/state/Provider.h"

#include <QtCore/QString>

#include <functional>

class QWidget;

namespace zt {

class ProviderScope;

// Opens an incident's history over the context's window. The dialog belongs to incident
// monitoring, which builds on the journal, so the journal asks through this and the console's
// start-up puts monitoring's dialog in place; without it, nothing opens.
struct IncidentHistoryOpener
{
    std::function<void(QWidget* context, ProviderScope& scope, const QString& incidentId)> open;
};

extern const Provider<IncidentHistoryOpener> incidentHistoryOpenerProvider;

} // namespace zt
