#pragma once

#include "app/state/Provider.h"
#include "app/time/TimeSourceProvider.h"
#include "kit/components/Toast.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

namespace zt {

// Shows each new message of a settings notifier's state as a toast on the panel's window and
// then clears it, so that the same text coming again shows again. The clear waits until every
// listener has seen the state. N's state has `message`; N has clearMessage().
template <class N>
Subscription messageToastListener(ProviderScope& scope, const NotifierProvider<N>& provider,
                                  QWidget* panel)
{
    using State = typename N::State;
    TimeSource& time = scope.read(timeSourceProvider);
    return scope.listen(provider, [&scope, &provider, &time, panel = QPointer<QWidget>(panel)](
                                      const State& before, const State& after) {
        if (!panel || !after.message || after.message == before.message)
            return;
        showToast(panel, *after.message, time);
        QTimer::singleShot(0, panel, [&scope, &provider] {
            if (scope.isAlive(provider))
                scope.notifier(provider).clearMessage();
        });
    });
}

} // namespace zt
