/*
 * Decides which arguments a device section gets and shows them as text. deviceSettingsArgs() fills
 * only the fields a section needs, and the panel writes a line only for a filled one, so that
 * choice also settles what appears. The lines are built once in the constructor and do not follow
 * later changes.
 */
#include "areas/objects/widgets/settings/DeviceSettingsPanel.h"

#include "areas/objects/settings/ObjectSettingsMenu.h"
#include "areas/objects/texts/ObjectSettingsTexts.h"
#include "areas/objects/trash/TrashTexts.h"
#include "base/NoValue.h"
#include "base/Palette.h"
#include "kit/components/OutsideText.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

constexpr qsizetype kPanelArgumentRoom = 200;

} // namespace

DeviceSettingsArgs deviceSettingsArgs(ObjectSettingsSection section, const QString& deviceId,
                                      const QString& name, bool armed)
{
    using S = ObjectSettingsSection;
    // Empty optionals mean that the section has no use for the value. That differs from false: an
    // armed flag of false gives a "not armed" line, an empty one gives none.
    DeviceSettingsArgs args;
    if (section == S::userManual)
        return args;
    args.deviceId = deviceId;
    switch (section) {
    case S::timezone:
    case S::outputs:
    case S::sms:
    case S::schedule:
    case S::reboot:
        args.armed = armed;
        break;
    case S::factoryReset:
        // Only the test trims: a name of three blanks becomes the unnamed text, while " Depot "
        // keeps its blanks.
        args.name = name.trimmed().isEmpty() ? CommonTexts::unnamed() : name;
        args.armed = armed;
        break;
    default:
        break;
    }
    return args;
}

DeviceSettingsPanel::DeviceSettingsPanel(ObjectSettingsSection section, DeviceSettingsArgs args,
                                         QWidget* parent)
    : QWidget(parent), m_section(section), m_args(std::move(args))
{
    setObjectName(QStringLiteral("deviceSettingsPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(8);
    column->addWidget(makeLabel(settingsSectionLabel(section), 16, QFont::DemiBold,
                                colourAt(palette::white), this));
    QStringList lines;
    // From here on m_args is read, as the parameter has been moved from. The device line appears
    // even for an empty id, through orNoValue().
    if (section != ObjectSettingsSection::userManual)
        lines.append(ObjectSettingsTexts::panelDevice() + orNoValue(m_args.deviceId));
    if (m_args.name)
        lines.append(ObjectSettingsTexts::panelName() + *m_args.name);
    if (m_args.armed)
        lines.append(*m_args.armed ? ObjectSettingsTexts::panelArmed()
                                   : ObjectSettingsTexts::panelNotArmed());
    for (const QString& text : std::as_const(lines)) {
        QLabel* line =
            makeLabel(QString(), 14, QFont::Normal, colourAt(palette::secondaryText), this);
        setOutsideText(*line, text, kPanelArgumentRoom);
        column->addWidget(line);
        m_lines.append(line);
    }
    column->addStretch(1);
}

// Reads the labels back, so the result is the text as setOutsideText() left it, not the raw
// arguments.
QStringList DeviceSettingsPanel::argumentLines() const
{
    QStringList lines;
    for (const QLabel* line : m_lines)
        lines.append(line->text());
    return lines;
}

} // namespace zt
