/*
 * Turns the console's colour constants into one Qt palette and puts it, with the font, on a root
 * widget. Child widgets inherit both from that root, while tooltips get the palette separately.
 * The accent is read at each call, so a palette made earlier keeps the accent it was built with.
 */
#include "console/widgets/ConsoleTheme.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtGui/QFont>
#include <QtGui/QPalette>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

namespace zt {

QPalette consoleThemePalette()
{
    QPalette p;
    const QColor background = colourAt(palette::pageBackground);
    const QColor surface = colourAt(palette::cardSurface);
    const QColor accent = colourAt(accentColour());
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, surface);
    p.setColor(QPalette::AlternateBase, colourAt(palette::schemeDark));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::PlaceholderText, colourAt(palette::mutedText));
    p.setColor(QPalette::Button, surface);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, surface);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Mid, colourAt(palette::border));
    p.setColor(QPalette::Dark, colourAt(palette::border));
    // The calls above name no colour group and so set the active, inactive and disabled colours
    // alike. These three must come after them, or the white would overwrite the muted text of
    // disabled widgets.
    p.setColor(QPalette::Disabled, QPalette::Text, colourAt(palette::mutedText));
    p.setColor(QPalette::Disabled, QPalette::WindowText, colourAt(palette::mutedText));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, colourAt(palette::mutedText));
    return p;
}

void applyConsoleTheme(QWidget* root)
{
    const QPalette theme = consoleThemePalette();
    root->setPalette(theme);
    // A plain child widget does not paint its Window colour unless this is set.
    root->setAutoFillBackground(true);
    root->setFont(consoleFont());
    // Qt's own tooltip palette is pale yellow; the frame drawn around a tip takes the text's
    // colour.
    QToolTip::setPalette(theme);
}

QFont consoleFont()
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(14);
    return font;
}

} // namespace zt
