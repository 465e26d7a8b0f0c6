#include "kit/components/Toast.h"

#include "app/time/TimeSource.h"
#include "kit/components/BannerOverlay.h"
#include "kit/components/CardLook.h"
#include "kit/components/DismissibleInfoBanner.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>

namespace zt {

ToastEntry::ToastEntry(QWidget* window, const QString& message, TimeSource& time) : QWidget(window)
{
    auto* box = new QHBoxLayout(this);
    // The card's shadow is painted within this widget, so it needs room around the card.
    box->setContentsMargins(cardShadowMargins());
    m_card = new DismissibleInfoBanner(
        message, [this] { remove(); }, this);
    box->addWidget(m_card);
    window->installEventFilter(this);
    place();
    show();
    raise();
    m_expiry = time.startOneShot(kDurationMs, [this] { remove(); });
}

void ToastEntry::remove()
{
    if (std::exchange(m_removed, true))
        return;
    m_expiry.reset();
    hide();
    // The close icon's own click may still be on the stack.
    deleteLater();
}

QList<ToastEntry*> ToastEntry::toastsOn(QWidget* window)
{
    QList<ToastEntry*> out;
    if (!window)
        return out;
    for (QObject* child : window->children()) {
        auto* entry = dynamic_cast<ToastEntry*>(child);
        if (entry && !entry->isRemoved())
            out.append(entry);
    }
    return out;
}

void ToastEntry::place()
{
    QWidget* window = parentWidget();
    const QSize size = sizeHint();
    // The card keeps to the edges; the room for its shadow reaches past them.
    const QMargins room = cardShadowMargins();
    const int right = window->width() - kEdge;
    // Like the banners, a toast stands above a page's marked action bar rather than over it.
    const int floor = BannerOverlay::floorClearOfBars(*window, right - size.width(), right);
    setGeometry(right + room.right() - size.width(), floor + room.bottom() - size.height(),
                size.width(), size.height());
}

bool ToastEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

QString toastText(const QString& message)
{
    if (message.size() <= kToastChars)
        return message;
    // Never half of a character written as two code units.
    const int kept = message.at(kToastChars - 1).isHighSurrogate() ? kToastChars - 1 : kToastChars;
    return message.left(kept).trimmed() + QStringLiteral("…");
}

ToastEntry* showToast(QWidget* context, const QString& message, TimeSource& time)
{
    QWidget* window = context ? context->window() : nullptr;
    if (!window)
        return nullptr;
    return new ToastEntry(window, toastText(message), time);
}

} // namespace zt
