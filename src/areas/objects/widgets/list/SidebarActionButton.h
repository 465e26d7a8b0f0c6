#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// A full-width button under the filter column: an optional 16 px icon and the label, 13 pt,
// weight 600, letter spacing 0.5. With the accent flag both are in the accent colour on the
// accent at 20 %, otherwise grey on the dark panel blue.
class SidebarActionButton : public Surface
{
public:
    SidebarActionButton(const QString& label, std::function<void()> action,
                        const QString& iconName = {}, bool accent = false,
                        QWidget* parent = nullptr);

    QString label() const;

private:
    QLabel* m_label;
};

} // namespace zt
