#pragma once

#include "kit/components/Surface.h"

class QLabel;

namespace zt {

// The bar across the top of a company page: the title centred over a thin rule.
class PageTitleBar : public Surface
{
public:
    static constexpr int kHeight = 56;

    explicit PageTitleBar(const QString& title, QWidget* parent = nullptr);

    QString title() const;

private:
    QLabel* m_title;
};

} // namespace zt
