#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

namespace zt {

// One icon of the console's own set: the drawing "assets/icons/" + name + ".svg".
struct AppIconData
{
    QString name;

    QString file() const { return QStringLiteral("assets/icons/") + name + QStringLiteral(".svg"); }
    bool operator==(const AppIconData&) const = default;
};

inline size_t qHash(const AppIconData& icon, size_t seed = 0)
{
    return qHash(icon.name, seed);
}

} // namespace zt
