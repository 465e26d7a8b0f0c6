#include "kit/components/PopupCard.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QVBoxLayout>

namespace zt {

namespace popupcard {

// Escape anywhere in the drop-down closes it and hands the keyboard back to the control that
// opened it, so that a keyboard user goes on from where they started.
class EscapeBack : public QObject
{
public:
    EscapeBack(QWidget* window, QWidget* owner) : QObject(window), m_window(window), m_owner(owner)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return false;
        const QPointer<QWidget> owner = m_owner;
        m_window->close();
        if (owner)
            owner->setFocus(Qt::PopupFocusReason);
        return true;
    }

private:
    QWidget* m_window;
    QPointer<QWidget> m_owner;
};

} // namespace popupcard

PopupCard makePopupCard(QWidget* owner, int radius)
{
    auto* window =
        new QWidget(owner, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The console's font and colours reach a window only when asked to.
    window->setAttribute(Qt::WA_WindowPropagation);
    window->setAttribute(Qt::WA_TranslucentBackground);
    // The press on the owner that closes the open drop-down must not open it again at once.
    window->setAttribute(Qt::WA_NoMouseReplay);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new Surface(window);
    card->setFill(colourAt(palette::cardSurface));
    card->setBorder(colourAt(palette::border), 1);
    card->setRadius(radius);
    outer->addWidget(card);
    new popupcard::EscapeBack(window, owner);
    return {window, card};
}

} // namespace zt
