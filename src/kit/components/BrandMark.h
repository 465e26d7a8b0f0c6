#pragma once

#include <QtWidgets/QWidget>

namespace zt {

// The product's mark: the logo and a small "Vesta" badge.
class BrandMark : public QWidget
{
public:
    static constexpr int kLogoHeight = 22;
    explicit BrandMark(QWidget* parent = nullptr);
};

} // namespace zt
