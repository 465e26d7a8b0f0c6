/*
 * Holds the state behind two views, the engineer list of a device and the dialog that assigns one,
 * and turns the outcome of each request into a new state. A state change copies m_state, edits the
 * copy and passes it to set(), which stores it and calls changed() only when something differs.
 * Requests start through requestOf, and their outcome is taken in a continuation wrapped in
 * guarded(this, ...): reading the finished future there rethrows its failure, and failedText turns
 * that into a log line and a text to show.
 */
#include "areas/devices/access/DeviceEngineersController.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/envelope/SaveErrorText.h"
#include "app/log/AppLogger.h"
#include "app/state/NotifierSteps.h"
#include "areas/devices/texts/DeviceAccessTexts.h"

namespace zt {

namespace engineers_controller {

// One failure gets two wordings: loggedErrorText goes to the log with the device id,
// describeSaveError goes back to the caller to be shown.
QString failedText(const QString& what, const QString& deviceId, const std::exception_ptr& error)
{
    appLogger().warning(QStringLiteral("✗ ") + what + QStringLiteral(" (") + deviceId +
                        QStringLiteral("): ") + loggedErrorText(error));
    return describeSaveError(error);
}

} // namespace engineers_controller

using namespace engineers_controller;

DeviceEngineersController::DeviceEngineersController(DeviceEngineersApi api, QString deviceId)
    : m_api(api), m_deviceId(std::move(deviceId))
{
}

void DeviceEngineersController::set(DeviceEngineersState next)
{
    // A load() begun while the state is already loading without an error builds an equal state, so
    // it ends here and changed() is not called again.
    if (next == m_state)
        return;
    m_state = std::move(next);
    changed();
}

void DeviceEngineersController::setDeviceId(const QString& deviceId)
{
    if (deviceId == m_deviceId)
        return;
    m_deviceId = deviceId;
    // Runs after m_deviceId is replaced, because load() copies the id from there.
    if (m_started)
        load();
}

QFuture<void> DeviceEngineersController::load()
{
    m_started = true;
    // Each load takes its own number. If load 1 is pending and a device change starts load 2,
    // m_load is 2, so the answer to load 1 finds 1 != 2 and drops its list or error; loading stays
    // on until load 2 lands.
    const quint64 load = ++m_load;
    DeviceEngineersState next = m_state;
    next.loading = true;
    next.error.reset();
    set(std::move(next));
    // Copied so that the request and the log line keep the device this load began with, even if
    // setDeviceId changes the member meanwhile.
    const QString deviceId = m_deviceId;
    using List = QList<EngineerAssignment>;
    return requestOf<List>([this, deviceId] { return m_api.fetchDeviceEngineers(deviceId); })
        .then(guarded(this,
                      [this, load, deviceId](QFuture<List> done) {
                          if (load != m_load)
                              return;
                          DeviceEngineersState next = m_state;
                          next.loading = false;
                          try {
                              // result() rethrows a failed fetch before the assignment happens,
                              // which is why the previous list survives an error.
                              next.engineers = done.result();
                          } catch (...) {
                              next.error = failedText(QStringLiteral("Device engineers"), deviceId,
                                                      std::current_exception());
                          }
                          set(std::move(next));
                      }))
        .onFailed([] {});
}

void DeviceEngineersController::refresh()
{
    // setDeviceId calls load() directly and skips this check, since a running load for the former
    // device must not hold up the new one.
    if (!m_state.loading)
        load();
}

QFuture<void> DeviceEngineersController::unassign(const EngineerAssignment& assignment)
{
    // Both values are copied because the request outlives this call, while the assignment is only
    // a reference.
    const QString deviceId = m_deviceId;
    const QString email = assignment.engineerEmail;
    return requestOf<void>(
               [this, deviceId, email] { return m_api.deleteEngineerAssignment(deviceId, email); })
        .then(guarded(this,
                      [this, deviceId](QFuture<void> done) {
                          try {
                              // The future has already finished, so this does not block; it is
                              // here to rethrow a failure, as a void future has no result to read.
                              done.waitForFinished();
                          } catch (...) {
                              tell(failedText(QStringLiteral("Engineer unassignment"), deviceId,
                                              std::current_exception()));
                              return;
                          }
                          tell(DeviceAccessTexts::unassigned());
                          // The list is not edited locally: the removed engineer disappears when
                          // the service's new list arrives.
                          load();
                      }))
        .onFailed([] {});
}

AssignEngineerController::AssignEngineerController(DeviceEngineersApi api, QString deviceId)
    : m_api(api), m_deviceId(std::move(deviceId))
{
}

void AssignEngineerController::set(AssignEngineerState next)
{
    if (next == m_state)
        return;
    m_state = std::move(next);
    changed();
}

QFuture<void> AssignEngineerController::load()
{
    using List = QList<CompanyEngineer>;
    return requestOf<List>([this] { return m_api.fetchCompanyEngineers(); })
        .then(guarded(this,
                      [this](QFuture<List> done) {
                          AssignEngineerState next = m_state;
                          // This load only turns loading off and never on; until it does, assign()
                          // refuses to send.
                          next.loading = false;
                          try {
                              next.engineers = done.result();
                          } catch (...) {
                              next.error = failedText(QStringLiteral("Company engineers"),
                                                      m_deviceId, std::current_exception());
                          }
                          set(std::move(next));
                      }))
        .onFailed([] {});
}

void AssignEngineerController::choose(const QString& email)
{
    AssignEngineerState next = m_state;
    // An error already in the state stays; removing it is left to clearError().
    next.selected = email;
    set(std::move(next));
}

void AssignEngineerController::clearError()
{
    AssignEngineerState next = m_state;
    next.error.reset();
    set(std::move(next));
}

QFuture<std::optional<QString>> AssignEngineerController::assign()
{
    using Answer = std::optional<QString>;
    // A second press during a save ends here, so the assignment is not posted twice.
    if (m_state.loading || m_state.saving)
        return QtFuture::makeReadyFuture(Answer());
    AssignEngineerState next = m_state;
    if (!m_state.selected || m_state.selected->isEmpty()) {
        next.error = DeviceAccessTexts::selectEngineer();
        set(std::move(next));
        return QtFuture::makeReadyFuture(Answer());
    }
    // Taken before sending, so a choose() during the save changes neither the e-mail posted nor
    // the one answered.
    const QString email = *m_state.selected;
    next.saving = true;
    next.error.reset();
    set(std::move(next));
    return valueOr(
        requestOf<void>([this, email] { return m_api.postEngineerAssignment(m_deviceId, email); })
            .then(guarded(this,
                          [this, email](QFuture<void> done) -> Answer {
                              try {
                                  done.waitForFinished();
                              } catch (...) {
                                  // Starts from the state as it is now, not as it was when sent,
                                  // so a choice made meanwhile is kept.
                                  AssignEngineerState failed = m_state;
                                  failed.saving = false;
                                  failed.error = failedText(QStringLiteral("Engineer assignment"),
                                                            m_deviceId, std::current_exception());
                                  set(std::move(failed));
                                  return std::nullopt;
                              }
                              // With saving left on, a further assign() on this controller is
                              // turned away by its first check.
                              return email;
                          })),
        [] { return Answer(); });
}

} // namespace zt
