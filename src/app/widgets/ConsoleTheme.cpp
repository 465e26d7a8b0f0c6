/*
 * Builds the dark palette and puts it, with the font, on a root widget, from which the children
 * inherit both unless they set their own.
 */
#include "app/widgets/ConsoleTheme.h"

#include "ui/AlarmAccent.h"
#include "ui/Palette.h"

#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

namespace zt {

namespace {
QColor colour(quint32 argb)
{
    // fromRgba keeps the alpha byte, which QColor's plain QRgb constructor ignores.
    return QColor::fromRgba(argb);
}
} // namespace

QPalette consoleThemePalette()
{
    QPalette p;
    const QColor background = colour(palette::pageBackground);
    const QColor surface = colour(palette::cardSurface);
    // Read at each call; a palette already applied keeps the accent it was built with.
    const QColor accent = colour(accentColour());
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, surface);
    p.setColor(QPalette::AlternateBase, colour(palette::schemeDark));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::PlaceholderText, colour(palette::mutedText));
    p.setColor(QPalette::Button, surface);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, surface);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Mid, colour(palette::border));
    p.setColor(QPalette::Dark, colour(palette::border));
    // The disabled colours come last: setColor without a group writes all groups and would
    // overwrite them.
    p.setColor(QPalette::Disabled, QPalette::Text, colour(palette::mutedText));
    p.setColor(QPalette::Disabled, QPalette::WindowText, colour(palette::mutedText));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, colour(palette::mutedText));
    return p;
}

void applyConsoleTheme(QWidget* root)
{
    root->setPalette(consoleThemePalette());
    // A child widget does not fill its background by default, so the Window colour would not be
    // painted.
    root->setAutoFillBackground(true);
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(14);
    root->setFont(font);
}

} // namespace zt
