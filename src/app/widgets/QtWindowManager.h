/*
 * Declares a window manager that works on a borrowed widget, with apply() as the private step that
 * sets the options.
 */
#pragma once

#include "app/platform/WindowManager.h"

class QWidget;

namespace zt {

// The window manager over one top-level Qt widget.
class QtWindowManager : public WindowManager
{
public:
    explicit QtWindowManager(QWidget* window);

    void initialise() override;
    DisplayInfo primaryDisplay() const override;
    void waitUntilReadyToShow(const WindowOptions& options, std::function<void()> ready) override;
    void show() override;
    void focus() override;

private:
    void apply(const WindowOptions& options);

    // Not owned: the widget must outlive the calls made here.
    QWidget* m_window;
};

} // namespace zt
