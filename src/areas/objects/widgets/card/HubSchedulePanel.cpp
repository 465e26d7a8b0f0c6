#include "areas/objects/widgets/card/HubSchedulePanel.h"

#include "areas/objects/texts/ObjectAboutTexts.h"
#include "areas/objects/widgets/card/SectionPanel.h"
#include "areas/objects/widgets/card/TimePickButton.h"
#include "base/NoValue.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

HubSchedulePanel::HubSchedulePanel(DateTimePickers& pickers, const MonitoredObject&, bool busy,
                                   QWidget* parent)
    : QWidget(parent), m_title(nullptr), m_busy(busy)
{
    setObjectName(QStringLiteral("hubSchedulePanel"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_title = makeLabel(ObjectAboutTexts::hubSchedule(), 15, QFont::DemiBold,
                        colourAt(palette::white), content);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    auto* times = new QHBoxLayout;
    times->setSpacing(10);
    for (const QString& label : {ObjectAboutTexts::armAt(), ObjectAboutTexts::disarmAt()}) {
        auto* button = new TimePickButton(pickers, label, noValueText(), false, {}, content);
        times->addWidget(button);
        m_times.append(button);
    }
    times->addStretch(1);
    column->addLayout(times);
    box->addWidget(new SectionPanel(content, this));
}

QString HubSchedulePanel::titleText() const
{
    return m_title->text();
}

} // namespace zt
