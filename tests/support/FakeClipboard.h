#pragma once

#include "app/platform/Clipboard.h"

namespace zt::testing {

// Holds what the last copy put on the clipboard.
class FakeClipboard : public Clipboard
{
public:
    QString held;
    int writes = 0;

    void setText(const QString& text) override
    {
        held = text;
        ++writes;
    }
    QString text() const override { return held; }
};

} // namespace zt::testing
