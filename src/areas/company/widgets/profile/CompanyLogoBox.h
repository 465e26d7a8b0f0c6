#pragma once

#include "kit/components/Surface.h"

namespace zt {

class ApiImage;
class ProviderScope;
class SmallSpinner;

// The company's logo in a framed square: the image scaled to fit, a small spinner while it
// loads or while a new one is being uploaded, and the "gallery" icon while there is none (no
// address, or one that cannot be loaded).
class CompanyLogoBox : public Surface
{
public:
    static constexpr int kSide = 250;

    CompanyLogoBox(ProviderScope& scope, QWidget* parent = nullptr);

    // The same address with a new revision loads again.
    void setLogo(const QString& logoUrl, int revision);
    void setUploading(bool uploading);

    ApiImage* image() const { return m_image; }
    bool isUploading() const { return m_uploading; }
    SmallSpinner* uploadSpinner() const { return m_uploadSpinner; }

private:
    ApiImage* m_image;
    SmallSpinner* m_uploadSpinner;
    bool m_uploading = false;
};

} // namespace zt
