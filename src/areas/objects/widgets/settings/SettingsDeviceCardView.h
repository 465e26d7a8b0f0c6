#pragma once

#include "areas/objects/settings/SettingsDeviceCard.h"
#include "kit/components/Surface.h"

class QLabel;

namespace zt {

class ApiImage;
class LineClampedText;
class ProviderScope;

// The device card at the top of the settings menu: the device's picture in a circle, loaded as
// the image loader decides and the "home" icon meanwhile, when it fails or when there is none,
// then its name and its firmware.
class SettingsDeviceCardView : public Surface
{
public:
    static constexpr int kPicture = 120;

    explicit SettingsDeviceCardView(ProviderScope& scope, QWidget* parent = nullptr);

    void showCard(const SettingsDeviceCard& card);
    const SettingsDeviceCard& shown() const { return m_card; }
    ApiImage* picture() const { return m_picture; }
    LineClampedText* nameLabel() const { return m_name; }
    QLabel* firmwareLabel() const { return m_firmware; }

private:
    SettingsDeviceCard m_card;
    ApiImage* m_picture;
    LineClampedText* m_name;
    QLabel* m_firmware;
};

} // namespace zt
