/*
 * Records which stop has the keyboard and gives the keyboard back after a rebuild. setFocusKey()
 * stores the key as a dynamic property, inside() copies it with the object name, and restoreIn()
 * compares both with the stops it finds later. A place holds values and no widget pointer, so it
 * outlives the widgets it was taken from.
 */
#include "kit/components/FocusPlace.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace zt {

namespace focusplace {

const char* const kKeyProperty = "focusKey";

bool takesKeys(const QWidget* stop, const QWidget* area)
{
    // isVisibleTo() tells whether the stop would show if the area did; a stop that takes clicks
    // but not Tab is refused.
    return stop->isVisibleTo(area) && stop->isEnabled() && (stop->focusPolicy() & Qt::TabFocus);
}

} // namespace focusplace

void setFocusKey(QWidget* stop, const QVariant& key)
{
    stop->setProperty(focusplace::kKeyProperty, key);
}

std::optional<FocusPlace> FocusPlace::inside(const QWidget* area)
{
    QWidget* focused = QApplication::focusWidget();
    // A widget is not its own ancestor, so focus on the area itself gives no place.
    if (!focused || !area->isAncestorOf(focused))
        return std::nullopt;
    return FocusPlace{focused->objectName(), focused->property(focusplace::kKeyProperty)};
}

void FocusPlace::restoreIn(QWidget* area) const
{
    const QPointer<QWidget> within = area;
    // The timer fires after this call has returned, so it works on a copy rather than on this.
    const FocusPlace place = *this;
    // Widgets added to a shown layout show themselves on the next turn; only then can they
    // take the keyboard for good.
    QTimer::singleShot(0, area, [within, place] {
        if (!within || !within->isVisible())
            return;
        QWidget* sameName = nullptr;
        QWidget* first = nullptr;
        for (QWidget* stop : within->findChildren<QWidget*>()) {
            if (!focusplace::takesKeys(stop, within))
                continue;
            if (!first)
                first = stop;
            // Without the test for an empty name, every unnamed stop would count as a namesake.
            if (stop->objectName() != place.name || place.name.isEmpty())
                continue;
            if (stop->property(focusplace::kKeyProperty) == place.key) {
                stop->setFocus(Qt::OtherFocusReason);
                return;
            }
            if (!sameName)
                sameName = stop;
        }
        if (QWidget* next = sameName ? sameName : first)
            next->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace zt
