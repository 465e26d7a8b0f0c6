/*
 * Keeps the window's state in plain fields and logs the calls that act on it, along with
 * primaryDisplay(), through step(). The log is the caller's list if one is given, otherwise the
 * window's own. Nothing happens by itself: the ready callback is only stored, and listeners hear
 * of a close request only through pressClose().
 */
#pragma once

#include "app/platform/WindowManager.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <vector>

namespace zt::testing {

// The native window as a record: every call is written to the step list as "window.<call>",
// and the close button is a method the test presses.
class FakeWindowManager : public WindowManager
{
public:
    // A given list must outlive the window. It lets a test see these steps in one order with
    // whatever else writes there, and clearSteps() empties it for all of them.
    explicit FakeWindowManager(QStringList* steps = nullptr) : m_steps(steps ? steps : &m_own) {}

    void initialise() override { step("initialise"); }
    DisplayInfo primaryDisplay() const override
    {
        step("display");
        return display;
    }
    void waitUntilReadyToShow(const WindowOptions& o, std::function<void()> r) override
    {
        step("wait");
        options = o;
        // Kept without being called; the test calls it when the window should count as ready.
        ready = std::move(r);
    }
    void show() override
    {
        step("show");
        visible = true;
    }
    void focus() override
    {
        step("focus");
        focused = true;
    }
    void hide() override
    {
        step("hide");
        visible = false;
        focused = false;
    }
    void minimize() override
    {
        step("minimize");
        // A minimised window loses the focus but still counts as visible, unlike a hidden one.
        focused = false;
    }
    void close() override
    {
        // Closes even while preventClose is set and tells no listener; that rule is applied in
        // pressClose().
        step("close");
        visible = false;
        closed = true;
    }
    bool isVisible() const override { return visible; }
    bool isFocused() const override { return focused; }
    void setPreventClose(bool prevent) override
    {
        step(prevent ? "preventClose" : "allowClose");
        preventClose = prevent;
    }
    bool isPreventClose() const override { return preventClose; }
    void addListener(WindowListener* listener) override
    {
        step("addListener");
        listeners.push_back(listener);
    }
    void removeListener(WindowListener* listener) override
    {
        step("removeListener");
        // Drops every entry of this listener, even if it was added twice.
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }

    // The close button: a plain close unless prevented.
    void pressClose()
    {
        if (!preventClose) {
            close();
            return;
        }
        // Iterates over a copy, because a listener may add or remove listeners while handling the
        // request, which would invalidate the iterators.
        const auto current = listeners;
        for (WindowListener* listener : current)
            listener->onWindowCloseRequest();
    }

    const QStringList& steps() const { return *m_steps; }
    void clearSteps() { m_steps->clear(); }

    DisplayInfo display{QSize(2560, 1440), QSize(2560, 1400)};
    WindowOptions options;
    std::function<void()> ready;
    bool visible = false;
    bool focused = false;
    bool closed = false;
    bool preventClose = false;
    std::vector<WindowListener*> listeners;

private:
    // Const, so that primaryDisplay() can log too: it writes through the pointer and leaves the
    // members alone.
    void step(const char* name) const
    {
        *m_steps << QStringLiteral("window.") + QLatin1String(name);
    }

    QStringList m_own;
    QStringList* m_steps;
};

} // namespace zt::testing
