#pragma once

#include "kit/components/Surface.h"

class QLabel;

namespace zt {

// The amber box over a settings panel's body while the object is armed: why nothing can be
// changed.
class ArmedConfigNotice : public Surface
{
public:
    explicit ArmedConfigNotice(const QString& text, QWidget* parent = nullptr);

    QString text() const;

private:
    QLabel* m_text;
};

} // namespace zt
