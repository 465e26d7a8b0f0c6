#include "areas/journal/widgets/JournalFilterSwitch.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

JournalFilterSwitch::JournalFilterSwitch(const QString& label, bool value,
                                         std::function<void(bool)> onChange, QWidget* parent)
    : Surface(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setRadius(14);
    setFill(colourAt(value ? palette::pageBackground : palette::switchOffSurface));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 16, 18, 16);
    m_label =
        makeLabel(label, 15, 400, colourAt(value ? palette::white : palette::secondaryText), this);
    row->addWidget(m_label, 1);
    if (value) {
        m_check = makeIcon(QStringLiteral("checkCircle"), 18, colourAt(accentColour()), this);
        row->addWidget(m_check);
    }
    setOnPress([onChange = std::move(onChange), value] {
        if (onChange)
            onChange(!value);
    });
}

QColor JournalFilterSwitch::labelColour() const
{
    return zt::labelColour(m_label);
}

} // namespace zt
