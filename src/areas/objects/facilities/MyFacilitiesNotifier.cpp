#include "areas/objects/facilities/MyFacilitiesNotifier.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/RequestErrorText.h"
#include "api/session/AuthNotifier.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/objects/facilities/PersonalAccountApi.h"
#include "areas/objects/facilities/PersonalAccountResponse.h"
#include "areas/objects/texts/FacilityTexts.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace zt {

const NotifierProvider<MyFacilitiesNotifier> myFacilitiesProvider{"myFacilitiesProvider",
                                                                  SessionScope{116}};

MyFacilitiesState MyFacilitiesNotifier::build()
{
    // Not inside the build: a load that failed at once would replace the state before the
    // container had stored the first one. A sign-out may dispose of this notifier before then.
    QTimer::singleShot(0, this, [this] {
        if (!isDisposed())
            load();
    });
    return {};
}

QFuture<void> MyFacilitiesNotifier::load()
{
    if (isDisposed())
        return readyFuture();
    const int load = ++m_lastLoad;
    // Rebuilt after a sign-out while a page still watches: there is nobody to ask for.
    if (!ref().read(authProvider).session) {
        setState(state().copyWith({.loading = false, .clearError = true}));
        return readyFuture();
    }
    setState(state().copyWith({.loading = true, .clearError = true}));
    QFuture<QList<MyFacility>> fetched;
    try {
        fetched = readPersonalAccountRepository(ref()).fetchMyFacilities();
    } catch (...) {
        fetched = failedFuture<QList<MyFacility>>(std::current_exception());
    }
    // No context object: one whose context has gone when the answer comes fails an assertion.
    return fetched.then(
        [self = QPointer<MyFacilitiesNotifier>(this), load](QFuture<QList<MyFacility>> done) {
            if (!self || self->isDisposed() || load != self->m_lastLoad)
                return;
            try {
                self->setState(self->state().copyWith({.loading = false, .items = done.result()}));
            } catch (...) {
                const std::exception_ptr error = std::current_exception();
                appLogger().warning(QStringLiteral("✗ Facilities: ") +
                                    personalAccountLogText(errorTextForm(error)));
                self->setState(self->state().copyWith(
                    {.loading = false,
                     .error = describeRequestError(error, FacilityTexts::loadFailed())}));
            }
        });
}

} // namespace zt
