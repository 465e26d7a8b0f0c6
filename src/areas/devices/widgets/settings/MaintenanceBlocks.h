#pragma once

#include <QtWidgets/QScrollArea>

class QLabel;
class QVBoxLayout;

namespace zt {

class MaintenanceActionRow;
class Surface;

// The blocks a maintenance section is laid out with.

// A vertically scrolling column of the section's blocks, 24 px clear above the first and below
// the last.
class SettingsPanelList : public QScrollArea
{
public:
    explicit SettingsPanelList(QWidget* parent = nullptr);

    void add(QWidget* block);
    QVBoxLayout* column() const { return m_column; }

private:
    QVBoxLayout* m_column;
};

// The rounded card, 16 px in from the sides, that holds a section's action row.
Surface* maintenanceActionCard(MaintenanceActionRow* row, QWidget* parent);

// The explanation under a card: small grey letters 20 px in from the sides, 10 px below it.
QWidget* maintenanceHint(const QString& text, QWidget* parent);
// The label of a hint made by maintenanceHint().
QLabel* maintenanceHintLabel(QWidget* hint);

} // namespace zt
