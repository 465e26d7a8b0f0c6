#pragma once

#include "kit/components/Surface.h"

class QLabel;

namespace zt {

// A note of the engine about the workstation's settings, small and grey in a card.
class RelayNoticeBox : public Surface
{
public:
    explicit RelayNoticeBox(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

private:
    QLabel* m_text;
};

} // namespace zt
