#include "areas/objects/widgets/config/DeviceConfigDialogs.h"

#include "areas/devices/config/DeviceConfigWording.h"
#include "areas/devices/widgets/config/DeviceUserDialog.h"
#include "areas/devices/widgets/config/RecordDetailsDialog.h"

namespace zt {

DeviceConfigDialogs DeviceConfigDialogs::standard()
{
    // Until the editors are in place a record is shown, not changed: nothing was saved.
    return {.editor =
                [](QWidget* context, ProviderScope&, const ZoneGroupEditorInputs& inputs) {
                    showRecordDetailsDialog(context, recordTitle(inputs.record, inputs.mode),
                                            inputs.mode, inputs.record);
                    return QtFuture::makeReadyFuture(false);
                },
            .userDialog =
                [](QWidget* context, ProviderScope& scope, const DeviceUserDialogInputs& inputs) {
                    return showDeviceUserDialog(context, scope, inputs.deviceId, inputs.user,
                                                inputs.partitionNames);
                }};
}

} // namespace zt
