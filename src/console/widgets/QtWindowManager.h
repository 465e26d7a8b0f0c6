#pragma once

#include "app/platform/WindowManager.h"

#include <QtCore/QObject>

#include <vector>

class QWidget;

namespace zt {

// The window manager over one top-level Qt widget. While a plain close is prevented, its
// close events are turned into close requests for the listeners.
class QtWindowManager : public QObject, public WindowManager
{
public:
    explicit QtWindowManager(QWidget* window);
    ~QtWindowManager() override;

    void initialise() override;
    DisplayInfo primaryDisplay() const override;
    void waitUntilReadyToShow(const WindowOptions& options, std::function<void()> ready) override;
    void show() override;
    void focus() override;
    void hide() override;
    void minimize() override;
    void close() override;
    bool isVisible() const override;
    bool isFocused() const override;
    void setPreventClose(bool prevent) override;
    bool isPreventClose() const override { return m_preventClose; }
    void addListener(WindowListener* listener) override;
    void removeListener(WindowListener* listener) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const WindowOptions& options);

    QWidget* m_window;
    bool m_preventClose = false;
    std::vector<WindowListener*> m_listeners;
};

} // namespace zt
