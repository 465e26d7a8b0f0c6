/*
 * Builds a caption over a drop-down of modem modes and passes each accepted choice to the handler
 * given at construction. Whether a change is pending is settled in the constructor, which creates
 * either an arrow or a spinner, and the spinner's existence is afterwards the only record of it. A
 * user's pick runs from the combo box through choose(), which other code may also call directly.
 * The class has no setter for the mode or the pending state, so showing new ones takes a new
 * widget.
 */
#include "areas/devices/widgets/settings/NetworkTypeSelector.h"

#include "areas/devices/texts/DeviceNetworkTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace zt {

NetworkTypeSelector::NetworkTypeSelector(TimeSource& time, std::optional<NodaNetMode> shown,
                                         bool pending, std::function<void(NodaNetMode)> onChoose,
                                         QWidget* parent)
    : QWidget(parent), m_onChoose(std::move(onChoose))
{
    setObjectName(QStringLiteral("networkTypeSelector"));
    const QColor accent = colourAt(accentColour());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(makeLabel(DeviceNetworkTexts::networkType(), 13, QFont::DemiBold,
                                colourAt(palette::secondaryText), this));
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_box = new QComboBox(holder);
    m_box->setObjectName(QStringLiteral("networkTypeDropDown"));
    m_box->setAccessibleName(DeviceNetworkTexts::networkType());
    m_box->setFixedHeight(46);
    m_box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_box->setStyleSheet(
        QStringLiteral("QComboBox { background: #101319; color: white; border: 1px solid #1A2C3E;"
                       " border-radius: 12px; padding: 0 44px 0 14px; font-size: 15px; }"
                       "QComboBox:focus { border: 1px solid %1; }"
                       "QComboBox:disabled { color: #8E8E93; }"
                       "QComboBox::drop-down { border: none; width: 40px; }"
                       "QComboBox::down-arrow { image: none; }"
                       "QComboBox QAbstractItemView { background: #19242E; color: white;"
                       " selection-background-color: %1; border: 1px solid #1A2C3E; }")
            .arg(accent.name()));
    // Rows must follow the order of enumValues: setCurrentIndex below uses enumIndex as a row
    // number, and the activated handler uses the row as an index into the same list.
    for (NodaNetMode mode : enumValues<NodaNetMode>())
        m_box->addItem(netModeLabel(mode), int(enumIndex(mode)));
    m_box->setPlaceholderText(DeviceNetworkTexts::noShownMode());
    // Index -1 selects no row, which makes the combo box show its placeholder.
    m_box->setCurrentIndex(shown ? int(enumIndex(*shown)) : -1);
    m_box->setEnabled(!pending);
    row->addWidget(m_box, 1);
    // The arrow, or the ring while pending, over the drop-down's right end.
    auto* end = new QHBoxLayout(m_box);
    // The 14 px margin and the 18 px icon take 32 px, inside the 44 px right padding of the style
    // sheet, so a long label ends before the icon.
    end->setContentsMargins(0, 0, 14, 0);
    end->addStretch(1);
    if (pending) {
        m_spinner = new SmallSpinner(time, 18, 2, accent, m_box);
        m_spinner->setObjectName(QStringLiteral("networkTypePending"));
        m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
        end->addWidget(m_spinner, 0, Qt::AlignVCenter);
    } else {
        m_arrow =
            makeIcon(QStringLiteral("altArrowDown"), 18, colourAt(palette::secondaryText), m_box);
        end->addWidget(m_arrow, 0, Qt::AlignVCenter);
    }
    column->addWidget(holder);
    // activated comes only from a user's pick, also of the row already shown; the setCurrentIndex
    // above therefore never reaches the handler.
    QObject::connect(m_box, &QComboBox::activated, this, [this](int index) {
        const QList<NodaNetMode> modes = enumValues<NodaNetMode>();
        if (index >= 0 && index < modes.size())
            choose(modes[index]);
    });
}

QString NetworkTypeSelector::shownText() const
{
    return m_box->currentIndex() < 0 ? m_box->placeholderText() : m_box->currentText();
}

void NetworkTypeSelector::choose(NodaNetMode mode)
{
    // A direct call bypasses the disabled combo box, so the pending state is tested here again.
    // Calling an empty std::function would throw.
    if (m_spinner || !m_onChoose)
        return;
    m_onChoose(mode);
}

} // namespace zt
