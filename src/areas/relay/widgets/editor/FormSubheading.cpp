/*
 * Sets the margins and the wrapping of a form heading; the text goes to the base class.
 */
#include "areas/relay/widgets/editor/FormSubheading.h"

namespace zt {

FormSubheading::FormSubheading(const QString& text, QWidget* parent)
    : SettingsSectionTitle(text, parent)
{
    setContentsMargins(4, 14, 4, 2);
    setWordWrap(true);
}

} // namespace zt
