#pragma once

#include "kit/screen/Screen.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace zt {

class AssignedEngineersTable;
class CommandErrorBanner;
class DeviceEngineersController;
class ProviderScope;
class SecurityActionButton;
class DialogActionButton;
struct EngineerAssignment;

// The engineers assigned to one device (the object's techId): the list, its refusal in the
// error box, whose Close loads it again, unassigning after a confirmation, and the assign dialog.
class ObjectEngineersTab : public Screen
{
public:
    // The confirmation of an unassignment and the assign dialog, for a test to answer.
    struct Dialogs
    {
        std::function<QFuture<bool>(QWidget* context, const QString& email)> confirmUnassign;
        std::function<QFuture<std::optional<QString>>(QWidget* context, const QString& deviceId)>
            assign;
    };

    ObjectEngineersTab(ProviderScope& scope, const QString& deviceId, QWidget* parent = nullptr);
    ~ObjectEngineersTab() override;

    void setDeviceId(const QString& deviceId);
    void setDialogs(Dialogs dialogs);

    DeviceEngineersController& controller() const { return *m_controller; }
    void openAssignDialog();
    void unassign(const EngineerAssignment& assignment);

    SecurityActionButton* refreshButton() const { return m_refresh; }
    DialogActionButton* assignButton() const { return m_assign; }
    // None while hidden.
    CommandErrorBanner* errorBanner() const { return m_banner; }
    AssignedEngineersTable* table() const { return m_table; }
    QLabel* emptyLabel() const { return m_empty; }

protected:
    void start() override;

private:
    void render();

    ProviderScope& m_scope;
    std::unique_ptr<DeviceEngineersController> m_controller;
    Dialogs m_dialogs;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_header = nullptr;
    QWidget* m_body = nullptr;
    SecurityActionButton* m_refresh = nullptr;
    DialogActionButton* m_assign = nullptr;
    CommandErrorBanner* m_banner = nullptr;
    AssignedEngineersTable* m_table = nullptr;
    QLabel* m_empty = nullptr;
};

} // namespace zt
