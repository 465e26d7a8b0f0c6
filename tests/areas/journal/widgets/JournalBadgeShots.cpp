/*
 * Renders the journal's badges into one window and saves it as a picture for a person to look at.
 * Two grids are filled from the icon tables, one by event code and one by category and row colour,
 * with each badge wrapped in a small captioned cell. Because the tables drive the loops, a new row
 * in them appears on the page by itself. The test fails if the content no longer fits 1280 × 800,
 * if the window does not appear or if the picture cannot be saved.
 */
#include "areas/journal/EventCodeIcons.h"
#include "areas/journal/JournalEvent.h"
#include "areas/journal/JournalRowColours.h"
#include "areas/journal/widgets/EventTypeBadge.h"
#include "support/Screenshots.h"
#include "support/TestMain.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace zt;
using namespace zt::testing;

namespace {

// Takes over the badge: it arrives without a parent and becomes a child of the new cell, which in
// turn belongs to the given parent.
QWidget* shotBadgeWithCaption(EventTypeBadge* badge, const QString& caption, QWidget* parent)
{
    auto* cell = new QWidget(parent);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(8);
    badge->setParent(cell);
    row->addWidget(badge);
    auto* label = new QLabel(caption, cell);
    QFont font = label->font();
    font.setPixelSize(11);
    label->setFont(font);
    // The stretch gives spare width to the caption, so the badge keeps its own size at the left
    // edge.
    row->addWidget(label, 1);
    return cell;
}

} // namespace

// Every badge of the code table in the row size, then every category's badge on each row colour,
// the way a journal row draws them: to look at the icon set as a whole.
class JournalBadgeShots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyBadgeOnOnePage()
    {
        // Lives on the stack and owns the cells below as its children, so they are destroyed with
        // it when the test returns.
        QWidget window;
        paintAsPage(window);
        auto* page = new QVBoxLayout(&window);
        page->setContentsMargins(16, 16, 16, 16);
        page->setSpacing(12);

        auto* codes = new QGridLayout;
        codes->setHorizontalSpacing(12);
        codes->setVerticalSpacing(0);
        constexpr int kColumns = 4;
        int index = 0;
        for (const IconNameRow& row : eventCodeIconRows()) {
            const QString code = QString::fromUtf16(row.key);
            auto* badge = new EventTypeBadge(code, EventBadge::kRowSize, palette::white);
            // Cells fill the grid row by row: with 4 columns, index 5 lands in row 1, column 1.
            // The window is named as parent because this layout is not attached to it until later.
            codes->addWidget(shotBadgeWithCaption(badge, code, &window), index / kColumns,
                             index % kColumns);
            ++index;
        }
        // Hands the grid over to the page layout, which owns it from here on.
        page->addLayout(codes);

        const quint32 rowColours[] = {journalColours::alarmRed, journalColours::warningYellow,
                                      journalColours::successGreen, journalColours::neutralGrey};
        auto* categories = new QGridLayout;
        categories->setHorizontalSpacing(12);
        categories->setVerticalSpacing(0);
        index = 0;
        for (const IconNameRow& row : categoryIconRows()) {
            // Only the type name is set, so the category has to decide the badge without help from
            // an event code.
            JournalEvent event;
            event.typeName = QString::fromUtf16(row.key);
            for (int c = 0; c < 4; ++c) {
                auto* badge = new EventTypeBadge(event, rowColours[c]);
                // Two categories share a grid row, each taking four columns, one per row colour.
                // Index 3 goes to row 1, columns 4 to 7. Only the first badge of the four carries
                // the category's name.
                categories->addWidget(
                    shotBadgeWithCaption(badge, c == 0 ? QString::fromUtf16(row.key) : QString(),
                                         &window),
                    index / 2, (index % 2) * 4 + c);
            }
            ++index;
        }
        page->addLayout(categories);
        // Takes up the height left over, so the grids stay together at the top.
        page->addStretch(1);

        window.resize(1280, 800);
        window.show();
        // The picture is taken only once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The size set above does not prove that the content fits, so the layout's wish is
        // compared with it. Table rows that outgrow the page fail here instead of appearing
        // squeezed in the picture.
        QVERIFY(window.layout()->sizeHint().height() <= 800);
        QVERIFY(window.layout()->sizeHint().width() <= 1280);
        QVERIFY(saveShot(window, QStringLiteral("journal-badges")));
    }
};

ZT_WIDGET_TEST_MAIN(JournalBadgeShots)

#include "JournalBadgeShots.moc"
