#pragma once

#include "kit/components/Surface.h"

class QLabel;

namespace zt {

// A warning about what reaches the receiver: an amber triangle, the title in bold white over
// the text in grey, in a card.
class ReceiverNotice : public Surface
{
public:
    ReceiverNotice(const QString& title, const QString& text, QWidget* parent = nullptr);

    QString title() const;
    QString text() const;

private:
    QLabel* m_title;
    QLabel* m_text;
};

} // namespace zt
