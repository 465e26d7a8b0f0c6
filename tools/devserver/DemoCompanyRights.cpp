/*
 * Serves each company's matrix of rights, a JSON tree of groups, their privileges and each
 * privilege's entries per role, and lets the company's owner switch single entries. GET answers
 * the caller's own tree and PATCH names one role and one privilege in its path. A change rewrites
 * the stored tree, so the next GET and enabled() show it. Each PATCH by an owner with a
 * well-formed path is also logged, whether it succeeds or not. install() must run before requests
 * come, since it sets the prefix by which paths are taken apart.
 */
#include "devserver/DemoCompanyRights.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonArray>

namespace zt::dev {

namespace demorights {

// Undefined leaves out "data", whereas a successful change answers with a null.
CannedReply refusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

// Builds one privilege with its role entries in the order given. The flags are JSON values rather
// than bools so that the demo data can hold a wrongly typed one. Without a value for enforced the
// key is left out, which a reader can tell from an explicit false.
QJsonObject privilege(const QString& id, const QString& authority, const QString& title,
                      const QList<QPair<QString, QJsonValue>>& roles,
                      std::optional<bool> enforced = std::nullopt)
{
    QJsonArray entries;
    for (const auto& role : roles)
        entries.append(QJsonObject{{"roleId", role.first}, {"enabled", role.second}});
    QJsonObject made{{"id", id}, {"authority", authority}, {"title", title}, {"roles", entries}};
    if (enforced)
        made.insert("enforced", *enforced);
    return made;
}

} // namespace demorights

// Gives c-100 a matrix of deliberately uneven entries: group titles that are missing, empty, null
// or equal to the name, a role without an id, and a privilege listed in two groups. No other
// company gets one here.
void DemoCompanyRights::addDemoData()
{
    using demorights::privilege;
    const QJsonArray roles{
        QJsonObject{{"id", "role-owner"}, {"name", "OWNER"}, {"description", "Владелец"}},
        QJsonObject{{"id", "role-head-pcn"}, {"name", "HEAD_OF_PCN"}, {"description", ""}},
        QJsonObject{{"id", "role-operator"}, {"name", "OPERATOR"}, {"description", "Оператор"}},
        QJsonObject{
            {"id", "role-installer"}, {"name", "INSTALLATION_ENGINEER"}, {"description", ""}},
        QJsonObject{{"id", "role-night"}, {"name", "NIGHT_SHIFT"}, {"description", "Ночная смена"}},
        QJsonObject{{"id", "role-gbr"}, {"name", "GBR"}, {"description", ""}},
        QJsonObject{{"name", "GHOST"}, {"description", "Роль без id"}}};
    // Entries for five roles; role-gbr is not among them, so most privileges have no entry for it
    // and cannot be switched for that role.
    const auto all = [](bool owner, bool pcn, bool op, bool inst, QJsonValue night) {
        return QList<QPair<QString, QJsonValue>>{{"role-owner", owner},
                                                 {"role-head-pcn", pcn},
                                                 {"role-operator", op},
                                                 {"role-installer", inst},
                                                 {"role-night", night}};
    };
    const QJsonArray groups{
        QJsonObject{
            {"name", "BILLING"},
            {"privileges", QJsonArray{privilege("p-bill", "VIEW_INVOICES", "Просмотр счетов",
                                                all(true, false, false, false, false))}}},
        QJsonObject{{"title", ""},
                    {"name", "AUDIO_ACCESS"},
                    {"privileges",
                     QJsonArray{privilege("p-audio", "LISTEN_RECORDS", "Прослушивание записей",
                                          all(true, true, true, false, "true")),
                                privilege("p-audio-dl", "DOWNLOAD_RECORDS", "",
                                          all(true, true, false, false, false))}}},
        QJsonObject{{"title", "PRIVACY"},
                    {"name", "PRIVACY"},
                    {"privileges",
                     QJsonArray{privilege("p-phones", "SEE_CLIENT_PHONES", "Телефоны клиентов",
                                          all(true, true, true, true, true)),
                                privilege("p-hidden", "INTERNAL_AUDIT", "Внутренний аудит",
                                          all(true, true, true, true, true), false)}}},
        QJsonObject{{"title", QJsonValue::Null},
                    {"name", "SECURITY_MANAGEMENT"},
                    {"privileges",
                     QJsonArray{privilege("p-arm", "ARM_OBJECTS", "Постановка на охрану",
                                          all(true, true, true, false, true)),
                                privilege("p-disarm", "DISARM_OBJECTS", "Снятие с охраны",
                                          all(true, false, false, false, false), true),
                                privilege("p-phones", "SEE_CLIENT_PHONES", "Телефоны клиентов",
                                          all(true, true, true, true, true))}}},
        QJsonObject{
            {"name", "CHANGE_OBJECT"},
            {"title", "Изменение объектов"},
            {"privileges", QJsonArray{privilege("p-edit", "EDIT_OBJECTS", "Редактирование объектов",
                                                all(true, true, false, true, false)),
                                      privilege("p-gbr-only", "GBR_ONLY", "Только для ГБР",
                                                {{"role-gbr", true}}, false)}}}};
    setMatrix(QStringLiteral("c-100"), QJsonObject{{"roles", roles}, {"groups", groups}});
}

// Replaces the company's whole matrix, including changes made by earlier requests.
void DemoCompanyRights::setMatrix(const QString& companyId, QJsonObject matrix)
{
    m_matrices.insert(companyId, std::move(matrix));
}

// Three outcomes: no value when the company, the privilege or the role's entry does not exist,
// otherwise true or false. On c-100, p-arm gives true for role-operator, false for role-installer
// and nothing for role-gbr.
std::optional<bool> DemoCompanyRights::enabled(const QString& companyId, const QString& roleId,
                                               const QString& privilegeId) const
{
    std::optional<bool> found;
    const QJsonArray groups = m_matrices.value(companyId).value("groups").toArray();
    for (const QJsonValue& group : groups) {
        for (const QJsonValue& one : group.toObject().value("privileges").toArray()) {
            if (one.toObject().value("id").toString() != privilegeId)
                continue;
            for (const QJsonValue& entry : one.toObject().value("roles").toArray()) {
                if (entry.toObject().value("roleId").toString() == roleId)
                    found = entry.toObject().value("enabled") == QJsonValue(true);
            }
        }
    }
    return found;
}

// "company/<id>/roles/<role>/privileges/<privilege>".
CannedReply DemoCompanyRights::change(const ReceivedRequest& request, const DemoCaller& caller)
{
    // Without the prefix, "company/c-100/roles/role-night/privileges/p-arm" splits into six parts,
    // with the ids at 1, 3 and 5. The size is tested first, as at() must not go past the end; an
    // extra slash makes a seventh part and gives 404.
    const QStringList parts = request.path.mid(m_prefix.size()).split(u'/');
    if (parts.size() != 6 || parts.at(0) != QLatin1String("company") ||
        parts.at(2) != QLatin1String("roles") || parts.at(4) != QLatin1String("privileges"))
        return demorights::refusal(404, QStringLiteral("Не найдено"));
    const QString companyId = parts.at(1);
    const QString roleId = parts.at(3);
    const QString privilegeId = parts.at(5);
    if (companyId != caller.companyId || caller.role != QLatin1String("OWNER"))
        return demorights::refusal(403, QStringLiteral("Нет прав"));
    const QJsonValue enabledValue = request.json().toObject().value(QStringLiteral("enabled"));
    // Logged before the checks below, with the raw value, so refused and malformed changes appear
    // too. A body without "enabled" is logged as Undefined.
    m_changes.append({companyId, roleId, privilegeId, enabledValue});
    if (m_changeRefusal)
        return demorights::refusal(*m_changeRefusal, QStringLiteral("Изменение запрещено"));
    // The second test asks whether the entry exists, not whether it is on: p-disarm is off for
    // role-operator and may be switched, while p-arm for role-gbr has no entry and gives 400. A
    // change thus never creates an entry.
    if (!enabledValue.isBool() || !enabled(companyId, roleId, privilegeId))
        return demorights::refusal(400, QStringLiteral("Неверный запрос"));
    // Qt's JSON getters return copies, so each level changed below has to be put back into the one
    // above it, from the entry up to m_matrices. Leave out one of these steps and the change is
    // lost while the reply still reports success.
    QJsonObject matrix = m_matrices.value(companyId);
    QJsonArray groups = matrix.value("groups").toArray();
    for (qsizetype g = 0; g < groups.size(); ++g) {
        QJsonObject group = groups.at(g).toObject();
        QJsonArray privileges = group.value("privileges").toArray();
        for (qsizetype p = 0; p < privileges.size(); ++p) {
            QJsonObject one = privileges.at(p).toObject();
            // The search goes on after a match, because the same id may stand in several groups
            // and their flags should stay equal.
            if (one.value("id").toString() != privilegeId)
                continue;
            QJsonArray entries = one.value("roles").toArray();
            for (qsizetype e = 0; e < entries.size(); ++e) {
                QJsonObject entry = entries.at(e).toObject();
                // Only the flag is overwritten; the other keys of the entry, the privilege and the
                // group are carried over as they were.
                if (entry.value("roleId").toString() == roleId)
                    entry.insert("enabled", enabledValue);
                entries.replace(e, entry);
            }
            one.insert("roles", entries);
            privileges.replace(p, one);
        }
        group.insert("privileges", privileges);
        groups.replace(g, group);
    }
    matrix.insert("groups", groups);
    m_matrices.insert(companyId, matrix);
    // The reply does not carry the new matrix; a client sees it by asking for it again.
    return CannedReply::envelope(QJsonValue::Null);
}

void DemoCompanyRights::install(DevServer& server, const DemoAccess& access)
{
    m_prefix = access.prefix;
    // Routed by prefix because the company id is inside the path; the handler then compares the
    // whole path itself. Another company's matrix therefore gives 404, while a PATCH to another
    // company gives 403.
    server.routePrefix("GET", access.prefix + QStringLiteral("company/"),
                       [this, access](const ReceivedRequest& request) {
                           const DemoCaller caller = access.identify(request);
                           if (caller.refusal)
                               return *caller.refusal;
                           const QString wanted = m_prefix + QStringLiteral("company/") +
                                                  caller.companyId +
                                                  QStringLiteral("/roles/rights-matrix");
                           if (request.path != wanted)
                               return demorights::refusal(404, QStringLiteral("Не найдено"));
                           // The forced reply stands in only for the caller's own matrix, after
                           // identity and path have passed.
                           if (m_matrixReply)
                               return *m_matrixReply;
                           // A company without a matrix gets an empty object, not a refusal.
                           return CannedReply::envelope(m_matrices.value(caller.companyId));
                       });
    // Path, role and body are all judged in change(); only the caller's identity is settled here.
    server.routePrefix("PATCH", access.prefix + QStringLiteral("company/"),
                       [this, access](const ReceivedRequest& request) {
                           const DemoCaller caller = access.identify(request);
                           if (caller.refusal)
                               return *caller.refusal;
                           return change(request, caller);
                       });
}

} // namespace zt::dev
