#pragma once

#include "kit/components/SettingsSectionTitle.h"

namespace zt {

// A heading over a part of the form: small grey capitals, with more room above than below.
class FormSubheading : public SettingsSectionTitle
{
public:
    explicit FormSubheading(const QString& text, QWidget* parent = nullptr);
};

} // namespace zt
