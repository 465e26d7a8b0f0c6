#include "areas/relay/widgets/ObjectReceiverNumberRow.h"

#include "areas/relay/texts/ObjectForwardingTexts.h"
#include "areas/relay/widgets/ReceiverLinkState.h"
#include "base/Palette.h"
#include "base/TextRoom.h"
#include "kit/components/OutsideText.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

ObjectReceiverNumberRow::ObjectReceiverNumberRow(const QString& label,
                                                 const std::optional<QString>& numberAtReceiver,
                                                 const QString& ownNumber,
                                                 std::function<void()> onEdit, QWidget* parent)
    : Surface(parent), m_arrow(bool(onEdit))
{
    setObjectName(QStringLiteral("objectReceiverNumberRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 14, 10);
    row->setSpacing(8);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    m_label = makeLabel(QString(), 14, QFont::Normal, colourAt(palette::secondaryText), this);
    m_label->setWordWrap(true);
    setOutsideText(*m_label, label, text_room::line);
    column->addWidget(m_label);
    const bool set = numberAtReceiver && !numberAtReceiver->isEmpty();
    m_value = makeLabel(QString(), 16, QFont::Medium,
                        set ? colourAt(palette::white)
                            : colourAt(linkStateColour(ReceiverLinkState::stopped)),
                        this);
    m_value->setWordWrap(true);
    // The number may be the server's; the own one comes from the objects list.
    setOutsideText(
        *m_value,
        set ? *numberAtReceiver
            : ObjectForwardingTexts::numberNotSet().arg(
                  ownNumber.isEmpty() ? ObjectForwardingTexts::noOwnNumberInRow() : ownNumber),
        text_room::line);
    column->addWidget(m_value);
    row->addLayout(column, 1);
    if (m_arrow) {
        row->addWidget(
            makeIcon(QStringLiteral("altArrowRight"), 18, colourAt(palette::secondaryText), this),
            0, Qt::AlignVCenter);
        setHoverOverlay(colourAt(palette::white, 0.05));
        setKeyboardFocusRing(colourAt(palette::white));
        setOnPress(std::move(onEdit));
    }
    setAccessibleName(label);
    setAccessibleDescription(m_value->text());
}

QString ObjectReceiverNumberRow::label() const
{
    return m_label->text();
}

QString ObjectReceiverNumberRow::value() const
{
    return m_value->text();
}

QColor ObjectReceiverNumberRow::valueColour() const
{
    return labelColour(m_value);
}

} // namespace zt
