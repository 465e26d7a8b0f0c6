#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DevServer;
struct ReceivedRequest;

// The company's read-only operators and the objects granted to them, to a signed-in caller of
// that company:
// - GET "readonly-access/operators": the operators as entered, in order;
// - GET "readonly-access/users/<id>/objects/detailed": {"objectNumber", "canProcessIncidents"}
//   of each granted object, in the order granted; an unknown operator is a 404;
// - POST "readonly-access/users/<id>/objects" {"objectNumber", "canProcessIncidents"}: grants
//   the object, or changes the flag of one already granted; a blank number is a 400;
// - DELETE "readonly-access/users/<id>/objects/<number>": revokes it; the last one revoked
//   drops the operator from the list (the role goes with it); an object not granted is a 404;
// - GET "readonly-access/me/processable-objects": the numbers whose incident handling is on
//   among the caller's own grants.
// The ids and numbers are read from the path as sent, one segment each, so a number holding
// "/", "?" or "#" arrives whole. With the demo data Zorvel Security (c-100) has the README's
// read-only operator (u-1008, the store room 2002-1 with handling on and 2001-1 without), one
// listed by "userId" without names and one by a numeric id without names or e-mail.
class DemoReadonlyAccess
{
    Q_DISABLE_COPY_MOVE(DemoReadonlyAccess)

public:
    struct Grant
    {
        QString objectNumber;
        bool canProcessIncidents = false;
    };

    DemoReadonlyAccess() = default;

    void addDemoData();
    // An operator of the company, as the list sends it, with its grants.
    void addOperator(const QString& companyId, const QJsonObject& entry,
                     const QList<Grant>& grants = {});
    QList<Grant> grantsOf(const QString& companyId, const QString& operatorId) const;
    // As the POST does: grants the object, or changes its flag; nothing for an unknown operator.
    void grant(const QString& companyId, const QString& operatorId, const Grant& grant);
    // Every later call but the caller's own processable objects is answered so until cleared:
    // a 400, 401, 403, 404 or 409, or a 200 with a non-zero code.
    void setRefusal(std::optional<CannedReply> refusal) { m_refusal = std::move(refusal); }
    // The lists go out as bare JSON lists, without the envelope.
    void setBareLists(bool bare) { m_bare = bare; }

    void install(DevServer& server, const DemoAccess& access);

private:
    struct Operator
    {
        QJsonObject entry;
        QList<Grant> grants;
    };

    CannedReply list(const QJsonArray& items) const;
    CannedReply usersCall(const ReceivedRequest& request, const DemoCaller& caller);
    Operator* find(const QString& companyId, const QString& operatorId);
    static void put(Operator& entry, const Grant& grant);

    QHash<QString, QList<Operator>> m_operators;
    std::optional<CannedReply> m_refusal;
    bool m_bare = false;
};

} // namespace zt::dev
