#pragma once

#include <QtGui/QColor>

#include <optional>

class QWidget;

namespace zt {

// Size, colour and opacity that icons below a widget take when they are given none.
struct IconTheme
{
    std::optional<double> size;
    std::optional<QColor> color;
    std::optional<double> opacity;
};

// Sets the theme for everything below host (host included); it replaces one set there before.
void setIconTheme(QWidget* host, const IconTheme& theme);
void clearIconTheme(QWidget* host);
// The theme of the nearest widget, from view upwards, that has one.
std::optional<IconTheme> iconThemeOf(const QWidget* view);

} // namespace zt
