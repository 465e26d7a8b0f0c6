#include "kit/components/PopupCard.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QVBoxLayout>

namespace zt {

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
    return {window, card};
}

} // namespace zt
