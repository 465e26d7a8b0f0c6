#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt::dev {

class DevServer;

// The incident history of each hub, to a signed-in caller:
// - GET "web/incidents/history?hubNumber=…[&start=…&end=…]": {"data": [...]}, the entries of
//   that number newest first, only those whose "createDate" lies between "start" and "end"
//   when both are given; 400 without "hubNumber" or with a bound that is not a time.
// Every hub number has a history of its own, made from the number so that it stays the same
// from run to run: alarms, technical events, arming and disarming, some without a title. A
// test may answer a number with any "data" instead (setData).
class DemoObjectHistory
{
    Q_DISABLE_COPY_MOVE(DemoObjectHistory)

public:
    DemoObjectHistory() : m_clock(&QDateTime::currentDateTime) {}

    // The entries of that hub over the last month, newest first.
    QJsonArray historyOf(const QString& hubNumber) const;
    // The answer's "data" for that number from now on, whatever it is.
    void setData(const QString& hubNumber, QJsonValue data) { m_data.insert(hubNumber, data); }
    // The history ends at this time; until set, at the time it was first asked for, so that
    // every answer of a run, and what a test reads here, carries the same dates.
    void setClock(std::function<QDateTime()> clock)
    {
        m_clock = std::move(clock);
        m_end.reset();
    }

    void install(DevServer& server, const DemoAccess& access);

private:
    CannedReply history(const ReceivedRequest& request) const;

    QHash<QString, QJsonValue> m_data;
    QDateTime end() const;

    std::function<QDateTime()> m_clock;
    mutable std::optional<QDateTime> m_end;
    DemoAccess::Gate m_gate;
};

} // namespace zt::dev
