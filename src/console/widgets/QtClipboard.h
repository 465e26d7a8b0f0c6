#pragma once

#include "app/platform/Clipboard.h"

namespace zt {

// The desktop's clipboard through QGuiApplication::clipboard(); without one (no display
// server), a copy does nothing and reads back empty.
class QtClipboard : public Clipboard
{
public:
    void setText(const QString& text) override;
    QString text() const override;
};

} // namespace zt
