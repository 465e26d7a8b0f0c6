/*
 * Reads and writes the desktop clipboard's text, asking Qt for the clipboard at each call instead
 * of keeping a pointer.
 */
#include "console/widgets/QtClipboard.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace zt {

void QtClipboard::setText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QString QtClipboard::text() const
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

} // namespace zt
