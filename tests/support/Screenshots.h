#pragma once

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace zt::testing {

// Gives a shot's window the console's font and dark page, as the shell paints behind a screen.
inline void paintAsPage(QWidget& window)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(14);
    QApplication::setFont(font);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, colourAt(palette::pageBackground));
    colours.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(colours);
    window.setAutoFillBackground(true);
}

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
