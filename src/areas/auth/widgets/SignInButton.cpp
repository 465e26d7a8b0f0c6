/*
 * Draws the wide accent button of the auth forms and puts a turning ring in place of its label and
 * arrow while a call runs. setBusy() makes the switch, and the spinner's own show and hide events
 * start and stop its timer. The background, the hover shade and the focus line are painted by the
 * button; the label, arrow and ring are child widgets above them.
 */
#include "areas/auth/widgets/SignInButton.h"

#include "app/time/RepeatingTimer.h"
#include "app/time/TimeSource.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

// A turning three-quarter ring; it turns only while it is on screen.
class BusySpinner : public QWidget
{
public:
    static constexpr int kSize = 20;

    BusySpinner(TimeSource& time, QWidget* parent) : QWidget(parent), m_timer(time.makeRepeating())
    {
        setFixedSize(kSize, kSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void showEvent(QShowEvent*) override
    {
        // Each tick adds 8 degrees, so 45 ticks make a full turn: after 352 comes 360, which the
        // remainder turns into 0.
        m_timer->start(16, [this] {
            m_angle = (m_angle + 8) % 360;
            update();
        });
    }
    void hideEvent(QHideEvent*) override { m_timer->stop(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(colourAt(palette::white), 2.2);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        // The pen is 2.2 wide and reaches 1.1 beyond its line, so an inset of 2 keeps the ring
        // from being cut at the edge.
        const QRectF ring = QRectF(rect()).adjusted(2, 2, -2, -2);
        // drawArc() counts in sixteenths of a degree and counter-clockwise. The minus sign makes
        // the ring turn clockwise, and 270 * 16 = 4320 is the three quarters.
        painter.drawArc(ring, -m_angle * 16, 270 * 16);
    }

private:
    std::unique_ptr<RepeatingTimer> m_timer;
    int m_angle = 0;
};

} // namespace

SignInButton::SignInButton(const QString& label, TimeSource& time, QWidget* parent)
    : QPushButton(parent)
{
    setAccessibleName(label);
    // Makes Qt repaint the button when the mouse enters or leaves, which the hover shade in
    // paintEvent() relies on.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    row->addStretch();
    m_label = makeLabel(label, 14, 800, colourAt(palette::white), this, 2);
    row->addWidget(m_label);
    m_arrow =
        new AppIcon(AppIconData{QStringLiteral("arrowRight")}, 18, colourAt(palette::white), this);
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_arrow);
    m_spinner = new BusySpinner(time, this);
    m_spinner->hide();
    row->addWidget(m_spinner);
    row->addStretch();
}

void SignInButton::setBusy(bool busy)
{
    m_busy = busy;
    // Disabling a focused button makes Qt move the focus on, and enabling it does not bring the
    // focus back, so the forms set it themselves after an attempt.
    setEnabled(!busy);
    m_label->setVisible(!busy);
    m_arrow->setVisible(!busy);
    m_spinner->setVisible(busy);
    update();
}

bool SignInButton::showsSpinner() const
{
    // Asks for the spinner's own flag, so the answer is also right while the window is not on
    // screen.
    return !m_spinner->isHidden();
}

QString SignInButton::labelText() const
{
    return m_label->text();
}

QSize SignInButton::sizeHint() const
{
    // The margins (16 + 16), the gap (10) and the arrow (18) take 60 of the 80; the other 20 are
    // spare room.
    return {m_label->sizeHint().width() + 80, kHeight};
}

QSize SignInButton::minimumSizeHint() const
{
    return {0, kHeight};
}

void SignInButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    QColor fill = colourAt(accentColour());
    if (!isEnabled())
        fill = withOpacity(fill, 0.75);
    painter.fillPath(path, fill);
    // A press outranks hovering, 0.14 against 0.08, and a disabled button gets neither.
    if (isEnabled() && (underMouse() || isDown()))
        painter.fillPath(path, colourAt(palette::white, isDown() ? 0.14 : 0.08));
    if (hasFocus()) {
        painter.setPen(QPen(colourAt(palette::white, 0.6), 1));
        painter.drawPath(path);
    }
}

} // namespace zt
