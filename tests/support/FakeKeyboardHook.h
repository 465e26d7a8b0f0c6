#pragma once

#include "app/platform/KeyboardHook.h"

#include <map>

namespace zt::testing {

// The keyboard hook without a keyboard: press() hands a key to the handlers as the toolkit
// would and tells whether one of them took it.
class FakeKeyboardHook : public KeyboardHook
{
public:
    int addHandler(Handler handler) override
    {
        const int id = m_nextId++;
        m_handlers.emplace(id, std::move(handler));
        return id;
    }
    void removeHandler(int id) override { m_handlers.erase(id); }

    bool press(const HardwareKey& key)
    {
        const auto handlers = m_handlers;
        for (const auto& [id, handler] : handlers) {
            if (handler(key))
                return true;
        }
        return false;
    }
    int handlerCount() const { return int(m_handlers.size()); }

private:
    std::map<int, Handler> m_handlers;
    int m_nextId = 1;
};

} // namespace zt::testing
