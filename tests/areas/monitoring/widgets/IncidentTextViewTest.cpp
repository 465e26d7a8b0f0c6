#include "areas/monitoring/IncidentObject.h"
#include "areas/monitoring/widgets/InWorkIncidentsView.h"
#include "areas/monitoring/widgets/IncidentHeader.h"
#include "areas/monitoring/widgets/IncidentObjectInfo.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "areas/monitoring/widgets/MonitoringFrame.h"
#include "areas/monitoring/widgets/QueueIncidentPanel.h"
#include "base/TextRoom.h"
#include "support/ShownAsWritten.h"
#include "support/TestMain.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonObject>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

using namespace zt;
using namespace zt::testing;

namespace {

constexpr qsizetype kMegabyte = 1 << 20;
// The width MonitoringFrame gives its window.
constexpr int kWindowWidth = 1280;

Incident incidentOf(const QString& name, const QString& address)
{
    return Incident::fromJson({{"id", "inc-1"},
                               {"createDate", "2026-12-01T08:00:00Z"},
                               {"hub", QJsonObject{{"hubId", "h-1"},
                                                   {"hubNumber", "701"},
                                                   {"facilityName", name},
                                                   {"address", address}}}});
}

// The queue page over a queue the test puts in place, with nothing behind it.
struct PlacedQueueView
{
    PlacedQueueView() : f(MonitoringFrame::Service::none, {placedQueue()})
    {
        view = f.showAfterFirstLoad(new IncidentQueueView(*f.scope, {}));
        if (!view || !QTest::qWaitForWindowExposed(&f.window))
            qFatal("the queue page did not show or never asked for the queue");
    }

    void put(const Incident& incident)
    {
        IncidentQueueState state;
        state.items = {incident};
        state.hasNext = false;
        f.placed().put(state);
    }

    QModelIndex objectCell() const
    {
        return view->model().index(0, IncidentQueueModel::objectColumn);
    }

    // The operator's click on the row, and the panel it opens laid out and painted.
    QueueIncidentPanel* select()
    {
        IncidentQueueTable* table = view->table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(objectCell()).center());
        QueueIncidentPanel* panel = view->incidentPanel();
        if (panel)
            panel->grab();
        return panel;
    }

    QImage row() const
    {
        IncidentQueueTable* table = view->table();
        const QRect cell = table->visualRect(objectCell());
        return table->viewport()
            ->grab(QRect(0, cell.top(), table->viewport()->width(), cell.height()))
            .toImage();
    }

    MonitoringFrame f;
    IncidentQueueView* view = nullptr;
};

// The incident list of the in-work page, as the test puts it.
class PlacedInWork : public InWorkIncidentsNotifier
{
public:
    explicit PlacedInWork(QList<Incident> items) : m_items(std::move(items)) {}

protected:
    InWorkIncidentsState build() override
    {
        InWorkIncidentsState state;
        state.items = m_items;
        return state;
    }

private:
    QList<Incident> m_items;
};

} // namespace

class IncidentTextViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The service's words are shown as written: no image, no link, no size or colour of their
    // own, in the panel as in the row.
    void markupFromTheServiceIsShownAsWritten_data()
    {
        QTest::addColumn<QString>("markup");
        for (const QString& markup : hostileMarkup())
            QTest::newRow(qPrintable(markup)) << markup;
    }

    void markupFromTheServiceIsShownAsWritten()
    {
        QFETCH(QString, markup);
        PlacedQueueView s;
        s.put(incidentOf(markup, markup));
        QueueIncidentPanel* panel = s.select();
        QVERIFY(panel);

        const QString title = "701 / " + markup;
        const IncidentObjectInfo* info = panel->header()->objectInfo();
        for (const auto& [label, written] :
             {std::pair{info->nameValue(), markup}, std::pair{info->addressValue(), markup}}) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->text(), written);
            QVERIFY(label->findChildren<QTextDocument*>().isEmpty());
            QVERIFY(!showsGreen(label->grab().toImage()));
        }
        QCOMPARE(s.objectCell().data().toString(), title);
        QVERIFY(!showsGreen(s.row()));
    }

    // However long the text, the click on its row and the panel it opens are done at once; the
    // panel and the row show what their room holds, the tooltip the longer form.
    void aLongTextIsCutBeforeItIsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("a megabyte of address")
            << "Warehouse" << QString("Abay St 150, ").repeated(kMegabyte / 13);
        QTest::newRow("a megabyte in one word") << "Warehouse" << QString(kMegabyte, u'w');
        QTest::newRow("a megabyte of name")
            << QString("Warehouse ").repeated(kMegabyte / 10) << "Abay St 150";
    }

    void aLongTextIsCutBeforeItIsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        PlacedQueueView s;
        const Incident incident = incidentOf(name, address);
        QElapsedTimer timer;
        timer.start();
        s.put(incident);
        s.row();
        QueueIncidentPanel* panel = s.select();
        // Only something gross fails here: the whole text laid out took seconds.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed()) + " ms"));
        QVERIFY(panel);

        const QString title = objectLabel(incident);
        const IncidentObjectInfo* info = panel->header()->objectInfo();
        for (const auto& [label, full, room] :
             {std::tuple{info->nameValue(), name, text_room::line},
              std::tuple{info->addressValue(), address, text_room::panel}}) {
            QCOMPARE(withoutBreaks(label->text()), cutToRoom(full, room));
            if (full.size() <= room) {
                QVERIFY(label->toolTip().isEmpty());
                continue;
            }
            QCOMPARE(shownInToolTip(label->toolTip()), cutToRoom(full, text_room::toolTip));
            // The pointer over the label reaches it, and with it the tooltip. The header scrolls:
            // the label's top is scrolled to the top of its view, and the pointer goes there.
            IncidentHeader* header = panel->header();
            header->verticalScrollBar()->setValue(label->mapTo(header->widget(), QPoint()).y());
            const QPoint onLabel(label->width() / 2, 4);
            QCOMPARE(panel->childAt(label->mapTo(panel, onLabel)), label);
        }
        // A word as long as the room still wraps: the page keeps the width of its window.
        QCOMPARE(s.view->width(), s.f.window.width());
        QCOMPARE(s.f.window.width(), kWindowWidth);
        QCOMPARE(withoutBreaks(s.objectCell().data().toString()),
                 cutToRoom(title, text_room::line));
        const QString rowTip = s.objectCell().data(Qt::ToolTipRole).toString();
        if (title.size() > text_room::line)
            QCOMPARE(shownInToolTip(rowTip), cutToRoom(title, text_room::toolTip));
        else
            QVERIFY(rowTip.isEmpty());
    }

    // The list in work shows a row's room of a long name, the longer form in its tooltip.
    void theInWorkListShowsARowsRoom()
    {
        const QString title = "701 / " + QString("Warehouse ").repeated(kMegabyte / 10);
        const QList<Incident> items{incidentOf(title.mid(6), "Abay St 150")};
        MonitoringFrame f(MonitoringFrame::Service::none,
                          {inWorkIncidentsProvider.overrideWith(
                              [items] { return std::make_shared<PlacedInWork>(items); })});
        QElapsedTimer timer;
        timer.start();
        auto* view = f.show(new InWorkIncidentsView(*f.scope));
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        view->grab();
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed()) + " ms"));
        const IncidentQueueModel& model = view->model();
        QCOMPARE(model.incidentCount(), 1);
        const QModelIndex cell = model.index(0, IncidentQueueModel::objectColumn);
        QCOMPARE(withoutBreaks(cell.data().toString()), cutToRoom(title, text_room::line));
        QCOMPARE(shownInToolTip(cell.data(Qt::ToolTipRole).toString()),
                 cutToRoom(title, text_room::toolTip));
    }
};

ZT_WIDGET_TEST_MAIN(IncidentTextViewTest)
#include "IncidentTextViewTest.moc"
