#pragma once

#include <QtWidgets/QWidget>

namespace zt {

// The notice of a newer release, above the page. Hidden, and so of no height in its layout,
// while no newer release is known.
class UpdateBanner : public QWidget
{
public:
    explicit UpdateBanner(QWidget* parent = nullptr);
};

} // namespace zt
