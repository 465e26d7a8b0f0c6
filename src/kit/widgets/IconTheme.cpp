/*
 * Keeps an icon theme as a dynamic property of its host widget and finds it by walking up the
 * parents.
 */
#include "kit/widgets/IconTheme.h"

#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

Q_DECLARE_METATYPE(zt::IconTheme)

namespace zt {

namespace {
constexpr const char* kProperty = "zt_iconTheme";
} // namespace

void setIconTheme(QWidget* host, const IconTheme& theme)
{
    host->setProperty(kProperty, QVariant::fromValue(theme));
}

void clearIconTheme(QWidget* host)
{
    // An invalid QVariant removes the property, so lookups go on to the ancestors again.
    host->setProperty(kProperty, QVariant());
}

std::optional<IconTheme> iconThemeOf(const QWidget* view)
{
    for (const QWidget* w = view; w; w = w->parentWidget()) {
        const QVariant value = w->property(kProperty);
        // The nearest theme wins whole: its unset fields are not filled from one further up.
        if (value.isValid())
            return value.value<IconTheme>();
    }
    return std::nullopt;
}

} // namespace zt
