#pragma once

#include "app/platform/KeyboardHook.h"

#include <QtCore/QObject>

#include <map>

class QKeyEvent;

namespace zt {

// The global keyboard hook as an event filter on the application: it sees every key event
// before the widget with the focus does, wherever that widget lies (inside the scaled page
// tree too). The filter is in place only while a handler is registered.
class QtKeyboardHook : public QObject, public KeyboardHook
{
public:
    ~QtKeyboardHook() override;

    int addHandler(Handler handler) override;
    void removeHandler(int id) override;

    // What the hook hands its handlers for a key event.
    static HardwareKey hardwareKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<int, Handler> m_handlers;
    int m_nextId = 1;
};

} // namespace zt
