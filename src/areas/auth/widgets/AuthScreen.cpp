#include "areas/auth/widgets/AuthScreen.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/auth/widgets/AuthLayout.h"
#include "areas/auth/widgets/AuthTopBar.h"
#include "areas/update/widgets/UpdateBanner.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/LanguagePickerChip.h"
#include "kit/components/Surface.h"
#include "kit/widgets/KeyboardFocus.h"

#include <QtCore/QEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

AuthWidthClass AuthWidthClass::of(int width)
{
    return {width >= kMediumWidth, width >= kWideWidth};
}

AuthScreen::AuthScreen(ProviderScope& scope, QWidget* form, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope), m_form(form)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_banner = new UpdateBanner(scope, this);
    column->addWidget(m_banner);

    m_topBarSlot = new QWidget(this);
    auto* slot = new QVBoxLayout(m_topBarSlot);
    slot->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_topBarSlot);
    auto* rule = new Surface(this);
    rule->setFill(colourAt(palette::border));
    rule->setFixedHeight(1);
    column->addWidget(rule);

    m_body = new QScrollArea(this);
    m_body->setFrameShape(QFrame::NoFrame);
    m_body->setWidgetResizable(true);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The body is no stop of its own: Tab and clicks go to the controls inside it.
    m_body->setFocusPolicy(Qt::NoFocus);
    // The page's ground and the glow show through.
    m_body->setAutoFillBackground(false);
    m_body->viewport()->setAutoFillBackground(false);
    // The body's own bar would take its width from the viewport when it appears and move the
    // centred content sideways; this one lies over the body's right edge instead.
    m_body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
                       " QScrollBar::handle:vertical { background: %1; border-radius: 4px;"
                       " min-height: 32px; }"
                       " QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                       " QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
            .arg(colourAt(palette::white, 0.15).name(QColor::HexArgb)));
    m_scrollBar->hide();
    QScrollBar* inner = m_body->verticalScrollBar();
    connect(inner, &QScrollBar::rangeChanged, m_scrollBar, [this, inner](int min, int max) {
        m_scrollBar->setRange(min, max);
        m_scrollBar->setPageStep(inner->pageStep());
        m_scrollBar->setSingleStep(inner->singleStep());
        m_scrollBar->setVisible(max > min);
        placeScrollBar();
    });
    connect(inner, &QScrollBar::valueChanged, m_scrollBar, &QScrollBar::setValue);
    connect(m_scrollBar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
    m_body->installEventFilter(this);
    column->addWidget(m_body, 1);

    arrange(AuthWidthClass::of(width()));
}

void AuthScreen::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    const AuthWidthClass next = AuthWidthClass::of(width());
    if (next != m_class)
        arrange(next);
}

bool AuthScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_body && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeScrollBar();
    return Screen::eventFilter(watched, event);
}

void AuthScreen::placeScrollBar()
{
    constexpr int kWidth = 8;
    const QRect body = m_body->geometry();
    m_scrollBar->setGeometry(body.right() + 1 - kWidth, body.top(), kWidth, body.height());
    m_scrollBar->raise();
}

void AuthScreen::arrange(AuthWidthClass widthClass)
{
    m_class = widthClass;

    // The form keeps its state and its focus while the frame around it is built anew.
    QWidget* focused = keyboardFocusIn(*this);
    const bool formHadFocus = m_form && focused && m_form->isAncestorOf(focused);
    if (m_form)
        m_form->setParent(this);

    if (m_topBar == nullptr || (m_topBar->tagline() != nullptr) != m_class.medium) {
        delete m_topBar;
        m_topBar = new AuthTopBar(m_scope, m_class.medium, m_topBarSlot);
        m_topBarSlot->layout()->addWidget(m_topBar);
    }

    if (QWidget* old = m_body->takeWidget())
        old->deleteLater();
    m_content = new AuthLayout(m_class.medium, m_class.wide, m_form);
    m_body->setWidget(m_content);
    // Only after setWidget(), which turns the fill on: the ground and the glow show through.
    m_content->setAutoFillBackground(false);
    if (formHadFocus)
        focused->setFocus(Qt::OtherFocusReason);
    placeChipAfterForm();
    update();
}

void AuthScreen::placeChipAfterForm()
{
    // Reparenting moves the form's stops to the end of the chain; the chip, at the top, is
    // still the last stop, so that Tab starts in the form.
    if (!m_form)
        return;
    QWidget* last = nullptr;
    for (QWidget* w = m_form->nextInFocusChain(); w && w != m_form; w = w->nextInFocusChain()) {
        if (m_form->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            last = w;
    }
    if (last)
        setTabOrder(last, m_topBar->languageChip());
}

void AuthScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourAt(palette::black));
    if (!m_class.wide)
        return;
    // Over the right half of the body: the accent at 4 % at the right edge, nothing at the
    // middle. Painted by the frame, under the content, so it takes no clicks.
    const QRect glow(width() / 2, m_body->y(), width() - width() / 2, m_body->height());
    QLinearGradient gradient(glow.left(), 0, glow.right() + 1, 0);
    gradient.setColorAt(0, colourAt(accentColour(), 0));
    gradient.setColorAt(1, colourAt(accentColour(), 0.04));
    painter.fillRect(glow, gradient);
}

} // namespace zt
