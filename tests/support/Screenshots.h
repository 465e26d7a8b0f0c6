#pragma once

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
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

// A tooltip or a menu is a window of its own: the shown ones of the class are drawn into the shot
// of the window where they show.
inline void drawPopups(QPixmap& shot, const QWidget& window, const char* className)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits(className) && top->isVisible()) {
            QPainter painter(&shot);
            painter.drawPixmap(window.mapFromGlobal(top->pos()), top->grab());
        }
    }
}

// With SHOTS naming a folder, writes the shot there as name + ".png"; without, does nothing.
// False only when the picture could not be written.
inline bool saveShot(const QPixmap& shot, const QString& name)
{
    const QString folder = qEnvironmentVariable("SHOTS");
    if (folder.isEmpty())
        return true;
    QDir().mkpath(folder);
    return shot.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

inline bool saveShot(QWidget& window, const QString& name)
{
    return saveShot(window.grab(), name);
}

} // namespace zt::testing
