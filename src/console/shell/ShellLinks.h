#pragma once

#include "api/session/AuthState.h"
#include "kit/SectionLink.h"

#include <QtCore/QList>

namespace zt {

// The sections of the navigation bar that the session may open, in the bar's order; none
// without a session.
QList<SectionLink> allowedShellLinks(const QList<SectionLink>& links, const AuthState& state);
// The item of a section is selected while the path (without query) starts with its route.
bool isLinkSelected(const SectionLink& link, const QString& path);

} // namespace zt
