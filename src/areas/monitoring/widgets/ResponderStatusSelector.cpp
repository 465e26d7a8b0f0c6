/*
 * Draws a closed selector face by hand and opens a popup menu of the status options. The label and
 * colour are looked up from the current code whenever they are needed, so the face and the
 * accessible name follow the same option. A chosen entry only reports its code through the
 * callback; the face changes when the owner then calls setStatus. Mouse and keyboard both go
 * through openMenu, which allows one menu at a time.
 */
#include "areas/monitoring/widgets/ResponderStatusSelector.h"

#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "base/Palette.h"
#include "kit/AppIconData.h"
#include "kit/components/Surface.h"
#include "kit/widgets/PaintRatio.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QMenu>

#include <cmath>

namespace zt {

namespace {

constexpr int kFaceHeight = 40;
constexpr int kArrowSize = 18;

QFont faceFont(const QFont& base)
{
    QFont font = base;
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    return font;
}

// Renders the arrow at device resolution so that it stays sharp on scaled screens: at a ratio of
// 1.25, 18 becomes 22.5 and is rounded up to 23 pixels. An image that fails to render gives a null
// pixmap, and the face is then drawn without an arrow.
QPixmap arrowPixmap(qreal devicePixelRatio)
{
    const int side = int(std::ceil(kArrowSize * devicePixelRatio));
    QImage image = svg::render(svg::assetBytes(AppIconData{QStringLiteral("altArrowUp")}.file()),
                               QSize(side, side), BoxFit::contain);
    if (image.isNull())
        return {};
    QPixmap pixmap =
        QPixmap::fromImage(svg::tinted(std::move(image), colourAt(palette::secondaryText)));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon statusDot(quint32 colour)
{
    QPixmap dot(12, 12);
    // A new pixmap's contents are undefined, so it is cleared before the dot is drawn. The
    // 10-pixel circle leaves one pixel on each side for its smoothed edge.
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourAt(colour));
    painter.drawEllipse(QRectF(1, 1, 10, 10));
    return QIcon(dot);
}

} // namespace

ResponderStatusSelector::ResponderStatusSelector(const QString& status, QList<StatusOption> options,
                                                 std::function<void(const QString&)> onSelected,
                                                 QWidget* parent)
    : QWidget(parent), m_status(status), m_options(std::move(options)),
      m_onSelected(std::move(onSelected))
{
    // Takes focus by Tab as well as by click; without a focus policy the key handler would not be
    // reached.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(shownLabel());
}

// Does not call the selection callback, so the owner can use it freely to reflect a recorded
// status. The accessible name is stored text and has to be refreshed along with the repaint.
void ResponderStatusSelector::setStatus(const QString& status)
{
    if (status == m_status)
        return;
    m_status = status;
    setAccessibleName(shownLabel());
    update();
}

QString ResponderStatusSelector::shownLabel() const
{
    if (auto current = currentStatusOption(m_options, m_status))
        return current->label;
    return IncidentPanelTexts::statusNotContacted();
}

QColor ResponderStatusSelector::shownColour() const
{
    if (auto current = currentStatusOption(m_options, m_status))
        return colourAt(current->colour);
    return colourAt(palette::secondaryText);
}

void ResponderStatusSelector::openMenu()
{
    // The guarded pointer becomes null when the menu is destroyed, which closing brings about;
    // until then another click or key press opens no second menu.
    if (m_menu)
        return;
    m_menu = new QMenu(this);
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu->setStyleSheet(QStringLiteral(
        "QMenu { background: #101319; border: 1px solid #1A2C3E; border-radius: 8px;"
        " padding: 8px; }"
        "QMenu::item { min-height: 42px; padding: 0 12px; font-size: 13px; font-weight: 600; }"
        "QMenu::item:selected { background: #19242E; border-radius: 6px; }"));
    for (const StatusOption& option : m_options) {
        // A menu's entries share one text colour; each shows its own as a dot before the label,
        // which keeps the entries plain actions that arrows, Enter and Escape work on.
        QAction* entry = m_menu->addAction(statusDot(option.colour), option.label);
        entry->setData(option.code);
        // The code is captured by value, so the entry does not depend on the options list. Using
        // the selector as context drops the connection if the selector is destroyed.
        QObject::connect(entry, &QAction::triggered, this, [this, code = option.code] {
            // Calling an empty std::function would throw, so a selector without a callback simply
            // ignores the choice.
            if (m_onSelected)
                m_onSelected(code);
        });
    }
    m_menu->setMinimumWidth(width());
    // popup returns at once, unlike exec, so the choice arrives later through the triggered
    // signal. The position is the face's lower left corner in screen coordinates.
    m_menu->popup(mapToGlobal(QPoint(0, height())));
}

QSize ResponderStatusSelector::sizeHint() const
{
    return {200, kFaceHeight};
}

void ResponderStatusSelector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on whole pixels and keeps it inside the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, 8, 8);
    painter.fillPath(path, colourAt(palette::pageBackground));
    painter.setPen(QPen(hasFocus() ? colourAt(palette::white, 0.6) : colourAt(palette::border), 1));
    painter.drawPath(path);

    // For a 200 by 40 face, inner spans x 12 to 187. The arrow takes 170 to 187, and the label
    // ends at 161, which leaves a gap of 8.
    const QRect inner = rect().adjusted(12, 10, -12, -10);
    const QRect arrow(inner.right() - kArrowSize + 1, rect().center().y() - kArrowSize / 2,
                      kArrowSize, kArrowSize);
    painter.drawPixmap(arrow, arrowPixmap(paintPixelRatio(painter)));
    painter.setFont(faceFont(font()));
    painter.setPen(shownColour());
    const QRect label = inner.adjusted(0, 0, -kArrowSize - 8, 0);
    // The metrics come from the painter, so the face font must already be set or the text would be
    // cut for the wrong size.
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(shownLabel(), Qt::ElideRight, label.width()));
}

void ResponderStatusSelector::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the face cancels the click.
    if (rect().contains(event->position().toPoint()))
        openMenu();
}

void ResponderStatusSelector::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        openMenu();
        return;
    default:
        // Other keys go to the base class, so that a parent can still handle them.
        QWidget::keyPressEvent(event);
    }
}

} // namespace zt
