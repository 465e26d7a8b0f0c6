/*
 * Chooses at compile time which installer the provider makes, the Windows one or, on other
 * systems, the Debian one with its default options, and gives an install request its text form.
 */
#include "areas/update/UpdateInstaller.h"

#include "areas/update/DebianUpdateInstaller.h"
#include "areas/update/WindowsUpdateInstaller.h"
#include "base/TextForm.h"

namespace zt {

QString InstallRequest::toString() const
{
    return TextForm(*this).str();
}

const Provider<UpdateInstaller> updateInstallerProvider{
    "updateInstallerProvider", [](Ref&) -> std::shared_ptr<UpdateInstaller> {
#ifdef Q_OS_WIN
        return std::make_shared<WindowsUpdateInstaller>();
#else
        return std::make_shared<DebianUpdateInstaller>(DebianInstallerOptions::defaults());
#endif
    }};

} // namespace zt
