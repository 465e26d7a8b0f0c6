/*
 * Binds the two dialog slots to the real dialogs: the zone and group editor fits directly, the
 * user dialog needs a small adapter.
 */
#include "areas/objects/widgets/config/DeviceConfigDialogs.h"

#include "areas/devices/widgets/config/DeviceUserDialog.h"
#include "areas/devices/widgets/config/ZoneGroupEditor.h"

namespace zt {

DeviceConfigDialogs DeviceConfigDialogs::standard()
{
    return {.editor = &showZoneGroupEditor,
            .userDialog = [](QWidget* context, ProviderScope& scope,
                             const DeviceUserDialogInputs& inputs) {
                // The dialog takes its inputs one by one, so the record is unpacked here.
                return showDeviceUserDialog(context, scope, inputs.deviceId, inputs.user,
                                            inputs.partitionNames);
            }};
}

} // namespace zt
