#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt::dev {

class DevServer;

// The company's event policies, to a signed-in caller, kept per company:
// - GET "event-policies/sources": {"data": [kinds]}; with the demo data "HUB", "NODA",
//   "VIDEO" and "PANEL".
// - GET "event-policies/catalog?sourceKind=…": the kind's items. The demo items come in every
//   form the service sends: a group object with "name" and "displayName" (or "code" and
//   "label"), a group text with "groupLabel", no group with known codes and category words in
//   mixed case, configured and not, an alarm flag differing from the incident flag, one item
//   without a code. "VIDEO" answers a bare list without the envelope, "PANEL" an object
//   payload in place of a list. An unknown kind lists nothing.
// - PUT "event-policies/batch" with [{"sourceKind", "eventCode", "createAlarm",
//   "createIncident"}]: sets both flags of each item named and marks it configured.
// - DELETE "event-policies?sourceKind=…": the kind's items back to the defaults.
// A test may list no kinds, fail the reset of one kind, replace a kind's catalogue (a flag as
// text, say) or refuse every call.
class DemoEventPolicies
{
    Q_DISABLE_COPY_MOVE(DemoEventPolicies)

public:
    DemoEventPolicies() = default;

    void addDemoData();
    void setKinds(QStringList kinds) { m_kinds = std::move(kinds); }
    // Replaces the kind's default items for every company not yet asked.
    void setCatalog(const QString& kind, QJsonArray items) { m_defaults.insert(kind, items); }
    // The reset of that kind is answered so until cleared.
    void setResetRefusal(const QString& kind, std::optional<CannedReply> refusal);
    // Every later call is answered so until cleared.
    void setRefusal(std::optional<CannedReply> refusal) { m_refusal = std::move(refusal); }
    // The company's items of the kind as they stand.
    QJsonArray catalog(const QString& companyId, const QString& kind);

    void install(DevServer& server, const DemoAccess& access);

private:
    QJsonArray& itemsOf(const QString& companyId, const QString& kind);
    CannedReply saveBatch(const QString& companyId, const QJsonValue& body);

    QStringList m_kinds;
    QHash<QString, QJsonArray> m_defaults;
    // Company id → kind → items.
    QHash<QString, QHash<QString, QJsonArray>> m_companies;
    QHash<QString, CannedReply> m_resetRefusals;
    std::optional<CannedReply> m_refusal;
};

} // namespace zt::dev
