#pragma once

#include <QtWidgets/QLabel>

namespace zt {

class SoundService;

// A sound's length in grey, "01:15": "—" while the service finds it out, and when it cannot.
class SoundDurationText : public QLabel
{
public:
    // The path is an asset ("assets/…") or a file.
    SoundDurationText(SoundService& sounds, const QString& path, QWidget* parent = nullptr);
};

} // namespace zt
