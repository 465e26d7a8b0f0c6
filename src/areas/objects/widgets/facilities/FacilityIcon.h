#pragma once

#include "areas/objects/facilities/MyFacility.h"

#include <QtWidgets/QWidget>

namespace zt {

class ApiImage;
class ProviderScope;

// The picture of a facility: a 56 × 56 square with rounded corners and a thin border, the
// image at its iconUrl through the image loader, cropped to cover. Without an address, while
// it loads and when it fails, a grey placeholder: the house for a device, the floor plan for a
// virtual object.
class FacilityIcon : public QWidget
{
public:
    static constexpr int kSide = 56;

    FacilityIcon(ProviderScope& scope, const MyFacility& facility, QWidget* parent = nullptr);

    ApiImage* image() const { return m_image; }
    // The name of the placeholder's icon.
    const QString& placeholderIcon() const { return m_placeholder; }

    static QString placeholderIconOf(const MyFacility& facility);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ApiImage* m_image;
    QString m_placeholder;
};

} // namespace zt
