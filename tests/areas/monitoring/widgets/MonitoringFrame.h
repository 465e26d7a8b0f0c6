#pragma once

#include "api/session/AuthNotifier.h"
#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/monitoring/IncidentQueueNotifiers.h"
#include "areas/monitoring/widgets/MonitoringArea.h"
#include "kit/components/DismissibleInfoBanner.h"
#include "kit/components/Toast.h"
#include "kit/screen/AreaCatalogue.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeTime.h"
#include "support/ScriptedAuth.h"
#include "support/ServiceDouble.h"
#include "support/WidgetChildren.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

namespace zt::testing {

// The queue exactly as the test puts it: nothing is loaded on its own.
class PlacedQueue : public IncidentQueueNotifier
{
public:
    void put(IncidentQueueState state) { setState(std::move(state)); }

protected:
    IncidentQueueState build() override { return {}; }
};

inline ProviderOverride placedQueue()
{
    return incidentQueueProvider.overrideWith([] { return std::make_shared<PlacedQueue>(); });
}

// A window of the console in English on the monitoring routes, with time standing still until
// the test moves it. Over the service double with the operator signed in, or, with a scripted
// operator session, against an address where nothing answers.
class MonitoringFrame
{
public:
    enum class Service
    {
        double_,
        none,
    };

    explicit MonitoringFrame(Service service = Service::double_, QList<ProviderOverride> more = {})
    {
        more << timeSourceProvider.overrideWithValue(time)
             << AreaCatalogue({monitoringArea()}).routesOverride();
        if (service == Service::double_) {
            scope = double_.start(more);
            double_.signIn(*scope, kOperator);
        } else {
            scope = double_.startAgainst(ServiceDouble::refusedAddress(), more << scriptedAuth());
            static_cast<ScriptedAuth&>(scope->notifier(authProvider))
                .put(signedInAs({QStringLiteral("OPERATOR")}));
        }
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        window.resize(1280, 800);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
    }

    ~MonitoringFrame()
    {
        // The widgets go before the scope they read.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    template <class W> W* show(W* widget)
    {
        window.layout()->addWidget(widget);
        window.show();
        return widget;
    }

    // Shows a page that asks for the queue once it shows, and waits until that first load has
    // ended (with nothing behind the queue it ends at once); none when it never does.
    template <class W> W* showAfterFirstLoad(W* widget)
    {
        bool asked = false;
        bool answered = false;
        const Subscription watch = scope->listen(
            incidentQueueProvider, [&](const IncidentQueueState&, const IncidentQueueState& next) {
                asked = asked || next.loading;
                answered = answered || (asked && !next.loading);
            });
        show(widget);
        return awaitUntil([&answered] { return answered; }) ? widget : nullptr;
    }

    Router& router() { return scope->read(routerProvider); }
    IncidentQueueNotifier& queue() { return scope->notifier(incidentQueueProvider); }
    PlacedQueue& placed() { return static_cast<PlacedQueue&>(queue()); }
    QString tab() { return scope->read(monitoringTabProvider); }

    QStringList toasts() const
    {
        QStringList texts;
        for (ToastEntry* toast : ToastEntry::toastsOn(const_cast<QWidget*>(&window)))
            texts << toast->card()->text();
        return texts;
    }

    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    ServiceDouble double_;
    std::unique_ptr<ProviderScope> scope;
    QWidget window;
};

} // namespace zt::testing

Q_DECLARE_METATYPE(std::optional<QString>)
