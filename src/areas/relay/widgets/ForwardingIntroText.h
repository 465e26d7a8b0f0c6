#pragma once

#include <QtWidgets/QLabel>

namespace zt {

// What forwarding is, in one grey paragraph at the top of the page.
class ForwardingIntroText : public QLabel
{
public:
    explicit ForwardingIntroText(QWidget* parent = nullptr);
};

} // namespace zt
