/*
 * Draws an employee's row by hand and turns clicks on it into two callbacks. Painting, click tests
 * and the tooltip take the places of the switch and the menu button from the same two static
 * functions of the row's rectangle, so what is drawn and what reacts stay together. Data is read
 * from the model by row number, not through index roles, so the view has to show that very model
 * with no proxy between. The delegate changes no data: a click reports the row, and a new look
 * comes with a later paint from the model.
 */
#include "areas/company/widgets/employees/EmployeeRowDelegate.h"

#include "areas/company/texts/EmployeesTexts.h"
#include "areas/company/widgets/employees/EmployeeColumns.h"
#include "areas/company/widgets/employees/EmployeesTableModel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/SvgIcon.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextLayout>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

namespace zt {

namespace employeerow {

const QString kDash = QStringLiteral("—");

// Sizes are in pixels, not points, because the text boxes in paint have fixed pixel heights.
QFont fontOf(int pixelSize, int weight = QFont::Normal)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// At most that many lines of the width, the last cut with an ellipsis.
void drawLines(QPainter& painter, const QString& text, const QRect& box, int lines)
{
    // The same font measures, wraps and draws; the painter's font must therefore be set before the
    // call.
    const QFontMetrics metrics(painter.font());
    QTextLayout layout(text, painter.font());
    layout.beginLayout();
    QStringList shown;
    int start = 0;
    while (shown.size() < lines) {
        QTextLine line = layout.createLine();
        // The text ran out before the limit, so fewer lines are shown and the block is centred by
        // their real number.
        if (!line.isValid())
            break;
        line.setLineWidth(box.width());
        // The last permitted line takes the whole rest of the text, not just what wrapped into it;
        // elidedText adds the ellipsis if that rest is too wide and returns it unchanged if it
        // fits.
        if (shown.size() == lines - 1) {
            shown.append(
                metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, box.width()));
            break;
        }
        // A wrapped line keeps the space it was broken at, hence the trim.
        shown.append(text.mid(line.textStart(), line.textLength()).trimmed());
        start = line.textStart() + line.textLength();
    }
    layout.endLayout();
    Q_UNUSED(start);
    // Centres the block as a whole: two lines of 17 px in a 64 px box take 34, so the first starts
    // 15 below the top.
    const int height = metrics.height() * int(shown.size());
    int y = box.top() + (box.height() - height) / 2;
    for (const QString& line : shown) {
        painter.drawText(QRect(box.left(), y, box.width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.height();
    }
}

void drawElided(QPainter& painter, const QString& text, const QRect& box, int flags)
{
    const QFontMetrics metrics(painter.font());
    painter.drawText(box, flags, metrics.elidedText(text, Qt::ElideRight, box.width()));
}

void drawSwitch(QPainter& painter, const QRect& box, bool on)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? colourAt(accentColour()) : colourAt(palette::switchOffSurface));
    painter.drawRoundedRect(box, box.height() / 2.0, box.height() / 2.0);
    // For the 44 × 24 box the knob is 24 - 6 = 18 wide. Off, it starts at left + 3. On, right() is
    // left + 43, so it starts at left + 43 - 3 - 18 + 1 = left + 23 and ends 3 short of the edge;
    // the + 1 is there because QRect::right() is the last pixel inside.
    const int inset = 3;
    const int knob = box.height() - 2 * inset;
    const int x = on ? box.right() - inset - knob + 1 : box.left() + inset;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(x, box.top() + inset, knob, knob));
}

} // namespace employeerow

// The model is kept by reference, not owned, and has to be alive whenever a row is painted,
// clicked or asked for a tooltip.
EmployeeRowDelegate::EmployeeRowDelegate(const EmployeesTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QSize EmployeeRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), kRowHeight};
}

QRect EmployeeRowDelegate::switchRect(const QRect& row)
{
    // The columns come from the row's left and width, as in paint, so the place follows a resized
    // view. In a row 64 high with its top at 0, center().y() is 31 and the switch starts at 19.
    const EmployeeColumns columns = EmployeeColumns::across(row.left(), row.width());
    return {columns.access + 8, row.center().y() - 12, 44, 24};
}

QRect EmployeeRowDelegate::menuRect(const QRect& row)
{
    const EmployeeColumns columns = EmployeeColumns::across(row.left(), row.width());
    return {columns.menu + 8, row.center().y() - 20, 40, 40};
}

void EmployeeRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    using namespace employeerow;
    const int row = index.row();
    const CompanyEmployee& employee = m_model.employeeAt(row);
    const QRect box = option.rect;
    const EmployeeColumns columns = EmployeeColumns::across(box.left(), box.width());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (option.state & QStyle::State_HasFocus || option.state & QStyle::State_Selected)
        painter->fillRect(box, colourAt(palette::listItemSurface));
    painter->setPen(colourAt(palette::border));
    painter->drawLine(box.bottomLeft(), box.bottomRight());

    // The photo, clipped to a circle; the user icon while there is none.
    const QRect photo(columns.photo + 15, box.center().y() - 20, 40, 40);
    QPainterPath clip;
    clip.addEllipse(QRectF(photo));
    // From here until setClipping(false) drawing stays inside the circle; without that reset the
    // texts and the switch would be cut away too.
    painter->setClipPath(clip);
    painter->fillRect(photo, colourAt(palette::buttonSurface));
    const QImage image = m_model.photoAt(row);
    if (!image.isNull()) {
        // Scales until the shorter side fills the 40 px: a 200 × 100 photo becomes 80 × 40, is
        // centred on the circle, and the clip cuts off the overhang at both sides.
        const QSize cover = image.size().scaled(photo.size(), Qt::KeepAspectRatioByExpanding);
        const QRect target(photo.center() - QPoint(cover.width() / 2, cover.height() / 2), cover);
        painter->drawImage(target, image);
    } else {
        SvgSquare icon;
        icon.set(QStringLiteral("user"), 24, colourAt(palette::secondaryText), BoxFit::contain);
        icon.paint(*painter, QRectF(photo.center() - QPointF(12, 12), QSizeF(24, 24)),
                   painter->device()->devicePixelRatioF());
    }
    painter->setClipping(false);

    const int pad = 12;
    painter->setFont(fontOf(16));
    painter->setPen(colourAt(palette::white));
    // Name and e-mail are two boxes of 22 px, 44 together, which leaves 10 above and 10 below in
    // the 64 px row.
    const QRect nameBox(columns.employee, box.top() + 10, columns.phone - columns.employee - pad,
                        22);
    drawElided(*painter, employee.name.isEmpty() ? kDash : employee.name, nameBox,
               Qt::AlignLeft | Qt::AlignVCenter);
    painter->setFont(fontOf(14));
    painter->setPen(colourAt(palette::secondaryText));
    drawElided(*painter, employee.email, nameBox.translated(0, 22),
               Qt::AlignLeft | Qt::AlignVCenter);

    painter->setPen(colourAt(palette::white));
    drawElided(*painter, employee.phone.isEmpty() ? kDash : employee.phone,
               QRect(columns.phone, box.top(), columns.role - columns.phone - pad, box.height()),
               Qt::AlignLeft | Qt::AlignVCenter);
    drawLines(*painter, employee.roleName.isEmpty() ? kDash : employee.roleName,
              QRect(columns.role, box.top(), columns.access - columns.role - pad, box.height()), 2);

    drawSwitch(*painter, switchRect(box), employee.hasAccess);
    SvgSquare dots;
    dots.set(QStringLiteral("more-vertical"), 20, colourAt(palette::secondaryText),
             BoxFit::contain);
    dots.paint(*painter, QRectF(menuRect(box).center() - QPointF(10, 10), QSizeF(20, 20)),
               painter->device()->devicePixelRatioF());
    painter->restore();
}

bool EmployeeRowDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                      const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Acts on the release of the left button; returning false leaves other events to the view.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint at = mouse->position().toPoint();
    // The clickable area is larger than the drawn switch: 44 × 24 grows to 52 × 40. Without a
    // callback set, the click falls through as not handled.
    if (switchRect(option.rect).adjusted(-4, -8, 4, 8).contains(at) && m_onAccess) {
        m_onAccess(index.row());
        return true;
    }
    if (menuRect(option.rect).contains(at) && m_onMenu) {
        // The point is in the coordinates of option.rect, those of the view's viewport; the
        // receiver has to map it to the screen.
        m_onMenu(index.row(), menuRect(option.rect).bottomLeft());
        return true;
    }
    return false;
}

bool EmployeeRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The tip belongs to the drawn switch without the click margin. Its text is picked from the
    // model at that moment, so it matches the present access.
    if (event->type() == QEvent::ToolTip && switchRect(option.rect).contains(event->pos())) {
        const bool on = m_model.employeeAt(index.row()).hasAccess;
        QToolTip::showText(event->globalPos(),
                           on ? EmployeesTexts::accessOnTip() : EmployeesTexts::accessOffTip(),
                           view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace zt
