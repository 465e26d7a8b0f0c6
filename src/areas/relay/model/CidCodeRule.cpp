/*
 * Gives a code rule its text key and its JSON form. Reading is lenient about the two flags but not
 * about the code.
 */
#include "areas/relay/model/CidCodeRule.h"

#include "areas/relay/records/RecordFields.h"
#include "base/TextForm.h"

namespace zt {

QString CidCodeRule::key() const
{
    // Three digits is a minimum width, not a cut: code 9 with restore set gives R009, and 1234
    // keeps all four digits.
    return (restore ? u'R' : u'E') + QStringLiteral("%1").arg(code, 3, 10, QChar(u'0'));
}

QJsonObject CidCodeRule::toJson() const
{
    return {{QStringLiteral("code"), code},
            {QStringLiteral("restore"), restore},
            {QStringLiteral("enabled"), enabled}};
}

CidCodeRule CidCodeRule::fromJson(const QJsonObject& json)
{
    CidCodeRule rule;
    rule.code = record::requiredInteger(json, QLatin1StringView("code"));
    rule.restore = record::boolean(json, QLatin1StringView("restore"), false);
    rule.enabled = record::boolean(json, QLatin1StringView("enabled"), true);
    return rule;
}

QString CidCodeRule::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
