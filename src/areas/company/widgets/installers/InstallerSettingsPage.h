#pragma once

#include "kit/screen/Screen.h"

#include <optional>

namespace zt {

class CompanyErrorRetryView;
class ProviderScope;
class SettingsSwitchRow;

// The page of the installation engineers: the company's two switches for the engineers'
// mobile application. A switch is written the moment it is flipped and snaps back, with a
// toast, when the write fails; both wait while one is written. The page shows what the
// settings hold and loads again only by its "Retry".
class InstallerSettingsPage : public Screen
{
public:
    enum class Showing
    {
        progress,
        error,
        switches,
    };

    explicit InstallerSettingsPage(ProviderScope& scope, QWidget* parent = nullptr);

    Showing showing() const { return m_showing; }
    QWidget* content() const { return m_content; }
    // None unless the switches are shown.
    SettingsSwitchRow* allObjectsRow() const { return m_allObjects; }
    SettingsSwitchRow* searchRow() const { return m_search; }
    CompanyErrorRetryView* errorView() const { return m_error; }

protected:
    void start() override;

private:
    void render();
    void buildSwitches();
    void runSettingSave(std::optional<bool> allObjectsAccess, std::optional<bool> searchByDeviceId);

    ProviderScope& m_scope;
    std::optional<Showing> m_showingBuilt;
    Showing m_showing = Showing::progress;
    QWidget* m_content = nullptr;
    SettingsSwitchRow* m_allObjects = nullptr;
    SettingsSwitchRow* m_search = nullptr;
    CompanyErrorRetryView* m_error = nullptr;
};

} // namespace zt
