#pragma once

#include <QtCore/QString>

namespace zt {

// One icon of the console's own set: the drawing "assets/icons/" + name + ".svg".
struct AppIconData
{
    QString name;

    QString file() const { return QStringLiteral("assets/icons/") + name + QStringLiteral(".svg"); }
    bool operator==(const AppIconData&) const = default;
};

} // namespace zt
