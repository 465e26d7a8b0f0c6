#include "areas/monitoring/widgets/IncidentObjectTabBar.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

using namespace zt;

namespace incidenttabbar {

const IncidentObjectTabBar::Tabs kPanelTabs{
    {"notes", "Notes"}, {"scheme", "Layouts"}, {"devices", "Devices"}};

QLabel* labelOf(const IncidentObjectTabBar& bar, const QString& key)
{
    return bar.tab(key)->findChild<QLabel*>();
}

} // namespace incidenttabbar

using namespace incidenttabbar;

class IncidentObjectTabBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tab of the selected key is white, semi-bold and underlined in white; the others white
    // at 60 %, regular, their line there but transparent so that no label moves. Every tab
    // takes an equal share of the width, in the order given.
    void theSelectedTabStandsOut_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::newRow("notes") << "notes";
        QTest::newRow("layouts") << "scheme";
        QTest::newRow("devices") << "devices";
        QTest::newRow("a key of no tab selects none") << "photos";
    }
    void theSelectedTabStandsOut()
    {
        QFETCH(QString, selected);
        IncidentObjectTabBar bar(kPanelTabs, selected, {});
        bar.resize(600, 48);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        int left = -1;
        for (const auto& [key, label] : kPanelTabs) {
            const bool on = key == selected;
            QCOMPARE(bar.label(key), label);
            QCOMPARE(bar.isHighlighted(key), on);
            QLabel* text = labelOf(bar, key);
            QCOMPARE(text->font().weight(), on ? QFont::DemiBold : QFont::Normal);
            QCOMPARE(labelColour(text), colourAt(palette::white, on ? 1.0 : 0.6));
            QCOMPARE(text->textFormat(), Qt::PlainText);
            QCOMPARE(bar.tab(key)->underline(),
                     on ? colourAt(palette::white) : QColor(Qt::transparent));
            QCOMPARE(bar.tab(key)->width(), 200);
            QVERIFY(bar.tab(key)->x() > left);
            left = bar.tab(key)->x();
        }
    }

    // A click, Space or Enter on a tab hands its key over; the bar itself holds no selection
    // until its owner gives it one.
    void aTabPressedHandsItsKeyOver_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Space") << "space";
        QTest::newRow("Enter") << "enter";
    }
    void aTabPressedHandsItsKeyOver()
    {
        QFETCH(QString, how);
        QStringList chosen;
        IncidentObjectTabBar bar(kPanelTabs, "notes",
                                 [&chosen](const QString& key) { chosen.append(key); });
        bar.resize(600, 48);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        Surface* devices = bar.tab("devices");
        if (how == "click") {
            QTest::mouseClick(devices, Qt::LeftButton);
        } else {
            devices->setFocus();
            QTest::keyClick(devices, how == "space" ? Qt::Key_Space : Qt::Key_Return);
        }
        QCOMPARE(chosen, QStringList{"devices"});
        QVERIFY(bar.isHighlighted("notes"));
        bar.setTabs(kPanelTabs, "devices");
        QVERIFY(bar.isHighlighted("devices"));
        QVERIFY(!bar.isHighlighted("notes"));
    }
};

ZT_WIDGET_TEST_MAIN(IncidentObjectTabBarTest)

#include "IncidentObjectTabBarTest.moc"
