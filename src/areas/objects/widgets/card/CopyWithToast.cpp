/*
 * Refuses a value with nothing in it before the clipboard is touched, so what was copied earlier
 * survives.
 */
#include "areas/objects/widgets/card/CopyWithToast.h"

#include "app/platform/Clipboard.h"
#include "areas/objects/texts/ObjectAboutTexts.h"
#include "base/NoValue.h"
#include "kit/components/Toast.h"

namespace zt {

bool copyWithToast(QWidget* context, Clipboard& clipboard, TimeSource& time, const QString& value)
{
    if (value.trimmed().isEmpty() || value == noValueText())
        return false;
    clipboard.setText(value);
    // Without a context the copy still counts and the result is true.
    if (context)
        showToast(context, ObjectAboutTexts::copied(), time);
    return true;
}

} // namespace zt
