/*
 * Builds one row of the sleep list from an object and supplies the column arithmetic and the
 * comparison that go with it. The row is filled once, in its constructor: selection, name and
 * reason come from the arguments, and later only the reason's width is changed through
 * setReasonWidth(). The static width functions derive from the same constants as the row's layout,
 * so a list can fit its header and rows alike.
 */
#include "areas/monitoring/widgets/SleepObjectRow.h"

#include "areas/objects/ObjectSleep.h"
#include "base/Palette.h"
#include "kit/components/LineClampedText.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/SleepCountdownText.h"

#include <QtCore/QStringList>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <algorithm>

namespace zt {

namespace sleep_object_row {

// A text from the service in at most two lines of its column, cut with an ellipsis where it
// runs on and then whole in the tooltip: the name's column gives way in a narrow window.
LineClampedText* twoLines(const QString& text, int pixelSize, int weight, const QColor& colour,
                          QWidget* parent)
{
    // The colour goes into the palette of this one label, so its siblings and the row keep theirs.
    auto* label = new LineClampedText(text, 2, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
}

} // namespace sleep_object_row

using namespace sleep_object_row;

QString sleepingObjectLabel(const MonitoredObject& object)
{
    QStringList parts;
    for (const QString& part : {object.number, object.name}) {
        // Skipping empty parts avoids a stray separator: number "17" without a name gives "17",
        // not "17 / ".
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(" / "));
}

bool showsTheSame(const std::optional<MonitoredObject>& a, const std::optional<MonitoredObject>& b)
{
    // Two absent objects are the same; an absent and a present one differ.
    if (!a || !b)
        return a.has_value() == b.has_value();
    // The raw data counts too, because the object panel reads the phone number and the working
    // hours from it.
    return a->id == b->id && a->number == b->number && a->name == b->name &&
           a->address == b->address && a->online == b->online && a->raw == b->raw;
}

SleepObjectRow::SleepObjectRow(const MonitoredObject& object, bool selected, TimeSource& time,
                               std::function<void()> onSelect, QWidget* parent)
    : Surface(parent), m_object(object), m_selected(selected)
{
    setFixedHeight(kHeight);
    setRadius(8);
    setFill(selected ? colourAt(palette::white, 0.10) : QColor(Qt::transparent));
    setHoverOverlay(colourAt(palette::white, 0.05));
    setKeyboardFocusRing(colourAt(palette::white));
    setOnPress(std::move(onSelect));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kInset, 0, kInset, 0);
    // With no spacing the columns start at plain sums of the constants: the time left at 12 + 56 =
    // 68, the name at 68 + 92 = 160. reasonWidthIn() relies on this.
    row->setSpacing(0);
    auto* status = new QWidget(this);
    status->setFixedWidth(kStatusWidth);
    auto* statusCell = new QHBoxLayout(status);
    statusCell->setContentsMargins(0, 0, 0, 0);
    statusCell->addWidget(
        makeIcon(QStringLiteral("clockCircle"), 22, colourAt(palette::warningAmber), status), 0,
        Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(status);

    m_countdown = new SleepCountdownText(time, this);
    m_countdown->setFontSize(17);
    m_countdown->setUntil(objectSleepUntil(object).value_or(QString()));
    m_countdown->setFixedWidth(kRemainingWidth);
    row->addWidget(m_countdown, 0, Qt::AlignVCenter);

    m_name =
        twoLines(sleepingObjectLabel(object), 15, QFont::Medium, colourAt(palette::white), this);
    row->addWidget(m_name, 1);

    const QString reason = objectSleepReason(object).value_or(QString());
    m_reason = twoLines(reason.isEmpty() ? QStringLiteral("—") : reason, 14, QFont::Normal,
                        colourAt(palette::secondaryText), this);
    m_reason->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The widest the column gets, until setReasonWidth() fits it to the list.
    m_reason->setFixedWidth(kReasonWidth);
    row->addWidget(m_reason);
}

int SleepObjectRow::reasonWidthIn(int listWidth)
{
    // What remains once the name has its narrowest width. A list of 350 gives 350 - 24 - 56 - 92 -
    // 96 = 82; one of 400 gives 132, capped at 120; one of 300 gives 32, raised to 56.
    const int beside = listWidth - 2 * kInset - kStatusWidth - kRemainingWidth - kNarrowestName;
    return std::clamp(beside, kNarrowestReason, kReasonWidth);
}

int SleepObjectRow::narrowestListWidth()
{
    // The sum is 24 + 56 + 92 + 96 + 56 = 324, the width at which reasonWidthIn() reaches its
    // lower bound without clamping.
    return 2 * kInset + kStatusWidth + kRemainingWidth + kNarrowestName + kNarrowestReason;
}

void SleepObjectRow::setReasonWidth(int width)
{
    m_reason->setFixedWidth(width);
}

QString SleepObjectRow::nameText() const
{
    return m_name->fullText();
}

QString SleepObjectRow::reasonText() const
{
    return m_reason->fullText();
}

} // namespace zt
