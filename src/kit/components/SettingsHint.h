#pragma once

#include <QtWidgets/QLabel>

namespace zt {

// The grey paragraph under a settings card that says what its rows do.
class SettingsHint : public QLabel
{
public:
    explicit SettingsHint(const QString& text, QWidget* parent = nullptr);
};

} // namespace zt
