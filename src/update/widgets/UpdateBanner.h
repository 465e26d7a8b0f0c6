#pragma once

#include <QtWidgets/QWidget>

namespace zt {

// The notice of a newer release, above the page. Hidden and of no height while no newer
// release is known.
class UpdateBanner : public QWidget
{
public:
    explicit UpdateBanner(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {0, 0}; }
};

} // namespace zt
