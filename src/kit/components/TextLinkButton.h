#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// A tappable text in the accent colour, which it follows while it is shown; Space and Enter
// tap it too.
class TextLinkButton : public Surface
{
public:
    TextLinkButton(const QString& text, std::function<void()> onTap, QWidget* parent = nullptr);

    QString text() const;
    QLabel* label() const { return m_label; }

private:
    void paintAccent();

    QLabel* m_label;
};

} // namespace zt
