#pragma once

#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "l10n/AppLocale.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <initializer_list>

namespace zt::testing {

// A window size a shot is taken at, named in the shot's file name.
struct ShotSize
{
    const char* name;
    QSize size;
};

inline constexpr ShotSize shotAt1280{"1280", {1280, 800}};
inline constexpr ShotSize shotAt1366{"1366", {1366, 768}};
// The smallest window the console allows on a 1366×768 display: 70 % of it.
inline constexpr ShotSize shotAtSmallest{"smallest", {956, 538}};

// The data of a shot test: the columns locale (int), lang, variant (the size's name) and size,
// and one row per language in Russian, Kazakh, English order and per size ("kk 1366").
inline void addShotRows(std::initializer_list<ShotSize> sizes)
{
    QTest::addColumn<int>("locale");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QSize>("size");
    for (const auto& [code, locale] :
         {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
        for (const ShotSize& shot : sizes)
            QTest::addRow("%s %s", code, shot.name) << int(locale) << QString::fromLatin1(code)
                                                    << QString::fromLatin1(shot.name) << shot.size;
    }
}

namespace shot_rows {
inline void addTail()
{
    QTest::addColumn<int>("locale");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QSize>("size");
}
template <typename First> void addRowsOf(const char* name, const First& first)
{
    for (const auto& [code, locale] :
         {std::pair{"ru", AppLocale::ru}, {"kk", AppLocale::kk}, {"en", AppLocale::en}}) {
        for (const ShotSize& size : {shotAt1280, shotAtSmallest})
            QTest::addRow("%s %s %s", name, code, size.name)
                << first << int(locale) << QString::fromLatin1(code)
                << QString::fromLatin1(size.name) << size.size;
    }
}
} // namespace shot_rows

// The data of a test of several shots, each in every language at 1280 × 800 and at the smallest
// window: the column "what" (the shot's name) ahead of the columns of addShotRows.
inline void addShotRowsNamed(std::initializer_list<const char*> names)
{
    QTest::addColumn<QString>("what");
    shot_rows::addTail();
    for (const char* name : names)
        shot_rows::addRowsOf(name, QString::fromLatin1(name));
}

// The same for shots picked from a table by their place in it, first up to end: the column
// "shot" (the place) ahead; nameOf gives each row's name.
template <typename NameOf> void addShotRowsIndexed(int first, int end, NameOf nameOf)
{
    QTest::addColumn<int>("shot");
    shot_rows::addTail();
    for (int shot = first; shot < end; ++shot)
        shot_rows::addRowsOf(nameOf(shot), shot);
}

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
