#include "areas/company/widgets/policies/EventPolicyEditor.h"

#include "app/time/TimeSourceProvider.h"
#include "areas/company/policies/EventPolicyNotifier.h"
#include "areas/company/texts/EventPolicyEditorTexts.h"
#include "areas/company/widgets/policies/EventPolicyListModel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/InfoBanner.h"
#include "kit/components/NoticeCard.h"
#include "kit/components/PrimaryActionButton.h"
#include "kit/components/SearchField.h"
#include "kit/components/TextLinkButton.h"
#include "kit/components/Toast.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyledItemDelegate>

namespace zt {

namespace policyeditor {

constexpr int kMaxWidth = 640;
constexpr int kMaxHeight = 820;
constexpr int kRowHeight = 48;

// A row: the label, and "Set by the company" in grey at its end when the company set it.
class EventRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const bool configured = index.data(EventPolicyListModel::kConfiguredRole).toBool() &&
                                !index.data(Qt::CheckStateRole).isValid();
        QString mark;
        QFont small = row.font;
        small.setPixelSize(13);
        int markWidth = 0;
        if (configured) {
            mark = EventPolicyEditorTexts::setByCompany();
            markWidth = QFontMetrics(small).horizontalAdvance(mark) + 16;
            row.rect.setRight(row.rect.right() - markWidth);
        }
        row.palette.setColor(QPalette::Text, colourAt(palette::white));
        row.palette.setColor(QPalette::HighlightedText, colourAt(palette::white));
        row.textElideMode = Qt::ElideRight;
        QStyledItemDelegate::paint(painter, row, index);
        painter->save();
        painter->setPen(withOpacity(colourAt(palette::white), 0.08));
        painter->drawLine(option.rect.left() + 16, option.rect.bottom(), option.rect.right(),
                          option.rect.bottom());
        if (configured) {
            painter->setFont(small);
            painter->setPen(colourAt(palette::secondaryText));
            QRect at = option.rect;
            at.setLeft(option.rect.right() - markWidth);
            at.setRight(option.rect.right() - 12);
            painter->drawText(at, Qt::AlignVCenter | Qt::AlignRight, mark);
        }
        painter->restore();
    }
};

bool matches(const EventPolicyItem& item, const QString& lowered)
{
    return lowered.isEmpty() || item.label().toLower().contains(lowered) ||
           item.eventCode.toLower().contains(lowered);
}

void retire(QWidget*& widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
    widget = nullptr;
}

} // namespace policyeditor

EventPolicyEditor* EventPolicyEditor::open(QWidget* context, ProviderScope& scope,
                                           const QString& groupKey, const QString& title)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return nullptr;
    auto* editor = new EventPolicyEditor(host, scope, groupKey, title);
    editor->present();
    return editor;
}

EventPolicyEditor::EventPolicyEditor(QWidget* host, ProviderScope& scope, QString groupKey,
                                     QString title)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = policyeditor::kMaxWidth, .sideMargin = 24, .verticalMargin = 32}),
      m_scope(scope), m_groupKey(std::move(groupKey)), m_title(std::move(title))
{
    setObjectName(QStringLiteral("eventPolicyEditor"));
    card()->setMaximumHeight(policyeditor::kMaxHeight);
    buildBody();
    m_watches.push_back(
        m_scope.listen(eventPolicyProvider,
                       [this](const EventPolicyState&, const EventPolicyState&) { render(); }));
    render();
    fitToHost();
}

EventPolicyEditor::~EventPolicyEditor()
{
    *m_alive = false;
}

void EventPolicyEditor::buildBody()
{
    using namespace policyeditor;
    auto* column = new QVBoxLayout(card());
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    m_back = new TextLinkButton(
        CommonTexts::back(), [this] { leaveEdit(); }, card());
    m_back->setObjectName(QStringLiteral("eventPolicyBack"));
    m_back->setToolTip(CommonTexts::back());
    header->addWidget(m_back);
    m_titleLabel = makeLabel(m_title, 18, QFont::DemiBold, colourAt(palette::white), card());
    m_titleLabel->setAlignment(Qt::AlignCenter);
    header->addWidget(m_titleLabel, 1);
    m_edit = new TextLinkButton(
        CommonTexts::edit(), [this] { enterEdit(); }, card());
    m_edit->setObjectName(QStringLiteral("eventPolicyEdit"));
    header->addWidget(m_edit);
    auto* close = new TextLinkButton(
        CommonTexts::close(), [this] { dismiss(); }, card());
    close->setObjectName(QStringLiteral("eventPolicyClose"));
    header->addWidget(close);
    column->addLayout(header);

    m_segmentRow = new QWidget(card());
    auto* tabs = new QHBoxLayout(m_segmentRow);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(8);
    column->addWidget(m_segmentRow);

    m_listPart = new QWidget(card());
    auto* part = new QVBoxLayout(m_listPart);
    part->setContentsMargins(0, 0, 0, 0);
    part->setSpacing(10);
    m_search = new SearchField(
        EventPolicyEditorTexts::searchHint(), [this](const QString& text) { setQuery(text); },
        m_listPart);
    part->addWidget(m_search);
    m_banner = new InfoBanner(QStringLiteral("bellBing"), EventPolicyEditorTexts::createTitle(),
                              EventPolicyEditorTexts::switchToEdit(), m_listPart);
    part->addWidget(m_banner);
    m_heading = new QWidget(m_listPart);
    auto* heading = new QHBoxLayout(m_heading);
    heading->setContentsMargins(16, 4, 16, 4);
    heading->addWidget(makeLabel(EventPolicyEditorTexts::eventType(), 14, QFont::Normal,
                                 colourAt(palette::secondaryText), m_heading),
                       1);
    m_selectAll = new TextLinkButton(
        EventPolicyEditorTexts::selectAll(), [this] { toggleAllOrNone(); }, m_heading);
    m_selectAll->setObjectName(QStringLiteral("eventPolicySelectAll"));
    heading->addWidget(m_selectAll);
    part->addWidget(m_heading);
    m_model = new EventPolicyListModel(this);
    m_list = new QListView(m_listPart);
    m_list->setObjectName(QStringLiteral("eventPolicyList"));
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setItemDelegate(new EventRowDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setStyleSheet(QStringLiteral("QListView { background: rgba(255,255,255,0.04); "
                                         "border-radius: 8px; color: white; }"));
    m_list->setMinimumHeight(kRowHeight * 3);
    const auto toggleAt = [this](const QModelIndex& index) {
        if (!m_editing || !index.isValid())
            return;
        const QString key = index.data(EventPolicyListModel::kKeyRole).toString();
        setTicked(key, !m_selected.contains(key));
    };
    connect(m_list, &QListView::clicked, this, toggleAt);
    connect(m_list, &QListView::activated, this, [this, toggleAt](const QModelIndex& index) {
        // A click reports both; the keyboard's Enter only this one.
        if (!m_list->underMouse())
            toggleAt(index);
    });
    part->addWidget(m_list, 1);
    m_nothing = makeLabel(CommonTexts::nothingFound(), 15, QFont::Normal,
                          colourAt(palette::secondaryText), m_listPart);
    m_nothing->setAlignment(Qt::AlignCenter);
    part->addWidget(m_nothing);
    part->addStretch(0);

    m_content = new QVBoxLayout;
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->addWidget(m_listPart, 1);
    column->addLayout(m_content, 1);

    m_save = new PrimaryActionButton(
        CommonTexts::save(), [this] { save(); }, card());
    m_save->setObjectName(QStringLiteral("eventPolicySave"));
    column->addWidget(m_save);
    card()->setMinimumHeight(360);
}

QString EventPolicyEditor::titleText() const
{
    return m_titleLabel->text();
}

QStringList EventPolicyEditor::shownKeys() const
{
    QStringList keys;
    for (const EventPolicyItem& item : m_model->items())
        keys << item.key();
    return keys;
}

void EventPolicyEditor::render()
{
    using namespace policyeditor;
    const EventPolicyState& state = m_scope.read(eventPolicyProvider);
    const QList<EventPolicyItem> all = itemsOfGroup(state, m_groupKey);

    m_titleLabel->setText(m_editing ? CommonTexts::edit() : m_title);
    m_back->setVisible(m_editing);
    m_edit->setVisible(!m_editing && !all.isEmpty());
    m_save->setVisible(m_editing);
    m_save->setText(m_saving ? EventPolicyEditorTexts::saving() : CommonTexts::save());
    m_save->setActive(!m_saving && m_selected != m_initial);

    retire(m_stateView);
    if (state.loading || state.error) {
        m_segmentRow->setVisible(false);
        m_listPart->setVisible(false);
        if (state.loading) {
            m_stateView = new QWidget(card());
            auto* centre = new QVBoxLayout(m_stateView);
            centre->addWidget(new SmallSpinner(m_scope.read(timeSourceProvider), 32, 3,
                                               colourAt(accentColour()), m_stateView),
                              0, Qt::AlignCenter);
        } else {
            m_stateView = new NoticeCard(
                QStringLiteral("dangerCircle"), *state.error,
                EventPolicyEditorTexts::checkConnection(),
                NoticeCard::Action{CommonTexts::retry(),
                                   [this] { m_scope.notifier(eventPolicyProvider).load(); }},
                card());
        }
        m_content->addWidget(m_stateView, 1);
        return;
    }

    // The segment row, rebuilt so that the chosen tab is the filled one.
    m_segmentRow->setVisible(!m_editing);
    auto* tabs = static_cast<QHBoxLayout*>(m_segmentRow->layout());
    for (int index = 0; index < 2; ++index) {
        if (m_segments[index]) {
            m_segments[index]->hide();
            m_segments[index]->deleteLater();
        }
        m_segments[index] = new DialogActionButton(
            index == 0 ? EventPolicyEditorTexts::withoutIncidents()
                       : EventPolicyEditorTexts::withIncidents(),
            [this, index] { setSegment(index); }, index == m_segment, m_segmentRow);
        m_segments[index]->setObjectName(QStringLiteral("eventPolicySegment%1").arg(index));
        m_segments[index]->setFixedHeight(40);
        tabs->addWidget(m_segments[index], 1);
    }

    const QString lowered = m_query.toLower();
    QList<EventPolicyItem> shown;
    for (const EventPolicyItem& item : all) {
        if (!m_editing && item.createIncident != (m_segment == 1))
            continue;
        if (matches(item, lowered))
            shown.append(item);
    }

    if (!m_editing && shown.isEmpty() && m_query.isEmpty()) {
        m_listPart->setVisible(false);
        const bool with = m_segment == 1;
        m_stateView = new NoticeCard(QStringLiteral("bell"),
                                     with ? EventPolicyEditorTexts::emptyWithTitle()
                                          : EventPolicyEditorTexts::emptyWithoutTitle(),
                                     with ? EventPolicyEditorTexts::emptyWithText()
                                          : EventPolicyEditorTexts::emptyWithoutText(),
                                     std::nullopt, card());
        m_content->addWidget(m_stateView, 1);
        return;
    }
    m_listPart->setVisible(true);
    if (m_editing) {
        m_banner->title()->setText(EventPolicyEditorTexts::chooseTitle());
        m_banner->text()->setText(EventPolicyEditorTexts::chooseText());
    } else {
        m_banner->title()->setText(m_segment == 1 ? EventPolicyEditorTexts::createTitle()
                                                  : EventPolicyEditorTexts::noCreateTitle());
        m_banner->text()->setText(EventPolicyEditorTexts::switchToEdit());
    }
    m_heading->setVisible(m_editing);
    bool everyTicked = !all.isEmpty();
    for (const EventPolicyItem& item : all) {
        if (!m_selected.contains(item.key())) {
            everyTicked = false;
            break;
        }
    }
    m_selectAll->label()->setText(everyTicked ? EventPolicyEditorTexts::clearSelection()
                                              : EventPolicyEditorTexts::selectAll());
    m_model->setItems(shown, m_editing);
    m_model->setSelection(m_selected);
    m_list->setVisible(!shown.isEmpty());
    m_nothing->setVisible(shown.isEmpty());
}

void EventPolicyEditor::enterEdit()
{
    const EventPolicyState& state = m_scope.read(eventPolicyProvider);
    m_initial = incidentKeys(itemsOfGroup(state, m_groupKey));
    m_selected = m_initial;
    m_editing = true;
    m_query.clear();
    m_search->field()->clear();
    render();
}

void EventPolicyEditor::leaveEdit()
{
    m_editing = false;
    m_query.clear();
    m_search->field()->clear();
    render();
}

void EventPolicyEditor::setSegment(int segment)
{
    m_segment = segment;
    render();
}

void EventPolicyEditor::setQuery(const QString& query)
{
    if (m_query == query)
        return;
    m_query = query;
    render();
}

void EventPolicyEditor::toggleAllOrNone()
{
    const EventPolicyState& state = m_scope.read(eventPolicyProvider);
    QSet<QString> every;
    for (const EventPolicyItem& item : itemsOfGroup(state, m_groupKey))
        every.insert(item.key());
    const bool everyTicked = every.subtract(m_selected).isEmpty();
    if (everyTicked) {
        m_selected.clear();
    } else {
        for (const EventPolicyItem& item : itemsOfGroup(state, m_groupKey))
            m_selected.insert(item.key());
    }
    render();
}

void EventPolicyEditor::setTicked(const QString& key, bool ticked)
{
    if (ticked)
        m_selected.insert(key);
    else
        m_selected.remove(key);
    render();
}

void EventPolicyEditor::save()
{
    if (m_saving || m_selected == m_initial)
        return;
    m_saving = true;
    render();
    std::shared_ptr<bool> alive = m_alive;
    QWidget* host = parentWidget();
    TimeSource* time = &m_scope.read(timeSourceProvider);
    m_scope.notifier(eventPolicyProvider)
        .saveGroup(m_groupKey, m_selected)
        .then([this, alive, host, time](bool saved) {
            // A dialog closed meanwhile lets the save finish and says nothing.
            if (!*alive)
                return;
            m_saving = false;
            if (saved) {
                m_editing = false;
                m_search->field()->blockSignals(true);
                m_search->field()->setText(m_query);
                m_search->field()->blockSignals(false);
            }
            render();
            showToast(host,
                      saved ? EventPolicyEditorTexts::saved()
                            : EventPolicyEditorTexts::saveFailed(),
                      *time);
        });
}

void EventPolicyEditor::dismiss()
{
    *m_alive = false;
    m_watches.clear();
    hide();
    deleteLater();
}

} // namespace zt
