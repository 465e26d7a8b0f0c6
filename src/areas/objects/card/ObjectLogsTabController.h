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

    void setStartDate(std::optional<QDate> day);
    void setEndDate(std::optional<QDate> day);
    void setTypeId(std::optional<QString> typeId);

    // Runs the tab's page request: loading before it, the page after it, an empty page for a
    // failure.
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
};

} // namespace zt
