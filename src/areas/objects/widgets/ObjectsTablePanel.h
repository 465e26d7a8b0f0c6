#pragma once

#include "areas/objects/ObjectExportFormat.h"
#include "kit/screen/Screen.h"

#include <functional>

class QLabel;
class QStackedLayout;

namespace zt {

class ExportMenuButton;
class ListSearchToolbar;
class ObjectsTable;
class ProviderScope;
class MonitoringRequestsView;
class ToolbarButton;

// The right side of the objects page while no object is chosen: the search bar with the
// export, refresh, device QR code and add-object buttons, over the objects table, the requests
// of a request category, or the empty text ("Loading…" while the first page loads). The requests
// view is made when a request category is chosen and goes when the filter leaves them.
//
// Export and the QR code are not offered to installer-only and personal accounts; export is
// greyed, with the denial as its tooltip, without the export privilege. "Add object" has no
// action yet and is drawn disabled.
class ObjectsTablePanel : public Screen
{
public:
    explicit ObjectsTablePanel(ProviderScope& scope, QWidget* parent = nullptr);

    // What choosing a format of the export menu runs; the objects export by default.
    void setExportAction(std::function<void(ObjectExportFormat)> action);

    ListSearchToolbar* toolbar() const { return m_toolbar; }
    // Null when the account is not offered them.
    ExportMenuButton* exportButton() const { return m_export; }
    ToolbarButton* qrButton() const { return m_qr; }
    ToolbarButton* refreshButton() const { return m_refresh; }
    ToolbarButton* addButton() const { return m_add; }
    ObjectsTable* table() const { return m_table; }
    // Null while the filter is not a request category.
    MonitoringRequestsView* requestsView() const { return m_requests; }
    // The empty text while it is shown; empty otherwise.
    QString emptyText() const;

protected:
    void start() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    // Drops the buttons' labels while the row cannot hold them.
    void fitToolbar();
    void openQrDialog();

    ProviderScope& m_scope;
    std::function<void(ObjectExportFormat)> m_exportAction;
    bool m_exporting = false;
    ListSearchToolbar* m_toolbar = nullptr;
    ExportMenuButton* m_export = nullptr;
    ToolbarButton* m_refresh = nullptr;
    ToolbarButton* m_qr = nullptr;
    ToolbarButton* m_add = nullptr;
    QStackedLayout* m_body = nullptr;
    QWidget* m_bodyWidget = nullptr;
    MonitoringRequestsView* m_requests = nullptr;
    QLabel* m_empty = nullptr;
    ObjectsTable* m_table = nullptr;
};

} // namespace zt
