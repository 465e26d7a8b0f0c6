/*
 * Puts the kit's display widgets on one page and checks that each still paints something there,
 * and separately that the bundled SVG files can be read. Inside the sheet test, grid() opens a
 * titled section and returns a function that adds a view both to the layout and to a common list.
 * Once the sheet is on screen, the closing loop paints each view on that list and gathers the
 * names of blank ones. Widgets that depend on time share one FakeTime, which the test moves by
 * hand.
 */
#include "base/Palette.h"
#include "kit/SvgIconNames.h"
#include "kit/widgets/AnimatedStatusIcon.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/ElapsedTimeText.h"
#include "kit/widgets/LogoImage.h"
#include "kit/widgets/PulsingDot.h"
#include "kit/widgets/SegmentedOptionButton.h"
#include "kit/widgets/SleepCountdownText.h"
#include "kit/widgets/SvgDrawing.h"
#include "kit/widgets/SvgIcon.h"
#include "kit/widgets/TopoPattern.h"
#include "support/FakeTime.h"
#include "support/Painted.h"
#include "support/TestMain.h"

#include <QtCore/QDirIterator>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "support/Await.h"

using namespace zt;
using namespace zt::testing;

namespace {

// The font is set in pixels and not in points, so its size does not change with the screen's DPI.
QLabel* caption(const QString& text, QWidget* parent, int pixels = 9)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPixelSize(pixels);
    label->setFont(f);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("color: #8E8E93"));
    return label;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    // Starts from a caption and replaces its alignment and its style sheet. setStyleSheet() swaps
    // the whole sheet, so nothing of the grey remains.
    auto* label = caption(text, parent, 13);
    label->setAlignment(Qt::AlignLeft);
    label->setStyleSheet(QStringLiteral("color: white; font-weight: 600"));
    return label;
}

// One cell of a grid: the view above its name.
QWidget* cell(QWidget* view, const QString& name, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(2, 4, 2, 2);
    column->setSpacing(3);
    // The views arrive without a parent. The box takes them over here, so they are deleted along
    // with the sheet.
    view->setParent(box);
    column->addWidget(view, 0, Qt::AlignHCenter);
    // Made empty first, because the text is shortened with the metrics of the font that caption()
    // sets. The limit for the text equals the label's fixed width, 104 px.
    auto* label = caption(QString(), box);
    label->setFixedWidth(104);
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideMiddle, 104));
    column->addWidget(label, 0, Qt::AlignHCenter);
    return box;
}

QStringList bundled(const QString& folder)
{
    // Walks the Qt resources below the folder, subfolders included. The iterator yields
    // ":/assets/images/logo.svg" and mid(2) cuts the ":/", which leaves the form that
    // svg::assetBytes() is given. Sorting keeps the order steady between runs.
    QStringList out;
    QDirIterator it(QStringLiteral(":/") + folder, {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(it.next().mid(2));
    out.sort();
    return out;
}

} // namespace

class ComponentSheetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyBundledDrawingReads()
    {
        // Failures are collected instead of ending the test, so one run names each file that
        // cannot be read.
        QStringList unreadable;
        const QStringList files = bundled("assets");
        // Two known files guard against an empty or misdirected listing, with which the loop below
        // would pass without checking anything.
        QVERIFY(files.contains("assets/images/logo.svg"));
        QVERIFY(files.contains("assets/images/bg_topo.svg"));
        for (const QString& file : files) {
            const QByteArray bytes = svg::assetBytes(file);
            // A file that parses but has no natural size fails as well.
            if (!QSvgRenderer(bytes).isValid() || svg::naturalSize(bytes).isEmpty())
                unreadable.append(file);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(", ")));
        QVERIFY(QFile::exists(":/assets/images/tray_icon.ico"));
        QVERIFY(!QImage(":/assets/images/tray_icon.png").isNull());
    }

    // Set ZT_COMPONENT_SHEET to a file name to look at every component on one page.
    void contactSheetShowsEveryComponent()
    {
        // Declared before the sheet and so destroyed after it: the widgets built on this clock are
        // children of the sheet and must go first.
        FakeTime clock;
        QWidget sheet;
        sheet.setAutoFillBackground(true);
        QPalette pal = sheet.palette();
        pal.setColor(QPalette::Window, QColor::fromRgba(palette::pageBackground));
        pal.setColor(QPalette::WindowText, Qt::white);
        sheet.setPalette(pal);
        auto* page = new QVBoxLayout(&sheet);
        page->setContentsMargins(16, 16, 16, 16);

        // Every view placed on the sheet, by its caption.
        QList<std::pair<QString, QWidget*>> views;
        // Opens a section and returns the function that fills it. That function carries its own
        // counter n, hence the mutable lambda: with 14 columns the fifteenth view has n = 14 and
        // lands in row 1, column 0. It outlives this call, so it copies the local pointers and the
        // column count, and refers only to the shared list.
        auto grid = [&](const QString& title, int columns) {
            page->addWidget(heading(title, &sheet));
            auto* holder = new QWidget(&sheet);
            auto* layout = new QGridLayout(holder);
            layout->setContentsMargins(0, 0, 0, 8);
            layout->setSpacing(0);
            page->addWidget(holder);
            return [&views, holder, layout, columns, n = 0](QWidget* view,
                                                            const QString& name) mutable {
                layout->addWidget(cell(view, name, holder), n / columns, n % columns);
                views.append({name, view});
                ++n;
            };
        };

        auto addToTable = grid("SvgIcon name table, own colours", 14);
        for (const QString& name : svgIconTableNames())
            addToTable(new SvgIcon(name, 28), name);

        auto addIcon = grid("AppIcon set, in white", 14);
        for (const QString& file : bundled("assets/icons")) {
            // Turns "assets/icons/bell.svg" into "bell": section() takes the part after the last
            // slash and chopped(4) removes ".svg".
            const QString name = file.section(u'/', -1).chopped(4);
            addIcon(new AppIcon(AppIconData{name}, 24.0, QColor(Qt::white)), name);
        }

        auto addState = grid("AnimatedStatusIcon", 13);
        for (SecurityStatusView status : enumValues<SecurityStatusView>())
            addState(new AnimatedStatusIcon(clock, status, 28), enumName(status));

        auto addTime = grid("ElapsedTimeText, SleepCountdownText", 8);
        // The last value is 442800 + 245 = 443045 seconds, a time whose hours need three digits.
        for (qint64 seconds : {5LL, 45LL, 123LL * 3600 + 245}) {
            auto* text = new ElapsedTimeText(clock);
            text->setFontSize(16);
            text->setStartTime(clock.now().addSecs(-seconds).toString(Qt::ISODate));
            addTime(text, QStringLiteral("elapsed %1 s").arg(seconds));
        }
        auto* none = new ElapsedTimeText(clock);
        none->setFontSize(16);
        addTime(none, "no start");
        // One value on each side of the full hour, where the countdown gains its hours part, and
        // one end that has already passed.
        for (qint64 seconds : {3599LL, 3600LL, -10LL}) {
            auto* text = new SleepCountdownText(clock);
            text->setFontSize(16);
            text->setUntil(QString::number(clock.now().toSecsSinceEpoch() + seconds));
            addTime(text, QStringLiteral("sleep %1 s").arg(seconds));
        }

        auto addMisc = grid("PulsingDot, SegmentedOptionButton, logo, TopoPattern", 5);
        // The dot is 8 by 8, so (16, 10) centres it in a box of 40 by 28 and leaves room for the
        // halo, which spreads beyond the mark.
        auto* dotBox = new QWidget;
        dotBox->setFixedSize(40, 28);
        auto* dot = new PulsingDot(clock, dotBox);
        dot->move(16, 10);
        addMisc(dotBox, "pulsing dot");
        auto* options = new QWidget;
        auto* row = new QHBoxLayout(options);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new SegmentedOptionButton("Contacts", true));
        row->addWidget(new SegmentedOptionButton("Groups", false));
        auto* longOne = new SegmentedOptionButton(
            "Activity of the object and of all its devices over the day", false);
        longOne->setFixedWidth(110);
        row->addWidget(longOne);
        options->setFixedWidth(300);
        addMisc(options, "segmented options");
        addMisc(new LogoImage(22, Qt::white), "logo 22 px");
        // The pattern has nothing to draw until its image is loaded. Without this wait it could
        // end up in the list of blank views.
        QVERIFY(await(topoPatternImage()));
        auto* topo = new TopoPattern(0.3);
        topo->setFixedSize(192, 108);
        addMisc(topo, "topo at 30 %");
        // Half of the 1400 ms round, so that the halo is caught spread out and the turning icons
        // away from upright.
        clock.advanceMs(700);

        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        // Laid out among the others, each view still draws itself.
        QStringList blank;
        for (const auto& [name, view] : views) {
            // The size is tested first: a view that the layout squeezed to nothing counts as blank
            // and is not painted at all.
            if (view->size().isEmpty() ||
                summarise(painted(*view, view->size())).paintedPixels == 0)
                blank.append(name);
        }
        QVERIFY2(blank.isEmpty(), qPrintable(blank.join(", ")));
        const QImage shot = sheet.grab().toImage();
        QVERIFY(!shot.isNull());
        const QString out = qEnvironmentVariable("ZT_COMPONENT_SHEET");
        if (!out.isEmpty())
            QVERIFY(shot.save(out));
    }
};

ZT_WIDGET_TEST_MAIN(ComponentSheetTest)
#include "ComponentSheetTest.moc"
