#pragma once

#include "kit/screen/Screen.h"

class QHBoxLayout;
class QLabel;

namespace zt {

class AppIcon;
class ProviderScope;
class Surface;
struct UpdateBannerState;

// The notice of a newer release across the top of the sign-in pages and of the shell: the offer,
// the download under way, the installer ready, or the failure, with the buttons of each stage.
// It takes no room while no release is on offer. Its first showing starts the hourly check.
class UpdateBanner : public Screen
{
public:
    // Room for the release notes: four lines of the banner.
    static constexpr int kMaxLines = 4;

    explicit UpdateBanner(ProviderScope& scope, QWidget* parent = nullptr);

    // For tests and screenshots.
    QString statusText() const;
    QStringList buttonLabels() const;
    QList<Surface*> buttons() const { return m_buttons; }

protected:
    void start() override;

private:
    void rebuild(const UpdateBannerState& state);

    ProviderScope& m_scope;
    QHBoxLayout* m_row;
    QWidget* m_icon = nullptr;
    QLabel* m_status;
    QHBoxLayout* m_buttonRow;
    QList<Surface*> m_buttons;
};

} // namespace zt
