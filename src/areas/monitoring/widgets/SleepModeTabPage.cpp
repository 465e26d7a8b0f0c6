#include "areas/monitoring/widgets/SleepModeTabPage.h"

#include "areas/monitoring/texts/MonitoringTexts.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

SleepModeTabPage::SleepModeTabPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sleepModeTabPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(makeLabel(MonitoringTexts::tabSleep(), 18, QFont::DemiBold,
                                colourAt(palette::white), this));
    column->addStretch(1);
}

} // namespace zt
