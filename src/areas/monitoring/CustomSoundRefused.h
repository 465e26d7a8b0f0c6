#pragma once

#include "base/Failure.h"

namespace zt {

// Why a picked file was not added to the own sounds: "CustomSoundRefused(tooLarge): M".
class CustomSoundRefused : public Failure
{
public:
    enum class Reason
    {
        // kMaxCustomSounds are listed already.
        listFull,
        // Not a regular file whose name ends in one of the audio extensions.
        notAudio,
        // Above kCustomSoundMaxBytes.
        tooLarge,
        // The engine could not load it: gone, unreadable or no sound it can decode.
        unplayable,
    };

    explicit CustomSoundRefused(Reason reason);

    Reason reason() const { return m_reason; }

    bool operator==(const CustomSoundRefused&) const = default;

private:
    Reason m_reason;
};

} // namespace zt
