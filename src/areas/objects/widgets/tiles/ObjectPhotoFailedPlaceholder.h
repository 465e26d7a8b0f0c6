#pragma once

#include "kit/components/Surface.h"

namespace zt {

// What a photo shows when it could not be had: the crossed-out picture mark in dim grey,
// centred on black. It is no error text: the photo next to it may well have loaded.
class ObjectPhotoFailedPlaceholder : public Surface
{
public:
    explicit ObjectPhotoFailedPlaceholder(QWidget* parent = nullptr);
};

} // namespace zt
