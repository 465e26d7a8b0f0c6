#pragma once

#include <QtCore/QString>

namespace zt {

// The desktop's clipboard, for the "Copy" buttons: what a copy puts there is what the operator
// pastes elsewhere, so the tests read it back instead of the real one.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};

} // namespace zt
