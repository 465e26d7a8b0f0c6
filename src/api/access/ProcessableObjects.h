#pragma once

#include "app/state/AsyncValue.h"
#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QSet>

namespace zt {

class HttpClient;

// The object numbers a read-only operator may process: GET
// "readonly-access/me/processable-objects". Failures go to the caller.
QFuture<QStringList> fetchProcessableObjects(HttpClient& client);

// Empty for everyone but a read-only operator, and whenever the call fails: the monitoring
// screens then let the operator act on nothing rather than on everything.
class ProcessableObjectsNotifier : public Notifier<AsyncValue<QSet<QString>>>
{
protected:
    AsyncValue<QSet<QString>> build() override;
};

extern const NotifierProvider<ProcessableObjectsNotifier> processableObjectsProvider;

} // namespace zt
