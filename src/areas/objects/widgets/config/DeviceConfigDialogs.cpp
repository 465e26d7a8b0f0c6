#include "areas/objects/widgets/config/DeviceConfigDialogs.h"

#include "areas/devices/config/DeviceConfigWording.h"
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
                [](QWidget* context, ProviderScope&, const DeviceUserDialogInputs& inputs) {
                    showRecordDetailsDialog(context,
                                            recordTitle(inputs.user, DeviceConfigMode::users),
                                            DeviceConfigMode::users, inputs.user);
                    return QtFuture::makeReadyFuture(false);
                }};
}

} // namespace zt
