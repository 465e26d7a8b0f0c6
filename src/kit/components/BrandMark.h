#pragma once

#include <QtWidgets/QWidget>

namespace zt {

// The product's mark: the logo and a small "Vesta" badge.
class BrandMark : public QWidget
{
public:
    static constexpr int kLogoHeight = 22;
    explicit BrandMark(QWidget* parent = nullptr);

    // The logo alone, without the badge: for a bar short of room.
    void setCompact(bool compact);
    bool isCompact() const;
    // How wide the mark is with its badge, whether it shows it now or not.
    int fullWidth() const;

private:
    QWidget* m_logo;
    QWidget* m_badge;
};

} // namespace zt
