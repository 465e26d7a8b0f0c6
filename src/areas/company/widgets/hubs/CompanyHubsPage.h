#pragma once

#include "areas/company/hubs/CompanyHubListState.h"
#include "kit/screen/Screen.h"

class QLabel;
class QVBoxLayout;

namespace zt {

class DialogActionButton;
class ProviderScope;
class ResponseTeamsPagerBar;
class SearchField;

// The company's hubs and devices, 50 a page: searched by hub id as typed, filtered by their
// maintenance, paged. It loads each time it is opened; the rows shown stay while a reload runs
// and after one failed.
class CompanyHubsPage : public Screen
{
public:
    static constexpr int kSearchWidth = 640;

    explicit CompanyHubsPage(ProviderScope& scope, QWidget* parent = nullptr);

    SearchField* search() const { return m_search; }
    DialogActionButton* filtersButton() const { return m_filters; }
    DialogActionButton* refreshButton() const { return m_refresh; }
    ResponseTeamsPagerBar* pager() const { return m_pager; }
    // The texts of each shown row: id, name, number, monitoring, maintenance.
    QList<QStringList> rowTexts() const;
    // "progress", "empty" or "rows".
    QString bodyKind() const { return m_bodyKind; }

    void openMaintenanceFilter();

protected:
    void start() override;

private:
    void render();
    QWidget* makeRow(const CompanyHubRow& row, QWidget* parent) const;

    ProviderScope& m_scope;
    SearchField* m_search;
    DialogActionButton* m_filters;
    DialogActionButton* m_refresh;
    QWidget* m_refreshSpinner;
    QWidget* m_monitoringCaption;
    QWidget* m_maintenanceCaption;
    QVBoxLayout* m_bodyColumn;
    QWidget* m_body = nullptr;
    QString m_bodyKind;
    QList<CompanyHubRow> m_shownRows;
    QList<QStringList> m_rowTexts;
    ResponseTeamsPagerBar* m_pager;
    bool m_filtering = false;
};

} // namespace zt
