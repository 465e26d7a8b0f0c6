#pragma once

#include <QtWidgets/QLabel>

namespace zt {

// The upper-case caption above a group of settings: small, bold and grey.
class SettingsSectionTitle : public QLabel
{
public:
    explicit SettingsSectionTitle(const QString& text, QWidget* parent = nullptr);
};

} // namespace zt
