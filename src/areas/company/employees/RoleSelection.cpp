/*
 * Works out which roles go together when a person's roles are edited. A fixed table links head
 * codes to subordinate codes, and the company's own role list turns those codes into ids. The
 * editor rows and the ids to send both rely on impliedIds, so a subordinate shown as ticked by its
 * head is also the one sent.
 */
#include "areas/company/employees/RoleSelection.h"

#include "areas/company/texts/EmployeesTexts.h"
#include "base/TextForm.h"

#include <QtCore/QHash>

namespace zt {

namespace roleselection {

// Head code → the code of the role it brings.
const QHash<QString, QString>& subordinates()
{
    // Built once and kept, so the iterators that impliedIds takes from separate calls belong to
    // the same table and may be compared.
    static const QHash<QString, QString> table = {
        {QStringLiteral("HEAD_OF_PCN"), QStringLiteral("ENGINEER_PCN")},
        {QStringLiteral("HEAD_OF_INSTALLATION"), QStringLiteral("INSTALLATION_ENGINEER")},
        {QStringLiteral("HEAD_OF_OPERATORS"), QStringLiteral("OPERATOR")},
    };
    return table;
}

// Codes are stored in capitals to match the table. insert replaces an earlier entry, so the last
// role with a code supplies its id.
QHash<QString, QString> idsByCode(const QList<CompanyRole>& roles)
{
    QHash<QString, QString> ids;
    for (const CompanyRole& role : roles)
        ids.insert(role.name.toUpper(), role.id);
    return ids;
}

// The ids of the subordinate roles that the selected heads bring, in role order.
QStringList impliedIds(const QStringList& selected, const QList<CompanyRole>& roles)
{
    // Goes one level deep: an implied role is not looked up as a head in turn, which is enough
    // while no code in the table is both head and subordinate.
    const QHash<QString, QString> ids = idsByCode(roles);
    QStringList implied;
    for (const CompanyRole& role : roles) {
        if (!selected.contains(role.id))
            continue;
        const auto sub = subordinates().constFind(role.name.toUpper());
        if (sub == subordinates().constEnd())
            continue;
        const auto id = ids.constFind(*sub);
        // A subordinate that the company does not have brings nothing, and the head stays selected
        // alone.
        if (id != ids.constEnd() && !implied.contains(*id))
            implied.append(*id);
    }
    return implied;
}

// Exactly this code, in capitals: a company's own "readonly_operator" is another role.
std::optional<QString> readonlyIdOf(const QList<CompanyRole>& roles)
{
    for (const CompanyRole& role : roles) {
        if (role.name == QStringLiteral("READONLY_OPERATOR"))
            return role.id;
    }
    return std::nullopt;
}

} // namespace roleselection

QSet<QString> ownerRoleCodes()
{
    return {QStringLiteral("ADMIN"), QStringLiteral("OWNER")};
}

QString RoleCheckboxRow::toString() const
{
    return TextForm(*this).str();
}

QList<RoleCheckboxRow> roleCheckboxRows(const QList<CompanyRole>& roles,
                                        const QStringList& selected,
                                        const QSet<QString>& lockedCodes,
                                        const std::optional<QString>& lockedHint)
{
    const QStringList implied = roleselection::impliedIds(selected, roles);
    const std::optional<QString> readonlyId = roleselection::readonlyIdOf(roles);
    const bool readonlyTicked = readonlyId && selected.contains(*readonlyId);
    // Without a read-only role each selected id counts as another one, but this then affects no
    // row, since no row is the read-only one.
    const bool otherTicked =
        std::any_of(selected.cbegin(), selected.cend(),
                    [&readonlyId](const QString& id) { return !readonlyId || id != *readonlyId; });
    QList<RoleCheckboxRow> rows;
    rows.reserve(roles.size());
    for (const CompanyRole& role : roles) {
        const bool isReadonly = readonlyId && role.id == *readonlyId;
        const bool locked = lockedCodes.contains(role.name.toUpper());
        const bool isImplied = implied.contains(role.id);
        // With only HEAD_OF_OPERATORS selected, the OPERATOR row is ticked and disabled, the
        // READONLY_OPERATOR row is disabled, and the head's own row stays free to be cleared
        // unless its code is locked.
        RoleCheckboxRow row{.role = role,
                            .ticked = selected.contains(role.id) || isImplied,
                            .disabled =
                                locked || isImplied || (isReadonly ? otherTicked : readonlyTicked),
                            .hint = std::nullopt};
        // The lock's hint goes before the read-only hints, since clearing other roles would not
        // free a locked row.
        if (locked)
            row.hint = lockedHint;
        else if (isReadonly && otherTicked)
            row.hint = EmployeesTexts::readonlyAlone();
        else if (!isReadonly && readonlyTicked)
            row.hint = EmployeesTexts::clearReadonly();
        rows.append(std::move(row));
    }
    return rows;
}

QStringList expandRoleIds(const QStringList& selected, const QList<CompanyRole>& roles)
{
    // Selected "9" and "4", where "4" is a head over "7", give "9", "4", "7"; had "7" been
    // selected already, the list would stay as it was.
    QStringList ids = selected;
    for (const QString& id : roleselection::impliedIds(selected, roles)) {
        if (!ids.contains(id))
            ids.append(id);
    }
    return ids;
}

} // namespace zt
