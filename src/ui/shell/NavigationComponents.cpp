/*
 * Builds the navigation parts of the shell: the rail's sections and entries, the brand mark, the
 * count tabs and the scrolling tab strip. An AppArea becomes a SectionLink with its icon and
 * route, and a NavigationRailItem draws that link and reports presses through its callback.
 * Selection is passed in at construction and a press does not change it here, so the owner
 * rebuilds the items to move the highlight. The getters read text, weight and colour back from the
 * child widgets.
 */
#include "ui/shell/NavigationComponents.h"

#include "ui/AlarmAccent.h"
#include "ui/Palette.h"
#include "ui/widgets/SvgDrawing.h"
#include "ui/widgets/SvgIcon.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

SectionLink sectionLinkFor(AppArea area)
{
    QString icon;
    // There is no default case, so a compiler that checks enum switches can point out an area
    // without an icon; a value that matches no case would keep an empty icon name.
    switch (area) {
    case AppArea::monitoring:
        icon = QStringLiteral("monitoring");
        break;
    case AppArea::journal:
        icon = QStringLiteral("document");
        break;
    case AppArea::objects:
        icon = QStringLiteral("object");
        break;
    case AppArea::trash:
        icon = QStringLiteral("trash");
        break;
    case AppArea::company:
        icon = QStringLiteral("security-company");
        break;
    case AppArea::tickets:
        icon = QStringLiteral("envelope");
        break;
    case AppArea::map:
        icon = QStringLiteral("nav-map");
        break;
    case AppArea::relay:
        icon = QStringLiteral("data-import");
        break;
    }
    return {area, icon, areaRoute(area)};
}

QList<SectionLink> sectionLinks()
{
    QList<SectionLink> out;
    // This order is the order of the returned list. A new area has to be added here by hand as
    // well as in sectionLinkFor, since nothing checks this list for completeness.
    for (AppArea area : {AppArea::monitoring, AppArea::journal, AppArea::objects, AppArea::trash,
                         AppArea::company, AppArea::tickets, AppArea::map, AppArea::relay})
        out.append(sectionLinkFor(area));
    return out;
}

NavigationRailItem::NavigationRailItem(const SectionLink& link, bool selected,
                                       std::function<void()> onPress, QWidget* parent)
    : Surface(parent), m_link(link)
{
    const QColor accent = colourAt(accentColour());
    // Icon and label share this colour: the accent when selected, otherwise white at 60% opacity.
    // Selection also adds a 10% accent fill and a heavier label.
    const QColor foreground = selected ? accent : colourAt(palette::white, 0.6);
    setRadius(8);
    setFill(selected ? withOpacity(accent, 0.10) : QColor(Qt::transparent));
    setHoverOverlay(colourAt(palette::white, 0.05));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 6, 12, 6);
    column->setSpacing(4);
    m_icon = new SvgIcon(link.icon, 28, foreground, BoxFit::contain, this);
    // Presses on the drawing have to reach this item, which holds the callback.
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    m_label = makeLabel(areaLabel(link.area), 10, selected ? 600 : 500, foreground, this);
    m_label->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_label, 0, Qt::AlignHCenter);
    setOnPress(std::move(onPress));
}

QString NavigationRailItem::labelText() const
{
    return m_label->text();
}

QColor NavigationRailItem::foreground() const
{
    // The label stands for the icon too, as both were built with the same colour.
    return labelColour(m_label);
}

int NavigationRailItem::labelWeight() const
{
    return m_label->font().weight();
}

namespace {

// The logo drawn at a fixed height, its width following the drawing's proportions.
class TintedLogo : public QWidget
{
public:
    TintedLogo(int height, QWidget* parent) : QWidget(parent)
    {
        // The bytes are kept for the widget's lifetime because each paint renders from them again.
        m_drawing = svg::assetBytes(QStringLiteral("assets/images/logo.svg"));
        const QSizeF natural = svg::naturalSize(m_drawing);
        // Width follows the drawing's aspect ratio: 300 by 100 at height 22 gives 22 * 300 / 100 =
        // 66. A drawing that reports no height gets a square box, which also avoids a division by
        // zero.
        const int width =
            natural.height() > 0 ? qRound(height * natural.width() / natural.height()) : height;
        setFixedSize(width, height);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        // Rendered in device pixels for sharpness: a 66 by 22 widget at ratio 2 asks for 132 by
        // 44.
        QImage image = svg::render(m_drawing, (QSizeF(size()) * ratio).toSize(), BoxFit::contain);
        // A drawing that cannot be rendered leaves the space blank, while the layout keeps its
        // size.
        if (image.isNull())
            return;
        image = svg::tinted(image, Qt::white);
        // Maps the enlarged image back to the widget's logical size; without it, only the top left
        // part would be visible at ratio 2.
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(QPoint(0, 0), image);
    }

private:
    QByteArray m_drawing;
};

} // namespace

BrandMark::BrandMark(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new TintedLogo(kLogoHeight, this), 0, Qt::AlignVCenter);
    auto* badge = new Surface(this);
    badge->setFill(colourAt(palette::black, 0.5));
    badge->setRadius(4);
    auto* badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(6, 2, 6, 2);
    badgeRow->addWidget(
        makeLabel(QStringLiteral("Vesta"), 10, 600, colourAt(palette::white), badge, 1.5));
    row->addWidget(badge, 0, Qt::AlignVCenter);
    row->addStretch();
}

QString TabCountBadge::countText(std::optional<int> count)
{
    // An unknown, zero or negative count gives an empty text, which the constructor takes as the
    // sign to build no pill. Above that, 99 stays "99" and 100 becomes "99+", which keeps the pill
    // narrow.
    if (!count || *count <= 0)
        return {};
    return *count > 99 ? QStringLiteral("99+") : QString::number(*count);
}

TabCountBadge::TabCountBadge(const QString& label, std::optional<int> count,
                             const QColor& badgeColour, bool selected,
                             std::function<void()> onPress, QWidget* parent)
    : Surface(parent)
{
    setFill(colourAt(palette::white, selected ? 0.16 : 0.10));
    setRadius(8);
    setHoverOverlay(colourAt(palette::white, 0.06));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 9, 16, 9);
    row->setSpacing(8);
    row->addWidget(makeLabel(label, 14, 500, colourAt(palette::white), this));
    const QString shown = countText(count);
    if (!shown.isEmpty()) {
        m_pill = new Surface(this);
        m_pill->setFill(badgeColour);
        m_pill->setRadius(9);
        // With a radius of 9 the minimum size makes a circle around a single digit; longer texts
        // stretch it sideways into a pill.
        m_pill->setMinimumSize(18, 18);
        m_pill->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* pillRow = new QHBoxLayout(m_pill);
        pillRow->setContentsMargins(5, 0, 5, 0);
        m_pillLabel = makeLabel(shown, 11, 700, colourAt(palette::black), m_pill);
        m_pillLabel->setAlignment(Qt::AlignCenter);
        pillRow->addWidget(m_pillLabel);
        row->addWidget(m_pill);
    }
    setOnPress(std::move(onPress));
}

QString TabCountBadge::pillText() const
{
    // The pill and its label are created together, so without a count both are null and the
    // getters answer with an empty text and an invalid colour.
    return m_pillLabel ? m_pillLabel->text() : QString();
}

QColor TabCountBadge::pillColour() const
{
    return m_pill ? m_pill->fill() : QColor();
}

TabStripItem::TabStripItem(const QString& title, bool selected, std::function<void()> onPress,
                           QWidget* parent)
    : Surface(parent)
{
    const QColor accent = colourAt(accentColour());
    // The underline is set in both states, transparent when the tab is not selected.
    setUnderline(selected ? accent : QColor(Qt::transparent), 2);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 14, 10, 14);
    m_label = makeLabel(title, 13, selected ? 600 : 400,
                        selected ? accent : colourAt(palette::secondaryText), this);
    row->addWidget(m_label);
    setOnPress(std::move(onPress));
}

QString TabStripItem::title() const
{
    return m_label->text();
}

QColor TabStripItem::titleColour() const
{
    return labelColour(m_label);
}

int TabStripItem::titleWeight() const
{
    return m_label->font().weight();
}

TabStrip::TabStrip(const QStringList& titles, int selectedIndex, std::function<void(int)> onSelect,
                   QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets the strip widen to the visible area when there is room, where the trailing stretch
    // keeps the tabs to the left. When the tabs need more width, the strip keeps its minimum and
    // scrolls.
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it
    // and its tabs.
    auto* strip = new QWidget;
    strip->setAutoFillBackground(false);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(0);
    for (int i = 0; i < titles.size(); ++i) {
        // An index outside the list, such as -1, simply leaves no tab selected.
        auto* item = new TabStripItem(
            titles[i], i == selectedIndex,
            [onSelect, i] {
                if (onSelect)
                    onSelect(i);
            },
            strip);
        m_items.append(item);
        row->addWidget(item);
    }
    row->addStretch();
    m_scroll->setWidget(strip);
    // Measured only after all tabs are in the layout, since the height comes from their size
    // hints.
    m_scroll->setFixedHeight(strip->sizeHint().height());
    column->addWidget(m_scroll);
    auto* line = new Surface(this);
    line->setFill(colourAt(palette::pageBackground));
    line->setFixedHeight(1);
    column->addWidget(line);
}

} // namespace zt
