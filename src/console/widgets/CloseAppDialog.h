#pragma once

#include "app/CloseAppChoice.h"
#include "kit/components/OverlayDialog.h"

namespace zt {

// The answer to the window's close button: quit, minimise to the tray, or cancel. It lies over
// the whole window; a click beside the card, Escape, or the dialog going unanswered (the shell
// was disposed) cancels. "Quit the application" is the default button.
class CloseAppDialog : public OverlayQuestion<CloseAppChoice>
{
public:
    // Shows the dialog over host and completes with the choice; the dialog then goes.
    static QFuture<CloseAppChoice> ask(QWidget* host);

    explicit CloseAppDialog(QWidget* host);

    QFuture<CloseAppChoice> choice() { return answer(); }
};

} // namespace zt
