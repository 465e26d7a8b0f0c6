#pragma once

#include "l10n/AppLocale.h"

#include <QtWidgets/QWidget>

#include <optional>

class QLabel;

namespace zt {

struct AppVersionInfo
{
    QString version;
    QString build;
    bool operator==(const AppVersionInfo&) const = default;
};

// The application's own version and build number. Unknown until the application has a
// version; from then on the first answer is kept for the life of the process.
std::optional<AppVersionInfo> ownAppVersion();
// "Version 1.4.2 (37)" in that language; empty while unknown.
QString appVersionText(const std::optional<AppVersionInfo>& info, AppLocale locale);

class AppVersionLabel : public QWidget
{
public:
    explicit AppVersionLabel(QWidget* parent = nullptr);
    AppVersionLabel(const std::optional<AppVersionInfo>& info, QWidget* parent = nullptr);
    QString text() const;

private:
    QLabel* m_label;
};

} // namespace zt
