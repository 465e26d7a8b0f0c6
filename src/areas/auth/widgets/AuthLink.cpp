/*
 * Makes a flat push button that looks like a text link, with its normal, hover and focus looks in
 * one style sheet.
 */
#include "areas/auth/widgets/AuthLink.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"

#include <QtWidgets/QPushButton>

namespace zt {

QPushButton* makeAuthLink(const QString& text, QWidget* parent)
{
    auto* link = new QPushButton(text, parent);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    // The focus ring's 2 pixels of border plus 4 of padding equal the usual 6 of padding, so the
    // text doesn't move when focus arrives.
    link->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; color: %1;"
                       " font-size: 13px; font-weight: 500; padding: 6px; }"
                       " QPushButton:hover { color: %2; }"
                       " QPushButton:focus { border: 2px solid %3; border-radius: 6px;"
                       " padding: 4px; }")
            .arg(colourAt(palette::secondaryText).name(), colourAt(palette::white).name(),
                 colourAt(accentColour()).name()));
    return link;
}

} // namespace zt
