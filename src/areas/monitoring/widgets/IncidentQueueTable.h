#pragma once

#include <QtCore/QString>
#include <QtWidgets/QTableView>

#include <functional>
#include <optional>

class QLabel;
class QStackedLayout;
class QVariantAnimation;

namespace zt {

class IncidentQueueDelegate;
class IncidentQueueModel;
class SmallSpinner;
class TimeSource;

// The scrolling body of the queue of new incidents: fixed 60 px rows painted by a delegate
// (only those on screen are painted, however long the queue), the footer as the last row, and
// the call for the next page whenever the scroll comes within 200 px of the end. It takes the
// keyboard: Up and Down choose the row above or below, Enter asks for the chosen incident to be
// taken. While it has the focus and the keyboard is in use (a key pressed, or Tab brought the
// focus), a ring marks the chosen row, or the whole body while none is chosen; a click puts the
// ring away again.
class IncidentQueueTable : public QTableView
{
public:
    static constexpr int kLoadMoreDistance = 200;
    static constexpr int kSelectionFadeMs = 200;

    // The time outlives the table.
    IncidentQueueTable(IncidentQueueModel& model, TimeSource& time, QWidget* parent = nullptr);
    ~IncidentQueueTable() override;

    void setOnNearEnd(std::function<void()> onNearEnd) { m_onNearEnd = std::move(onNearEnd); }
    // A row chosen with a click or with the arrow keys.
    void setOnRowPressed(std::function<void(const QString& incidentId)> onPressed)
    {
        m_onRowPressed = std::move(onPressed);
    }
    // Enter pressed while the table has the keyboard.
    void setOnEnter(std::function<void()> onEnter) { m_onEnter = std::move(onEnter); }

    // The row with the selected look; the change of its ground is faded in.
    void setSelectedId(const std::optional<QString>& id);
    // The selected row and the footer's spinner in the accent of the moment.
    void setAccent(const QColor& accent);

    IncidentQueueModel& queueModel() const { return m_model; }
    IncidentQueueDelegate* queueDelegate() const { return m_delegate; }
    QWidget* footerWidget() const { return m_footer; }
    // The footer's text, or empty while it shows the spinner or the gap.
    QString footerText() const;
    bool footerShowsSpinner() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;

private:
    void chooseNeighbour(int step);
    void placeFooter();
    void showFooter();

    IncidentQueueModel& m_model;
    IncidentQueueDelegate* m_delegate;
    QWidget* m_footer;
    QStackedLayout* m_footerPages;
    SmallSpinner* m_spinner;
    QLabel* m_allLoaded;
    QWidget* m_gap;
    QVariantAnimation* m_fade;
    std::optional<QString> m_fadeFrom;
    std::function<void()> m_onNearEnd;
    std::function<void(const QString&)> m_onRowPressed;
    std::function<void()> m_onEnter;
    bool m_keyboardInUse = false;
};

} // namespace zt
