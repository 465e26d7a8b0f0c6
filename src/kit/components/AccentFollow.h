#pragma once

#include <functional>

class QWidget;

namespace zt {

// Calls paint whenever the accent colour changes, for as long as the owner lives, so that the
// owner's interactive parts take the new colour at once. The call comes on the next turn of the
// event loop: the accent also changes while the shell is being taken down, when no widget may
// be touched, and an owner gone by then is not called.
void followAccent(QWidget* owner, std::function<void()> paint);

} // namespace zt
