#pragma once

#include "app/state/ProviderScope.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QSet>

#include <memory>
#include <vector>

class QLabel;
class QListView;
class QModelIndex;
class QStackedLayout;
class QVBoxLayout;

namespace zt {

class EventPolicyListModel;
class InfoBanner;
class NoticeCard;
class PrimaryActionButton;
class SearchField;
class TabStrip;
class TextLinkButton;
class TooltipIconButton;

// One category of events over the whole window. In view mode it lists, read-only, the events
// with incidents or those without; in edit mode every event of the category with a tick, and
// Save sets both flags of each changed event to its tick. It follows the shared catalogue, so
// a save moves the events between the two lists at once; a reload elsewhere shows its spinner.
class EventPolicyEditor : public OverlayDialog
{
public:
    static EventPolicyEditor* open(QWidget* context, ProviderScope& scope, const QString& groupKey,
                                   const QString& title);

    EventPolicyEditor(QWidget* host, ProviderScope& scope, QString groupKey, QString title);
    ~EventPolicyEditor() override;

    bool editing() const { return m_editing; }
    bool saving() const { return m_saving; }
    int segment() const { return m_segment; }
    const QSet<QString>& selectedKeys() const { return m_selected; }
    QString titleText() const;
    // The keys of the rows listed, in order.
    QStringList shownKeys() const;
    QListView* list() const { return m_list; }
    SearchField* search() const { return m_search; }
    TextLinkButton* editLink() const { return m_edit; }
    TextLinkButton* selectLink() const { return m_selectAll; }
    PrimaryActionButton* saveButton() const { return m_save; }
    InfoBanner* banner() const { return m_banner; }
    QLabel* nothingFound() const { return m_nothing; }
    // The empty note of a segment, the failure card or the spinner stand in the list's place.
    QWidget* stateView() const { return m_stateView; }
    TabStrip* segmentSwitch() const { return m_segmentSwitch; }
    TooltipIconButton* backButton() const { return m_back; }
    TooltipIconButton* closeButton() const { return m_close; }

    void enterEdit();
    void leaveEdit();
    void setSegment(int segment);
    void setQuery(const QString& query);
    void toggleAllOrNone();
    void setTicked(const QString& key, bool ticked);
    void save();

protected:
    void dismiss() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void buildBody();
    void buildHeader(QVBoxLayout* column);
    void buildList(QVBoxLayout* part);
    // Flips the tick of the row, in edit mode only.
    void toggleRow(const QModelIndex& index);

    ProviderScope& m_scope;
    QString m_groupKey;
    QString m_title;
    bool m_editing = false;
    bool m_saving = false;
    int m_segment = 1;
    QSet<QString> m_selected;
    QSet<QString> m_initial;
    QString m_query;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::vector<Subscription> m_watches;

    QLabel* m_titleLabel = nullptr;
    TooltipIconButton* m_back = nullptr;
    TooltipIconButton* m_close = nullptr;
    TextLinkButton* m_edit = nullptr;
    TabStrip* m_segmentSwitch = nullptr;
    SearchField* m_search = nullptr;
    InfoBanner* m_banner = nullptr;
    QWidget* m_heading = nullptr;
    TextLinkButton* m_selectAll = nullptr;
    QListView* m_list = nullptr;
    EventPolicyListModel* m_model = nullptr;
    QLabel* m_nothing = nullptr;
    QWidget* m_listPart = nullptr;
    QVBoxLayout* m_content = nullptr;
    QWidget* m_stateView = nullptr;
    PrimaryActionButton* m_save = nullptr;
};

} // namespace zt
