/*
 * Checks the PDF made from export rows, mostly by giving the finished bytes to outside tools and
 * looking at the text, page size, fonts or picture they return. pdfRows builds the rows through
 * the same conversion from monitored objects that the export uses, and a fixed export time keeps
 * the date line the same on every run. Two further parts are checked directly: the font files, for
 * their letters and weights, and the arithmetic that spreads the page width over the columns.
 * Tests that depend on the language hold a PdfLanguage while the document is built.
 */
#include "areas/objects/widgets/export/ObjectsPdf.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/export/ObjectExportRow.h"
#include "areas/objects/widgets/export/ObjectsPdfFont.h"
#include "areas/objects/widgets/export/PdfColumnWidths.h"
#include "l10n/AppTexts.h"
#include "support/ExportedFiles.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QRawFont>

using namespace zt;
using namespace zt::testing;

namespace objectspdf {

// One-digit time parts and 42 milliseconds show the padding with zeros: the date line must read
// 09:05:03.042.
const QDateTime kExportedAt(QDate(2026, 12, 18), QTime(9, 5, 3, 42));

// Switches the global texts for as long as it lives and then sets Russian, also when a failed
// check leaves the test early. It must be a named local: a temporary would switch back before the
// PDF is built.
struct PdfLanguage
{
    explicit PdfLanguage(const AppTexts& texts) { setCurrentTexts(texts); }
    ~PdfLanguage() { setCurrentTexts(AppTextsRu); }
};

// Rows differ in number, address and id, so a test can find one in the extracted text. All of them
// share the given name, which lets a test make every row wide or tall.
QList<ObjectExportRow> pdfRows(int count, const QString& name = QStringLiteral("Object"))
{
    QList<MonitoredObject> objects;
    for (int i = 0; i < count; ++i) {
        MonitoredObject object;
        object.number = QStringLiteral("N%1").arg(i, 5, 10, QChar(u'0'));
        object.name = name;
        object.address = QStringLiteral("Абай %1").arg(i);
        object.techId = QStringLiteral("h-%1").arg(i);
        object.online = i % 2 == 0;
        objects << object;
    }
    return buildObjectExportRows(objects);
}

// Every letter of the three languages, both cases.
QString consoleAlphabets()
{
    // These letters all fit in one QChar each, which the font test needs, as it checks the text
    // one QChar at a time.
    QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz"
                                     "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
                                     "әғқңөұүһі");
    return letters + letters.toUpper();
}

// The weight class of a face (its "OS/2" table): 400 regular, 700 bold.
int faceWeightClass(const QString& resource)
{
    // Returns -1 when the resource cannot be read or the table is too short, which equals no real
    // weight.
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QRawFont raw(file.readAll(), 12);
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() < 6)
        return -1;
    // The weight is a big-endian 16-bit number at offset 4: bytes 0x02 and 0xBC give 2 * 256 + 188
    // = 700. The casts to quint8 matter because char may be signed, and 0xBC would then turn
    // negative and spoil the result.
    return (quint8(os2.at(4)) << 8) | quint8(os2.at(5));
}

} // namespace objectspdf

using namespace objectspdf;

class ObjectsPdfTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The header row opens every page; the title and date line only the first.
    void everyPageHasTheHeader_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("dateLine");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("en") << "en"
                            << "Object list"
                            << "Exported: 2026-12-18 09:05:03.042"
                            << QStringList{"Status",  "Type",     "Number", "Object name",
                                           "Address", "Contract", "Hub ID"};
        QTest::newRow("kk") << "kk"
                            << "Нысандар тізімі"
                            << "Экспорт: 2026-12-18 09:05:03.042"
                            << QStringList{"Күй",      "Түрі", "Нөмірі", "Нысан атауы",
                                           "Мекенжай", "Шарт", "Хаб ID"};
        QTest::newRow("ru") << "ru"
                            << "Список объектов"
                            << "Экспорт: 2026-12-18 09:05:03.042"
                            << QStringList{"Статус", "Тип",     "Номер",  "Имя объекта",
                                           "Адрес",  "Договор", "ID хаба"};
    }
    void everyPageHasTheHeader()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, dateLine);
        QFETCH(QStringList, headers);
        // Must be in place before the PDF is built, since the title and headers come from the
        // current texts.
        PdfLanguage texts(language == "en"   ? AppTextsEn
                          : language == "kk" ? AppTextsKk
                                             : AppTextsRu);
        // 150 rows are enough for three pages or more, so there is a middle page to check as well
        // as the first and the last.
        const QStringList pages = pdfPageTexts(buildObjectsPdf(pdfRows(150), kExportedAt));
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        QVERIFY(pages.first().contains(title));
        QVERIFY(pages.first().contains(dateLine));
        for (int page = 0; page < pages.size(); ++page) {
            for (const QString& header : headers)
                QVERIFY2(pages.at(page).contains(header),
                         qPrintable(QStringLiteral("page %1 lacks %2").arg(page + 1).arg(header)));
            if (page > 0)
                QVERIFY(!pages.at(page).contains(title));
        }
        // Every row once, in order, across the pages.
        const QString all = pages.join(u'\n');
        // Each search starts where the previous number was found, so a row that is missing or out
        // of order gives -1. A match must lie beyond the last one; row 0 alone may be found at
        // position 0, the starting value.
        qsizetype at = 0;
        for (int i = 0; i < 150; ++i) {
            const qsizetype found =
                all.indexOf(QStringLiteral("N%1").arg(i, 5, 10, QChar(u'0')), at);
            QVERIFY2(found > at || (i == 0 && found >= 0), qPrintable(QString::number(i)));
            at = found;
        }
        QVERIFY(all.contains("Абай 149"));
    }

    // Qt writes the page box in whole points: 841.89 × 595.28 becomes 842 × 595.
    void pagesAreA4Landscape()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("size.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(buildObjectsPdf(pdfRows(3), kExportedAt));
        // Closing writes out what QFile still buffers; pdfinfo reads the file from disk.
        file.close();
        const QString info = QString::fromUtf8(runPoppler("pdfinfo", {path}));
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts \\(A4\\)")),
                 qPrintable(info));
    }

    // Everything drawn, text and grid, lies inside margins of 56.69 pt (2 cm) on every side of
    // each page, and the first and a following page start right at the top and left margins.
    // Drawn at 72 dpi, one pixel is one point.
    void everythingLiesInsideTheMargins_data()
    {
        QTest::addColumn<int>("page");
        // Page numbers start at 1, as pdftoppm counts them.
        QTest::newRow("the first page") << 1;
        QTest::newRow("a following page") << 2;
    }
    void everythingLiesInsideTheMargins()
    {
        QFETCH(int, page);
        // A name of 60 letters without a space in every row strains the column widths, where text
        // or grid would first run over the right margin. 120 rows fill a second page.
        const QByteArray pdf = buildObjectsPdf(pdfRows(120, QString(60, u'Ә')), kExportedAt);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("margins.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
        file.close();
        const QString prefix = folder.filePath(QStringLiteral("margins"));
        const QString number = QString::number(page);
        // The first and last page are the same number, so a single page is drawn, and with
        // -singlefile the picture gets no page number in its name.
        runPoppler(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                    QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                    QStringLiteral("-singlefile"), file.fileName(), prefix});
        const QImage drawn(prefix + QStringLiteral(".png"));
        // A picture that could not be loaded has size 0 × 0 and fails here.
        QCOMPARE(drawn.size(), QSize(842, 595));
        // Starts empty and grows to the smallest rectangle that holds every inked pixel.
        QRect inked;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                // Nearly everything darker than white counts, so pale lines and the soft edges of
                // letters are measured too.
                if (qGray(drawn.pixel(x, y)) < 250)
                    inked |= QRect(x, y, 1, 1);
            }
        }
        const QString box = QStringLiteral("%1,%2 – %3,%4")
                                .arg(inked.left())
                                .arg(inked.top())
                                .arg(inked.right())
                                .arg(inked.bottom());
        // The margin of 56.69 falls within pixel 56, so that is the first pixel that may carry
        // ink.
        QVERIFY2(inked.left() >= 56 && inked.left() <= 58, qPrintable(box));
        // The upper limit is looser than on the left, as there may be a little room above the
        // first line's letters.
        QVERIFY2(inked.top() >= 56 && inked.top() <= 62, qPrintable(box));
        // The right margin starts at 841.89 - 56.69 = 785.2, and the bottom one at 595.28 - 56.69
        // = 538.59, so the limits of 786 and 539 leave about a pixel for rounding.
        QVERIFY2(inked.right() <= 842 - 56, qPrintable(box));
        QVERIFY2(inked.bottom() <= 595 - 56, qPrintable(box));
    }

    // Values with signs, odd characters and length are written as they are, and a row taller
    // than a page goes on over the next pages without losing a letter or running forever.
    void valuesAsTheyAre_data()
    {
        // Wrapping breaks a long value apart, so the test counts one letter instead of comparing
        // the whole text. That letter must not occur in the headers or the other cells, or the
        // count would be too high.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("minimumPages");
        QTest::newRow("signs of markup") << "Bank & <Co> \"A\""
                                         << "&" << 1 << 1;
        QTest::newRow("Kazakh letters") << "Әә Ғғ Ққ Ңң Өө Ұұ Үү Һһ Іі"
                                        << "Ұ" << 1 << 1;
        // Counting a letter also does not depend on the order in which the tool returns
        // right-to-left text.
        QTest::newRow("right-to-left text") << QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD")
                                            << QString::fromUtf16(u"\u05DC") << 1 << 1;
        // Seven letters and a space, 1250 times: 10,000 characters, of which 8750 are the counted
        // letter.
        QTest::newRow("10,000 characters in words")
            << QString("ӘӘӘӘӘӘӘ ").repeated(1250) << "Ә" << 8750 << 2;
        QTest::newRow("10,000 characters in one word") << QString(10000, u'Ә') << "Ә" << 10000 << 2;
        QTest::newRow("10,000 line breaks") << QString("Ә\n").repeated(10000) << "Ә" << 10000 << 3;
    }
    void valuesAsTheyAre()
    {
        QFETCH(QString, name);
        QFETCH(QString, letter);
        QFETCH(int, count);
        QFETCH(int, minimumPages);
        PdfLanguage texts(AppTextsEn);
        QList<ObjectExportRow> rows = pdfRows(2);
        // Entry 3 is the object name, after status, type and number.
        rows[0].entries[3].value = name;
        const QStringList pages = pdfPageTexts(buildObjectsPdf(rows, kExportedAt));
        QVERIFY2(pages.size() >= minimumPages, qPrintable(QString::number(pages.size())));
        for (const QString& page : pages)
            QVERIFY(page.contains("Object name"));
        // A letter lost or drawn twice at a page break changes this count.
        QCOMPARE(pages.join(u'\n').count(letter), count);
        // Its other cells stay readable beside it, and the row after it is there too.
        QVERIFY(pages.first().contains("Абай 0"));
        // The short cells of a tall row stand at its start, on the first page; the next row must
        // follow where the tall one ends, on the last page.
        QVERIFY(pages.first().contains("N00000"));
        QVERIFY(pages.last().contains("N00001"));
    }

    void controlCharactersAndEmojiDoNotStopIt()
    {
        QList<ObjectExportRow> rows = pdfRows(1);
        // Holds a control character, a null character, an emoji outside the 16-bit range, which
        // takes two QChars, and a Windows line break. The checks ask for one page with the row on
        // it, not for how these are drawn.
        rows[0].entries[3].value = QString("a") + QChar(0x1) + QChar(0x0) + "b " +
                                   QString::fromUtf16(u"\U0001F3E0") + "\r\nc";
        const QStringList pages = pdfPageTexts(buildObjectsPdf(rows, kExportedAt));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains("N00000"));
    }

    void theFontHasEveryLetter_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("regular") << kObjectsPdfRegularFont;
        QTest::newRow("bold") << kObjectsPdfBoldFont;
    }
    void theFontHasEveryLetter()
    {
        QFETCH(QString, resource);
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRawFont raw(file.readAll(), 12);
        QVERIFY(raw.isValid());
        // The dash is included because it stands for empty values in the export, and digits and
        // signs because numbers and names contain them.
        for (const QChar letter : consoleAlphabets() + "—0123456789&<>\"'")
            QVERIFY2(raw.supportsCharacter(letter), qPrintable(QString(letter)));
    }

    // The second page drawn as Debian's pdftoppm draws it: a landscape picture with ink on it.
    // With SHOTS naming a folder it is kept as objects-export-pdf-page2-<lang>.png, to look at
    // the repeated header and the Kazakh letters.
    void theSecondPageAsAPicture_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("ru") << "ru";
        QTest::newRow("kk") << "kk";
        QTest::newRow("en") << "en";
    }
    void theSecondPageAsAPicture()
    {
        QFETCH(QString, language);
        PdfLanguage texts(language == "en"   ? AppTextsEn
                          : language == "kk" ? AppTextsKk
                                             : AppTextsRu);
        // 120 rows are needed to reach a second page; without one pdftoppm would leave no picture
        // to load.
        const QByteArray pdf = buildObjectsPdf(
            pdfRows(120, QStringLiteral("Қойма «Әуезов» — Ғылым, Ңөұүһі")), kExportedAt);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("shown.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
        file.close();
        const QString prefix = folder.filePath(QStringLiteral("page"));
        runPoppler(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                    QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                    QStringLiteral("2"), QStringLiteral("-singlefile"), file.fileName(), prefix});
        QImage page(prefix + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // Wider than high, so the page was drawn as landscape.
        QVERIFY(page.width() > page.height());
        int inked = 0;
        // Looks at every fourth pixel in both directions, one in 16, which is enough to tell a
        // written page from a blank one.
        for (int y = 0; y < page.height(); y += 4) {
            for (int x = 0; x < page.width(); x += 4)
                inked += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        }
        // A blank page would give 0, since only pixels darker than middle grey are counted.
        QVERIFY2(inked > 100, qPrintable(QString::number(inked)));
        const QString shots = qEnvironmentVariable("SHOTS");
        // When SHOTS is unset or empty, the picture goes away with the temporary folder. Otherwise
        // the folder is created if needed, and a failed save fails the test.
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            QVERIFY(page.save(QDir(shots).filePath(
                QStringLiteral("objects-export-pdf-page2-%1.png").arg(language))));
        }
    }

    // Qt draws a variable font in its default instance whatever weight is asked for, so the
    // bold text must come from the static bold face, and the PDF must carry it.
    void boldIsReallyBold()
    {
        QCOMPARE(faceWeightClass(kObjectsPdfRegularFont), 400);
        QCOMPARE(faceWeightClass(kObjectsPdfBoldFont), 700);
        const ObjectsPdfFonts fonts = objectsPdfFonts();
        // QRawFont reports the weight of the face Qt really picked, while QFont would just repeat
        // the weight that was asked for.
        QCOMPARE(QRawFont::fromFont(fonts.bold).weight(), 700);
        const QStringList faces = pdfFontLines(buildObjectsPdf(pdfRows(2), kExportedAt));
        // Embedded subsets carry a prefix before the font name, which the leading \S* lets
        // through. One line must end its name in Inter-Bold, and two lines must be Inter in all:
        // the bold face and one other.
        QVERIFY2(faces.filter(QRegularExpression("^\\S*Inter-Bold\\s")).size() == 1,
                 qPrintable(faces.join(u'\n')));
        QVERIFY2(faces.filter(QRegularExpression("^\\S*Inter\\S*\\s")).size() == 2,
                 qPrintable(faces.join(u'\n')));
    }

    void columnWidths_data()
    {
        QTest::addColumn<QList<double>>("minimums");
        QTest::addColumn<QList<double>>("naturals");
        QTest::addColumn<double>("total");
        QTest::addColumn<QList<double>>("widths");
        // The natural widths add up to 400 and the page has 800, so both columns double.
        QTest::newRow("natural widths that fit grow in proportion")
            << QList<double>{10, 10} << QList<double>{100, 300} << 800.0 << QList<double>{200, 600};
        // The minimums take 200 of 400. The columns lack 0, 1000 and 100 of their natural widths,
        // 1100 in all, so the remaining 200 is split into 0, about 181.8 and about 18.2.
        QTest::newRow("too wide: minimums kept, the rest by what each lacks")
            << QList<double>{50, 100, 50} << QList<double>{50, 1100, 150} << 400.0
            << QList<double>{50, 100 + 200 * 1000.0 / 1100, 50 + 200 * 100.0 / 1100};
        // An even share would be 728 / 3, about 242.7. The two narrow columns need less and keep
        // their 40, and the wide one gets what is left: 728 - 80 = 648.
        QTest::newRow("a word wider than the page: the other columns keep theirs")
            << QList<double>{40, 40, 5000} << QList<double>{60, 60, 5000} << 728.0
            << QList<double>{40, 40, 648};
        // The minimums need 400 of 200. The second column's 100 is just the even share, and the
        // first is cut down to the same.
        QTest::newRow("every minimum too wide: even shares")
            << QList<double>{300, 100} << QList<double>{900, 200} << 200.0
            << QList<double>{100, 100};
        // With natural widths of 0 there is no proportion to grow by, and dividing by their sum
        // would not give a number.
        QTest::newRow("nothing to measure: even")
            << QList<double>{0, 0} << QList<double>{0, 0} << 90.0 << QList<double>{45, 45};
        QTest::newRow("no columns")
            << QList<double>{} << QList<double>{} << 90.0 << QList<double>{};
    }
    void columnWidths()
    {
        QFETCH(QList<double>, minimums);
        QFETCH(QList<double>, naturals);
        QFETCH(double, total);
        QFETCH(QList<double>, widths);
        // Pairs the two lists by position, so both need the same length in every table row.
        QList<PdfColumnNeed> needs;
        for (int i = 0; i < minimums.size(); ++i)
            needs << PdfColumnNeed{minimums.at(i), naturals.at(i)};
        const QList<double> spread = spreadPdfColumnWidths(needs, total);
        QCOMPARE(spread.size(), widths.size());
        double sum = 0;
        for (int i = 0; i < spread.size(); ++i) {
            // A small tolerance, since shares such as 200 * 1000 / 1100 are not exact in floating
            // point.
            QVERIFY2(qAbs(spread.at(i) - widths.at(i)) < 1e-6,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(spread.at(i))));
            sum += spread.at(i);
        }
        // The widths must fill the page exactly. Without columns the sum stays 0 and cannot reach
        // the total, so that case is left out.
        if (!spread.isEmpty())
            QVERIFY(qAbs(sum - total) < 1e-6);
    }
};

// The generated moc code for the test class has to come after its definition, at the end.
ZT_WIDGET_TEST_MAIN(ObjectsPdfTest)
#include "ObjectsPdfTest.moc"
