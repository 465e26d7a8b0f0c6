#pragma once

#include "areas/journal/JournalExportFormat.h"
#include "kit/screen/Screen.h"

#include <QtCore/QFuture>

#include <functional>
#include <optional>

class QLabel;
class QMenu;

namespace zt {

class AppIcon;
class ProviderScope;
class SmallSpinner;
class Surface;
struct JournalState;
struct PrivilegesState;

// The foot of the filter panel: what an export holds, the period it covers and the button whose
// menu starts one in the chosen format. The button waits while an export runs and refuses, with
// the reason as its tooltip, while the account lacks the export privilege.
class JournalExportBlock : public Screen
{
public:
    // The message to show for the export of one format, none when it was saved.
    using SaveStep = std::function<QFuture<std::optional<QString>>(JournalExportFormat)>;

    // The scope outlives the block.
    explicit JournalExportBlock(ProviderScope& scope, QWidget* parent = nullptr);

    // Tests put their own in place of the notifier's export.
    void setSaveStep(SaveStep step) { m_save = std::move(step); }

    Surface* button() const { return m_button; }
    QString periodText() const;
    bool isExportEnabled() const { return m_enabled; }
    bool showsSpinner() const;
    // The menu while it is open; null otherwise.
    QMenu* menu() const { return m_menu; }
    void openMenu();
    // Runs the export of the format: the message (or "Log saved") as a toast, and the
    // privileges read again after a refusal, so that the button follows the account's rights.
    void runJournalExport(JournalExportFormat format);

private:
    void render();

    ProviderScope& m_scope;
    SaveStep m_save;
    QLabel* m_period;
    Surface* m_button;
    AppIcon* m_download;
    SmallSpinner* m_spinner;
    QMenu* m_menu = nullptr;
    bool m_enabled = true;
};

} // namespace zt
