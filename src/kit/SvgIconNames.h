#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

namespace zt {

// The drawing an SvgIcon name stands for, relative to the application's files
// ("assets/svg/emb/FireFilled-M.svg"). A name outside the table is taken as a file name, so a
// new drawing can be used before the table knows it.
QString svgIconFile(QStringView name);

// Every name of the table, group by group, for checks that each one has its drawing.
const QStringList& svgIconTableNames();

} // namespace zt
