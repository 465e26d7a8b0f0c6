#include "areas/objects/widgets/config/DeviceConfigDialogs.h"

#include "areas/devices/config/DeviceConfigWording.h"
#include "areas/devices/widgets/config/RecordDetailsDialog.h"
#include "areas/devices/widgets/config/ZoneGroupEditor.h"

namespace zt {

DeviceConfigDialogs DeviceConfigDialogs::standard()
{
    // Until the user dialog is in place a user is shown, not changed: nothing was saved.
    return {
        .editor = &showZoneGroupEditor,
        .userDialog = [](QWidget* context, ProviderScope&, const DeviceUserDialogInputs& inputs) {
            showRecordDetailsDialog(context, recordTitle(inputs.user, DeviceConfigMode::users),
                                    DeviceConfigMode::users, inputs.user);
            return QtFuture::makeReadyFuture(false);
        }};
}

} // namespace zt
