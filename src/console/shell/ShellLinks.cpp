/*
 * Decides which navigation sections a session gets and which of them a path belongs to.
 */
#include "console/shell/ShellLinks.h"

#include "api/access/Roles.h"

namespace zt {

QList<SectionLink> allowedShellLinks(const QList<SectionLink>& links, const AuthState& state)
{
    QList<SectionLink> allowed;
    if (!state.session)
        return allowed;
    for (const SectionLink& link : links) {
        if (canOpenArea(state, link.area))
            allowed.append(link);
    }
    return allowed;
}

bool isLinkSelected(const SectionLink& link, const QString& path)
{
    // A prefix test keeps a section marked on its subpages: a route "/devices" is selected for
    // "/devices/7" too.
    return path.startsWith(link.route);
}

} // namespace zt
