#pragma once

#include "areas/update/UpdateInstaller.h"

namespace zt {

// Windows: the installer is an Inno Setup installer, run silently by a PowerShell script that
// the command interpreter starts in a minimised window.
class WindowsUpdateInstaller : public UpdateInstaller
{
public:
    QString installerFileName(const QString& version) const override;
    bool canSelfUpdate() const override { return true; }
    AdminPrompt adminPrompt() const override { return AdminPrompt::windows; }
    QByteArray logLineEnd() const override { return QByteArrayLiteral("\r\n"); }
    std::optional<UpdateFailure> start(const InstallRequest& request) override;
};

} // namespace zt
