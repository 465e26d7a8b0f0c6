#pragma once

#include "kit/components/Surface.h"

class QLabel;

namespace zt {

// A note on a card: a grey icon beside a title over its text.
class InfoBanner : public Surface
{
public:
    InfoBanner(const QString& iconName, const QString& title, const QString& text,
               QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    QLabel* text() const { return m_text; }

private:
    QLabel* m_title;
    QLabel* m_text;
};

} // namespace zt
