#pragma once

class QWidget;

namespace zt {

// Fades a page in (from 0 to 1) or out (from 1 to 0, then deletes it) along the page curve,
// ease-in-out (0.42, 0, 0.58, 1).
void fadePageIn(QWidget* page, int ms);
void fadePageOutAndDelete(QWidget* page, int ms);

} // namespace zt
