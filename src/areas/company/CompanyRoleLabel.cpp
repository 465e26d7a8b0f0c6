/*
 * Turns a role code into text for the user through a fixed table, falling back on the role's own
 * description or name for codes outside it.
 */
#include "areas/company/CompanyRoleLabel.h"

#include "areas/company/CompanyRole.h"
#include "areas/company/texts/CompanyRoleTexts.h"

#include <QtCore/QHash>

namespace zt {

std::optional<QString> companyRoleLabel(const QString& code)
{
    // Built on the first call and then shared. It holds pointers to the texts, not finished
    // strings, so a label follows the language of each call rather than that of the first.
    static const QHash<QString, const Text*> labels = {
        {QStringLiteral("ADMIN"), &CompanyRoleTexts::owner},
        {QStringLiteral("OWNER"), &CompanyRoleTexts::owner},
        {QStringLiteral("HEAD_OF_PCN"), &CompanyRoleTexts::headOfPcn},
        {QStringLiteral("ENGINEER_PCN"), &CompanyRoleTexts::engineerPcn},
        {QStringLiteral("HEAD_OF_INSTALLATION"), &CompanyRoleTexts::headOfInstallation},
        {QStringLiteral("INSTALLATION_ENGINEER"), &CompanyRoleTexts::installationEngineer},
        {QStringLiteral("HEAD_OF_OPERATORS"), &CompanyRoleTexts::headOfOperators},
        {QStringLiteral("OPERATOR"), &CompanyRoleTexts::operator_},
        {QStringLiteral("READONLY_OPERATOR"), &CompanyRoleTexts::readonlyOperator},
        {QStringLiteral("GBR"), &CompanyRoleTexts::gbr},
    };
    // The table's keys are upper case, so "gbr" and "GBR" find the same entry.
    const auto found = labels.constFind(code.toUpper());
    if (found == labels.constEnd())
        return std::nullopt;
    // The first star gives the stored pointer, the second the Text, whose call gives the string.
    return (**found)();
}

QString roleDisplayName(const CompanyRole& role)
{
    if (const std::optional<QString> label = companyRoleLabel(role.name))
        return *label;
    return role.description.isEmpty() ? role.name : role.description;
}

} // namespace zt
