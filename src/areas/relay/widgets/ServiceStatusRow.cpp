#include "areas/relay/widgets/ServiceStatusRow.h"

#include "areas/relay/texts/ObjectForwardingTexts.h"
#include "areas/relay/widgets/ReceiverLinkState.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ServiceStatusRow::ServiceStatusRow(const QString& title, bool active, std::function<void()> onTap,
                                   QWidget* parent)
    : Surface(parent), m_arrow(bool(onTap))
{
    setObjectName(QStringLiteral("serviceStatusRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 14, 10);
    row->setSpacing(8);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    m_title = makeLabel(QString(), 14, QFont::Normal, colourAt(palette::secondaryText), this);
    m_title->setWordWrap(true);
    // The receiver's name is the operator's, or the server's.
    setOutsideText(*m_title, title, text_room::line);
    column->addWidget(m_title);
    m_status = makeLabel(
        active ? ObjectForwardingTexts::active() : ObjectForwardingTexts::notProvided(), 16,
        QFont::Medium,
        active ? colourAt(linkStateColour(ReceiverLinkState::connected)) : colourAt(palette::white),
        this);
    column->addWidget(m_status);
    row->addLayout(column, 1);
    if (m_arrow) {
        row->addWidget(
            makeIcon(QStringLiteral("altArrowRight"), 18, colourAt(palette::secondaryText), this),
            0, Qt::AlignVCenter);
        setHoverOverlay(colourAt(palette::white, 0.05));
        setKeyboardFocusRing(colourAt(palette::white));
        setOnPress(std::move(onTap));
    }
    setAccessibleName(title);
    setAccessibleDescription(m_status->text());
}

QString ServiceStatusRow::title() const
{
    return m_title->text();
}

QString ServiceStatusRow::status() const
{
    return m_status->text();
}

QColor ServiceStatusRow::statusColour() const
{
    return labelColour(m_status);
}

} // namespace zt
