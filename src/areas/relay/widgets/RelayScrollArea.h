#pragma once

class QScrollArea;
class QWidget;

namespace zt {

// A vertical scroll area over the dark ground of the forwarding screens: no frame, no
// horizontal bar, a thin dark bar, and the ground of what lies beneath showing through.
QScrollArea* makeRelayScrollArea(QWidget* content, QWidget* parent);

} // namespace zt
