#pragma once

#include "l10n/AppLocale.h"
#include "ui/shell/Surface.h"

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class ApiImage;
class AppIcon;
class ProviderScope;

// A company's logo in an 18 px box; a blank address, a load under way and a failed load all
// show the buildings icon instead.
class CompanyLogo : public QWidget
{
public:
    static constexpr int kSize = 18;
    CompanyLogo(ProviderScope& scope, const QString& address, QWidget* parent = nullptr);

    bool showsFallback() const;
    ApiImage* image() const { return m_image; }

private:
    ApiImage* m_image;
};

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

// The toast card: an info icon, the message and a close icon.
class DismissibleInfoBanner : public Surface
{
public:
    static constexpr int kWidth = 380;
    DismissibleInfoBanner(const QString& text, std::function<void()> onClose,
                          QWidget* parent = nullptr);
    QString text() const;
    Surface* closeButton() const { return m_close; }
    QColor iconColour() const;

private:
    QLabel* m_text;
    AppIcon* m_icon;
    Surface* m_close;
};

// The look every floating card shares: surface, border, corners and shadow.
void applyCardLook(Surface& card);

} // namespace zt
