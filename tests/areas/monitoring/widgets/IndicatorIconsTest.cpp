#include "areas/journal/EventIconRules.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentIndicators.h"
#include "areas/monitoring/widgets/IncidentIndicatorStrip.h"
#include "base/Palette.h"
#include "kit/widgets/SvgDrawing.h"

#include "support/Painted.h"
#include "support/TestMain.h"

#include <QtCore/QFile>
#include <QtGui/QPainter>

using namespace zt;
using namespace zt::testing;

namespace {

// Water leaks take the colour the table is built with; one apart from the fixed ones shows that
// the tile follows it.
constexpr quint32 kLeakColour = palette::accentBlue;
constexpr quint32 kJournalColour = 0xFFA6EB5B;

// The journal's own icon tables (its event codes and categories, and the event timeline's text
// rules) are not in code yet; until they are, the names they use stand here so that the drawings
// are already checked for.
const char* const kJournalIconNames[] = {
    "Alarm-M",
    "Armed-M",
    "Battery-M",
    "BatteryError-M",
    "Bell-M",
    "Check-M",
    "CheckCircle-M",
    "Connection-M",
    "ConnectionOffline-M",
    "ConnectionOnline-M",
    "DataImport-M",
    "Delete-M",
    "DeviceTest-M",
    "Disarmed-M",
    "DisarmedUnderDuress-M",
    "Edit-M",
    "Engineer-M",
    "ExternalPower-M",
    "Fire-M",
    "GBRAdded-M",
    "HoldUpAlarm-M",
    "Impulse-M",
    "IncidentWatch-M",
    "Interference-M",
    "Keyboard-M",
    "Lid-M",
    "Malfunction-M",
    "Monitoring-M",
    "Motion-M",
    "NightMode-M",
    "Notifications-M",
    "Object-M",
    "ObjectInfoEdited-M",
    "OnOff-M",
    "Phone-M",
    "Photo-M",
    "Plus-M",
    "PlusCircle-M",
    "ResponsiblesEdited-M",
    "RestoreAfterAlarm-M",
    "Restored-M",
    "SecurityCompany-M",
    "ServiceMaintanceRemove-M",
    "Settings-M",
    "ShieldNo-M",
    "ShieldOk-M",
    "ShieldPause-M",
    "SystemLogin-M",
    "SystemLogout-M",
    "TapFilled-M",
    "TemporaryDeactivation-M",
    "Timer-M",
    "User-M",
    "Voltage-M",
    "VideoEvents-S",
    "VolumeOff-M",
};

void addIndicatorRow(const QString& source, const EventIndicator& indicator)
{
    QTest::newRow(qPrintable(source + u' ' + indicator.icon)) << indicator.icon << indicator.colour;
}

QString journalFile(const QString& icon)
{
    return QStringLiteral("assets/svg/journal/") + icon + QStringLiteral(".svg");
}

} // namespace

class IndicatorIconsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every icon the rules can name, taken from the rules themselves: a rule added with a name
    // that has no drawing fails here instead of leaving an empty tile on the cards.
    void everyIndicatorIconIsDrawnInItsColour_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<quint32>("colour");
        const EventIconRules rules(kLeakColour);
        for (qsizetype i = 0; i < rules.rules().size(); ++i)
            addIndicatorRow(QStringLiteral("text rule %1").arg(i + 1),
                            rules.rules().at(i).indicator);
        const QStringList codes = incidentIndicatorCodes();
        QVERIFY(codes.contains("UNKNOWN"));
        for (const QString& code : codes) {
            QVERIFY2(incidentCodeIndicator(code).has_value(), qPrintable(code));
            addIndicatorRow(QStringLiteral("code ") + code, eventIndicatorForCode(code));
        }
        Incident plain;
        addIndicatorRow(QStringLiteral("nothing found"), incidentIndicators(plain).value(0));
        Incident high;
        high.alarmLevel = QStringLiteral("high");
        addIndicatorRow(QStringLiteral("nothing found, high level"),
                        incidentIndicators(high).value(0));
        for (const char* name : kJournalIconNames)
            addIndicatorRow(QStringLiteral("journal"),
                            EventIndicator{QString::fromLatin1(name), kJournalColour});
    }
    void everyIndicatorIconIsDrawnInItsColour()
    {
        QFETCH(QString, icon);
        QFETCH(quint32, colour);
        QVERIFY2(QFile::exists(svg::resourcePath(journalFile(icon))),
                 qPrintable(journalFile(icon)));

        // One tile as the cards paint it; the icon sits in the 20 × 20 square at its centre,
        // inside the border.
        using namespace indicatorstrip;
        QImage tile(kSlot, kTile, QImage::Format_ARGB32);
        tile.fill(Qt::transparent);
        {
            QPainter painter(&tile);
            paint(painter, tile.rect(), {EventIndicator{icon, colour}}, Qt::AlignLeft, 1.0);
        }
        const int inset = (kTile - kIcon) / 2;
        const PaintSummary drawn = summarise(tile, QRect(kGap + inset, inset, kIcon, kIcon));
        QVERIFY2(drawn.paintedPixels > kIcon, qPrintable(QString::number(drawn.paintedPixels)));
        QVERIFY(drawn.oneOpaqueColour);
        QVERIFY2(sameRgb(drawn.strongest, QColor::fromRgba(colour)),
                 qPrintable(drawn.strongest.name()));

        // The journal's rows draw the same file at 16 × 16.
        const QImage small =
            svg::render(svg::assetBytes(journalFile(icon)), QSize(16, 16), BoxFit::contain);
        QVERIFY(!small.isNull());
        QVERIFY(summarise(small).paintedPixels > 16);
    }
};

ZT_TEST_MAIN(IndicatorIconsTest)
#include "IndicatorIconsTest.moc"
