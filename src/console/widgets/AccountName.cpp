#include "console/widgets/AccountName.h"

#include "l10n/texts/ShellTexts.h"

#include <QtCore/QStringList>

namespace zt {

namespace {
// Names are the service's: a name of blanks is no name.
QStringList givenNames(const std::optional<UserProfile>& profile)
{
    QStringList names;
    if (!profile)
        return names;
    for (const QString& name : {profile->firstName, profile->lastName}) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            names << trimmed;
    }
    return names;
}
} // namespace

QString accountFullName(const std::optional<UserProfile>& profile)
{
    const QString joined = givenNames(profile).join(QLatin1Char(' '));
    return joined.isEmpty() ? ShellTexts::unnamedUser() : joined;
}

} // namespace zt
