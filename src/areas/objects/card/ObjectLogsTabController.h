#pragma once

#include "areas/journal/JournalExportFormat.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/card/ObjectLogsTabState.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>

#include <functional>

namespace zt {

class ProviderScope;

// The number an object's log is asked for by: a hub's number; a device's number, else its
// device id; a virtual object's device id. "" when that is empty.
QString deviceLogObjectNumber(const MonitoredObject& object);

// The log tab's data for one object: its filter, its page's loading states, its type list and
// its export. The tab owns it; whatever answers after the tab is gone changes nothing and says
// nothing, and messages are told only while the tab is shown.
class ObjectLogsTabController : public QObject
{
public:
    using Tell = std::function<void(const QString&)>;
    using PageRequest = std::function<QFuture<JsonPage>()>;

    ObjectLogsTabController(ProviderScope& scope, MonitoredObject object, Tell tell);

    const ObjectLogsTabState& state() const { return m_state; }
    // Called after every change of the state.
    void setOnChanged(std::function<void()> changed) { m_changed = std::move(changed); }
    // Whether the tab is on screen now; messages wait for nothing and are dropped meanwhile.
    void setShownCheck(std::function<bool()> shown) { m_shown = std::move(shown); }

    const MonitoredObject& object() const { return m_object; }
    // The tab handed another object: one with another id starts again on page 0 and loads; the
    // filter stays as it is.
    void setObject(MonitoredObject object);

    // Each filter change stores the value (none clears it), goes back to page 0 and loads.
    QFuture<void> setStartDate(std::optional<QDate> day);
    QFuture<void> setEndDate(std::optional<QDate> day);
    QFuture<void> setTypeId(std::optional<QString> typeId);
    // "Next →" and "← Back": the page after or before, loaded; nothing before page 0.
    QFuture<void> nextPage();
    QFuture<void> previousPage();

    // The page of the tab's page and filter, asked by the object's kind.
    QFuture<void> loadDeviceLogPage();
    // Runs a page request: loading before it, the page after it, an empty page for a failure.
    // Only the answer to the latest request is shown: one to a request that started before it
    // is dropped, so that a slow page of an earlier filter never lands under the newer one, and
    // loading stays set until the latest answers.
    QFuture<void> loadPage(const PageRequest& request);
    // The type list of the filter; a failure keeps the one held.
    QFuture<void> loadDeviceLogEventTypes();
    // The export menu's handler: asks for the object's log in that format with the tab's filter
    // and writes it where the user chooses; "File saved: " + path, "Log export error" or, for a
    // cancelled dialog, nothing.
    QFuture<void> exportDeviceLog(JournalExportFormat format);

private:
    void change(const std::function<void(ObjectLogsTabState&)>& edit);
    void tell(const QString& message) const;

    ProviderScope& m_scope;
    MonitoredObject m_object;
    Tell m_tell;
    std::function<void()> m_changed;
    std::function<bool()> m_shown;
    ObjectLogsTabState m_state;
    // Counts the page requests: an answer to an earlier one is stale.
    quint64 m_lastRequest = 0;
};

} // namespace zt
