/*
 * Subscribes a widget's paint callback to accent changes, putting each call off by one event-loop
 * turn, and unsubscribes when the widget is destroyed.
 */
#include "kit/components/AccentFollow.h"

#include "kit/AlarmAccent.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

namespace zt {

void followAccent(QWidget* owner, std::function<void()> paint)
{
    auto shared = std::make_shared<std::function<void()>>(std::move(paint));
    const int id = AlarmAccent::subscribe([owner = QPointer<QWidget>(owner), shared](bool) {
        if (!owner)
            return;
        // The owner is the timer's context object, so its destruction cancels a call still
        // waiting.
        QTimer::singleShot(0, owner.data(), [shared] { (*shared)(); });
    });
    QObject::connect(owner, &QObject::destroyed, [id] { AlarmAccent::unsubscribe(id); });
}

} // namespace zt
