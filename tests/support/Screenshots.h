#pragma once

#include <QtCore/QDir>
#include <QtWidgets/QWidget>

namespace zt::testing {

// Whether the widget lies wholly inside the window: a shot checks its screen fits.
inline bool fitsIn(const QWidget& widget, const QWidget& window)
{
    const QRect placed(widget.mapTo(&window, QPoint()), widget.size());
    return window.rect().contains(placed);
}

// With SHOTS naming a folder, writes the window there as name + ".png"; without, does nothing.
// False only when the picture could not be written.
inline bool saveShot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("SHOTS");
    if (folder.isEmpty())
        return true;
    QDir().mkpath(folder);
    return window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace zt::testing
