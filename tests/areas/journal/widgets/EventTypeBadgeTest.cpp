/*
 * Checks the journal's event badge from its lookup tables down to its pixels. A badge gets its
 * icon, size and colour either directly, from an event code or from a whole entry; the tests then
 * render it and judge the result by counting painted pixels and reading the strongest colour. The
 * static paint() that delegates use is checked on a bare image. A sweep over the icon names in the
 * rule tables ties those tables to the drawings shipped as resources.
 */
#include "areas/journal/widgets/EventTypeBadge.h"
#include "areas/journal/EventCodeIcons.h"
#include "areas/journal/EventIconRules.h"
#include "areas/journal/EventTextIcon.h"
#include "areas/journal/EventTextIconRules.h"
#include "areas/journal/JournalEvent.h"
#include "areas/journal/JournalRowColours.h"
#include "base/Palette.h"
#include "kit/widgets/SvgDrawing.h"
#include "support/Painted.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtGui/QPainter>

using namespace zt;
using namespace zt::testing;

namespace {

// Every icon the journal's tables can name: the codes', the categories', both text rule
// tables' and the default.
QStringList everyJournalTableIcon()
{
    // Starts with the default, which no table has to name itself.
    QStringList names{QString::fromUtf16(kDefaultEventIcon)};
    for (const IconNameRow& row : eventCodeIconRows())
        names.append(QString::fromUtf16(row.icon));
    for (const IconNameRow& row : categoryIconRows())
        names.append(QString::fromUtf16(row.icon));
    // The rules need a colour to be built, but only their icon names are read here, so any colour
    // would do.
    const EventIconRules indicatorRules(palette::accentBlue);
    for (const EventIconRule& rule : indicatorRules.rules())
        names.append(rule.indicator.icon);
    for (const EventTextIconRule& rule : EventTextIconRules::shared().rules())
        names.append(rule.icon.icon);
    // Several rules may share an icon, and each drawing needs to be rendered just once.
    names.removeDuplicates();
    return names;
}

} // namespace

class EventTypeBadgeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyIconOfTheTablesHasItsDrawing()
    {
        // Names are gathered instead of failing at the first one, so a single run reports all the
        // drawings that are absent.
        QStringList missing;
        for (const QString& name : everyJournalTableIcon()) {
            EventTypeBadge badge(EventBadge{name, 24, palette::white});
            const QString file =
                QStringLiteral("assets/svg/journal/") + name + QStringLiteral(".svg");
            // Existence alone is not enough: a file that is there but cannot be rendered, or is
            // blank, leaves fewer than 10 pixels and counts as missing too.
            if (!QFile::exists(svg::resourcePath(file)) ||
                summarise(painted(badge)).paintedPixels < 10)
                missing.append(name);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
    }

    void aCodesBadgeIsTintedInTheCallersColourAndSize_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("icon");
        // The code is in lower case, so the lookup has to ignore case to find Fire-M.
        QTest::newRow("a known code, as the chips send it") << "alarm_fire"
                                                            << "Fire-M";
        // An unknown code still gets a picture, the Notifications-M icon, instead of an empty
        // badge.
        QTest::newRow("an unknown code") << "SOMETHING_NEW"
                                         << "Notifications-M";
    }
    void aCodesBadgeIsTintedInTheCallersColourAndSize()
    {
        QFETCH(QString, code);
        QFETCH(QString, icon);
        EventTypeBadge badge(code, 16, palette::accentBlue);
        QCOMPARE(badge.badge().icon, icon);
        QCOMPARE(badge.sizeHint(), QSize(16, 16));
        const PaintSummary paint = summarise(painted(badge));
        QVERIFY(paint.paintedPixels > 10);
        // The drawing must be recoloured as a whole: any colour left over from the SVG itself
        // would give a second opaque colour.
        QVERIFY(paint.oneOpaqueColour);
        QVERIFY(sameRgb(paint.strongest, QColor::fromRgba(palette::accentBlue)));
    }

    void aRowsBadgeKeepsItsCodesColourOnAnyRow()
    {
        JournalEvent lost;
        lost.eventCode = QStringLiteral("DEVICE_LOST");
        EventTypeBadge badge(lost, journalColours::alarmRed);
        QCOMPARE(badge.sizeHint(), QSize(20, 20));
        // The entry is drawn with alarmRed as the row's colour, yet the badge must come out in the
        // yellow that belongs to DEVICE_LOST.
        QVERIFY(sameRgb(summarise(painted(badge)).strongest,
                        QColor::fromRgba(journalColours::warningYellow)));
    }

    void aDelegatePaintsTheBadgeCentredInItsCell()
    {
        QImage cell(60, 40, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it has to be cleared before painted ones can be
        // counted.
        cell.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is read.
            QPainter painter(&cell);
            EventTypeBadge::paint(painter, QRectF(0, 0, 60, 40),
                                  badgeForCode(QStringLiteral("ARMED"), 20, palette::white));
        }
        // Nothing outside the 20 × 20 square in the middle.
        QVERIFY(summarise(cell, QRect(20, 10, 20, 20)).paintedPixels > 10);
        // Centring a badge of 20 in 60 × 40 leaves (60 - 20) / 2 = 20 on the left and right and
        // (40 - 20) / 2 = 10 above. Those margins must stay untouched.
        QCOMPARE(summarise(cell, QRect(0, 0, 20, 40)).paintedPixels, 0);
        QCOMPARE(summarise(cell, QRect(40, 0, 20, 40)).paintedPixels, 0);
        QCOMPARE(summarise(cell, QRect(20, 0, 20, 10)).paintedPixels, 0);
    }

    void anIconWithoutADrawingPaintsNothing()
    {
        // An icon name given directly gets no substitute, unlike an unknown code: if it leads to
        // no drawing, the badge stays blank.
        EventTypeBadge badge(EventBadge{QStringLiteral("../svg/flag"), 20, palette::white});
        QCOMPARE(summarise(painted(badge)).paintedPixels, 0);
    }

    void aNewBadgeChangesTheSize()
    {
        EventTypeBadge badge(QStringLiteral("ARMED"), 16, palette::white);
        badge.setBadge(EventBadge{QStringLiteral("Fire-M"), 24, palette::white});
        // The size hint follows the new badge, 16 to 24, so a layout can make room for it.
        QCOMPARE(badge.sizeHint(), QSize(24, 24));
        QVERIFY(summarise(painted(badge)).paintedPixels > 10);
    }
};

ZT_WIDGET_TEST_MAIN(EventTypeBadgeTest)

#include "EventTypeBadgeTest.moc"
