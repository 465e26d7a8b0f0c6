#pragma once

#include "areas/company/employees/RoleSelection.h"

#include <QtWidgets/QWidget>

#include <functional>

class QCheckBox;
class QVBoxLayout;

namespace zt {

// The company's roles as rows with a check box, in a framed box, following the role rules
// (roleCheckboxRows); "Roles not loaded" without roles. It keeps no selection: the dialog hands
// it the selection after every toggle. A click on an enabled row, or Space on its box, flips it.
class RoleSelectionEditor : public QWidget
{
public:
    RoleSelectionEditor(QList<CompanyRole> roles, QSet<QString> lockedCodes,
                        std::optional<QString> lockedHint,
                        std::function<void(const QString& roleId, bool ticked)> onToggle,
                        QWidget* parent = nullptr);

    void setSelection(const QStringList& selected);
    const QList<RoleCheckboxRow>& rows() const { return m_rows; }
    QList<QCheckBox*> boxes() const { return m_boxes; }

private:
    QList<CompanyRole> m_roles;
    QSet<QString> m_lockedCodes;
    std::optional<QString> m_lockedHint;
    std::function<void(const QString&, bool)> m_onToggle;
    QList<RoleCheckboxRow> m_rows;
    QList<QCheckBox*> m_boxes;
    QVBoxLayout* m_column;
};

} // namespace zt
