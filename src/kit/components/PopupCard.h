#pragma once

class QWidget;

namespace zt {

class Surface;

// A drop-down of its own window: a rounded card with the console's card colours, under a
// control that owns it. The window goes when it closes; Escape closes it and gives the keyboard
// back to the owner.
struct PopupCard
{
    QWidget* window = nullptr;
    // Where the drop-down's rows go; it fills the window.
    Surface* card = nullptr;
};

PopupCard makePopupCard(QWidget* owner, int radius);

} // namespace zt
