/*
 * Shows the model's rows at fixed sizes, with a widget laid over the last row as the footer, and
 * reports clicks, keys and scrolling near the end through callbacks. The chosen row is the model's
 * selected id, not Qt's own selection: a click or an arrow key only calls m_onRowPressed, and the
 * look changes once setSelectedId is called. That call also runs the fade, whose progress goes to
 * the delegate. The footer's page and height follow the model's footer state, and m_keyboardInUse
 * decides with the focus whether the ring is drawn.
 */
#include "areas/monitoring/widgets/IncidentQueueTable.h"

#include "areas/monitoring/texts/MonitoringTexts.h"
#include "areas/monitoring/widgets/IncidentQueueDelegate.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace zt {

namespace {

// Used both for the margins of the footer's pages and for the row heights in showFooter, which
// have to agree or the content is cut.
constexpr int kFooterInset = 14;
constexpr int kGapHeight = 8;
constexpr int kSpinnerSize = 14;
constexpr int kFocusRingWidth = 2;

// A page of the footer, centred inside its insets.
QWidget* centred(QWidget* content, QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kFooterInset, kFooterInset, kFooterInset, kFooterInset);
    // The content may come without a parent; the layout makes it a child of the page.
    column->addWidget(content, 0, Qt::AlignCenter);
    return page;
}

} // namespace

IncidentQueueTable::IncidentQueueTable(IncidentQueueModel& model, TimeSource& time, QWidget* parent)
    : QTableView(parent), m_model(model), m_delegate(new IncidentQueueDelegate(model, this)),
      m_fade(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("incidentQueueTable"));
    // Set before the headers are sized: they have no sections to resize until there is a model.
    setModel(&model);
    setItemDelegate(m_delegate);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the queue for the next control instead of walking its cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    viewport()->setAutoFillBackground(false);

    // Fixed sizes throughout: the view never asks a row how tall it would like to be, which is
    // what makes a long queue as cheap as a short one.
    QHeaderView* rows = verticalHeader();
    rows->hide();
    // The footer's gap is only 8 px high, and a header's default minimum can be larger.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(IncidentQueueDelegate::kRowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* columns = horizontalHeader();
    columns->hide();
    columns->setMinimumSectionSize(0);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    // The outer columns carry the row's side insets: 12 + 56 = 68 px here and 200 + 12 = 212 px
    // for the source. With 92 px for the time, a body 800 px wide leaves the stretched object
    // column 428 px.
    columns->resizeSection(IncidentQueueModel::statusColumn,
                           IncidentQueueDelegate::kInset + IncidentQueueDelegate::kStatusWidth);
    columns->resizeSection(IncidentQueueModel::timeColumn, IncidentQueueDelegate::kTimeWidth);
    columns->resizeSection(IncidentQueueModel::sourceColumn,
                           IncidentQueueDelegate::kSourceWidth + IncidentQueueDelegate::kInset);
    columns->setSectionResizeMode(IncidentQueueModel::objectColumn, QHeaderView::Stretch);

    // Has no parent yet: setIndexWidget in placeFooter hands it to the view.
    m_footer = new QWidget;
    m_footerPages = new QStackedLayout(m_footer);
    m_gap = new QWidget(m_footer);
    m_spinner = new SmallSpinner(time, kSpinnerSize, 2, colourAt(accentColour()));
    m_allLoaded = makeLabel(MonitoringTexts::queueAllLoaded(), 11, QFont::Normal,
                            colourAt(palette::mutedText));
    // Inside the view a label would take the view's text colour rather than its own.
    m_allLoaded->setForegroundRole(QPalette::WindowText);
    // The order gives the page numbers that showFooter, footerText and footerShowsSpinner use: 0
    // the gap, 1 the spinner, 2 the closing text.
    m_footerPages->addWidget(m_gap);
    m_footerPages->addWidget(centred(m_spinner, m_footer));
    m_footerPages->addWidget(centred(m_allLoaded, m_footer));
    placeFooter();
    // Changes of incident rows, the tick of the times among them, end above the footer and are
    // passed over here.
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex& last, const QList<int>& roles) {
                if (last.row() >= m_model.footerRow() &&
                    (roles.isEmpty() || roles.contains(IncidentQueueModel::footerRole)))
                    showFooter();
            });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { placeFooter(); });

    // With a maximum of 3000 this calls from 2800 on, and again at each further change of the
    // value there, so the receiver has to bear repeated calls.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (m_onNearEnd && value >= verticalScrollBar()->maximum() - kLoadMoreDistance)
            m_onNearEnd();
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && !m_model.isFooter(index) && m_onRowPressed)
            m_onRowPressed(m_model.incidentAt(index.row()).id);
    });

    m_fade->setDuration(kSelectionFadeMs);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_delegate->setSelectionFade(m_model.selectedId(), m_fadeFrom, value.toReal());
        viewport()->update();
    });
}

IncidentQueueTable::~IncidentQueueTable() = default;

void IncidentQueueTable::setSelectedId(const std::optional<QString>& id)
{
    if (id == m_model.selectedId())
        return;
    // Read before the model changes, or the row leaving would be taken for the one entering.
    m_fadeFrom = m_model.selectedId();
    m_model.setSelectedId(id);
    // A choice made during a fade starts a new one from 0, with the row that was still entering
    // now the one leaving.
    m_fade->stop();
    m_delegate->setSelectionFade(id, m_fadeFrom, 0);
    m_fade->start();
}

void IncidentQueueTable::setAccent(const QColor& accent)
{
    // Only the spinner is handed the colour; the rows are simply painted again.
    m_spinner->setColour(accent);
    viewport()->update();
}

void IncidentQueueTable::placeFooter()
{
    const QModelIndex footer = m_model.index(m_model.footerRow(), 0);
    // Once placed, the span and the widget follow the footer as rows come and go above it.
    setSpan(footer.row(), 0, 1, IncidentQueueModel::columnCount_);
    setIndexWidget(footer, m_footer);
    showFooter();
}

void IncidentQueueTable::showFooter()
{
    int height = kGapHeight;
    switch (m_model.footer()) {
    case IncidentQueueModel::Footer::gap:
        m_footerPages->setCurrentIndex(0);
        break;
    case IncidentQueueModel::Footer::loading:
        m_footerPages->setCurrentIndex(1);
        // 14 + 2 * 14 = 42 px.
        height = kSpinnerSize + 2 * kFooterInset;
        break;
    case IncidentQueueModel::Footer::allLoaded:
        m_footerPages->setCurrentIndex(2);
        // The text's height depends on the font, so the label is asked for it.
        height = m_allLoaded->sizeHint().height() + 2 * kFooterInset;
        break;
    }
    // The header's sections are fixed, so the row does not follow its widget's height by itself.
    verticalHeader()->resizeSection(m_model.footerRow(), height);
}

void IncidentQueueTable::keyPressEvent(QKeyEvent* event)
{
    if (!m_keyboardInUse) {
        m_keyboardInUse = true;
        viewport()->update();
    }
    // The keypad's arrows and Enter carry KeypadModifier and count as plain keys; a combination
    // such as Ctrl+Down is left to the base class.
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QTableView::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        chooseNeighbour(-1);
        break;
    case Qt::Key_Down:
        chooseNeighbour(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_onEnter)
            m_onEnter();
        break;
    default:
        QTableView::keyPressEvent(event);
        return;
    }
    // Reached only by the keys handled above; the others have returned through the base class.
    event->accept();
}

void IncidentQueueTable::chooseNeighbour(int step)
{
    const int count = m_model.incidentCount();
    if (count == 0 || !m_onRowPressed)
        return;
    // A chosen incident that has left the queue gives -1 too, and counts as nothing chosen.
    const int current = m_model.selectedId() ? m_model.rowOf(*m_model.selectedId()) : -1;
    // With nothing chosen yet either key starts at the top; the ends hold.
    const int next = current < 0 ? 0 : std::clamp(current + step, 0, count - 1);
    // At row 4 of 5, Down clamps 5 back to 4: the same row is not reported again.
    if (next == current)
        return;
    m_onRowPressed(m_model.incidentAt(next).id);
    // The view's own current cell is not moved by these keys, so it would not scroll to the row by
    // itself.
    scrollTo(m_model.index(next, IncidentQueueModel::objectColumn));
}

void IncidentQueueTable::paintEvent(QPaintEvent* event)
{
    // The rows come first, so that the ring lies over them.
    QTableView::paintEvent(event);
    if (!hasFocus() || !m_keyboardInUse)
        return;
    const int row = m_model.selectedId() ? m_model.rowOf(*m_model.selectedId()) : -1;
    const QRect area =
        row < 0 ? viewport()->rect()
                : QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
    QPainter painter(viewport());
    painter.setPen(QPen(colourAt(palette::white), kFocusRingWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edge. Drawn 1 px in, its 2 px stay inside the row
    // instead of being half cut off or running into the next one.
    const qreal inset = kFocusRingWidth / 2.0;
    painter.drawRect(QRectF(area).adjusted(inset, inset, -inset, -inset));
}

void IncidentQueueTable::focusInEvent(QFocusEvent* event)
{
    // Focus given for another reason leaves the flag as it was, so focus set by code does not
    // bring up the ring by itself.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_keyboardInUse = true;
    QTableView::focusInEvent(event);
    viewport()->update();
}

void IncidentQueueTable::focusOutEvent(QFocusEvent* event)
{
    // The flag is kept: paintEvent hides the ring for want of focus, and it shows again when the
    // focus returns.
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void IncidentQueueTable::mousePressEvent(QMouseEvent* event)
{
    // Someone working with the mouse needs no ring to see where the keys would go.
    m_keyboardInUse = false;
    viewport()->update();
    QTableView::mousePressEvent(event);
}

void IncidentQueueTable::rowsInserted(const QModelIndex& parent, int first, int last)
{
    // The base moves the footer, an index widget, at once, and to move it runs the layout that
    // the new row count has just asked for: the whole table laid out again for every live
    // incident. A footer out of sight below stays out of sight with a row inserted above it,
    // and that layout, run once before the next paint, moves it.
    if (isVisible() && !viewport()->rect().intersects(m_footer->geometry()))
        return;
    // Still needed while the footer is in sight, where it has to move at once, and while the table
    // is hidden.
    QTableView::rowsInserted(parent, first, last);
}

QString IncidentQueueTable::footerText() const
{
    return m_footerPages->currentIndex() == 2 ? m_allLoaded->text() : QString();
}

bool IncidentQueueTable::footerShowsSpinner() const
{
    return m_footerPages->currentIndex() == 1;
}

} // namespace zt
