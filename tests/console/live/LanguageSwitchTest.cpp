/*
 * Finds words of the old language left on screen without keeping a list of texts by hand. A hook
 * records each text the console reads, in three languages; a walk over the visible widgets
 * collects the strings shown now; comparing the two gives the shown strings that belong only to
 * the language just left. The test brings the console to one place per data row, switches the
 * language twice and repeats the comparison after each switch. The hook must be set before a
 * console is built, since a text that never passed through it is unknown to the comparison.
 */
#include "app/LocaleNotifier.h"
#include "app/banners/BannerNotifier.h"
#include "app/router/RouterProviders.h"
#include "areas/monitoring/widgets/InWorkIncidentPanel.h"
#include "areas/monitoring/widgets/InWorkIncidentsView.h"
#include "areas/monitoring/widgets/IncidentQueueModel.h"
#include "areas/monitoring/widgets/IncidentQueueTable.h"
#include "areas/monitoring/widgets/IncidentQueueView.h"
#include "areas/monitoring/widgets/MonitoringScreen.h"
#include "areas/monitoring/widgets/SleepModeTabPage.h"
#include "areas/monitoring/widgets/SleepObjectPanel.h"
#include "areas/monitoring/widgets/SleepObjectRow.h"
#include "console/live/WholeConsole.h"
#include "console/widgets/AccountMenu.h"
#include "console/widgets/AccountMenuPanel.h"
#include "console/widgets/NavigationShell.h"
#include "devserver/DemoIncidents.h"
#include "devserver/DemoService.h"
#include "kit/components/LanguageMenuRow.h"
#include "l10n/AppTexts.h"
#include "l10n/Text.h"
#include "l10n/texts/CommonTexts.h"
#include "l10n/texts/RealtimeTexts.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include <array>

using namespace zt;
using namespace zt::testing;

namespace language_switch_test {

// Every text the console has read so far, in its three forms (ru, kk, en).
using Forms = std::array<QString, 3>;
QHash<QString, Forms>& heardTexts()
{
    // Lives for the whole run, so texts heard in one data row stay known in the rows after it.
    static QHash<QString, Forms> texts;
    return texts;
}

void hear(const Text& text)
{
    // The order of the forms must match the order of AppLocale, because the functions below index
    // them with enumIndex.
    const Forms forms{text.in(AppLocale::ru), text.in(AppLocale::kk), text.in(AppLocale::en)};
    // The key joins all three forms with a control character. Keyed by one form alone, two texts
    // that agree in Russian but differ in Kazakh would overwrite each other; with this key only a
    // repeat of the same text does.
    heardTexts().insert(forms[0] + u'\x1f' + forms[1] + u'\x1f' + forms[2], forms);
}

QString plain(const QString& text)
{
    // Strips markup before comparing: a label holding "<b>Close</b>" is taken as "Close".
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void addModelTexts(const QAbstractItemModel& model, QStringList& out)
{
    for (int column = 0; column < model.columnCount(); ++column)
        out << model.headerData(column, Qt::Horizontal).toString();
    // Counts rows of the model, not rows in view, so cells scrolled out of sight are read too. The
    // walk is repeated while polling, and the limit of 100 rows bounds its cost on long lists.
    for (int row = 0; row < std::min(model.rowCount(), 100); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            out << index.data(Qt::DisplayRole).toString() << index.data(Qt::ToolTipRole).toString();
        }
    }
}

void addWidgetTexts(const QWidget& widget, QStringList& out)
{
    if (auto* label = dynamic_cast<const QLabel*>(&widget))
        out << plain(label->text());
    if (auto* button = dynamic_cast<const QAbstractButton*>(&widget))
        out << button->text();
    // Only the placeholder is taken; what was typed belongs to the user and must not change with
    // the language.
    if (auto* field = dynamic_cast<const QLineEdit*>(&widget))
        out << field->placeholderText();
    if (auto* box = dynamic_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
    }
    if (auto* view = dynamic_cast<const QAbstractItemView*>(&widget); view && view->model())
        addModelTexts(*view->model(), out);
    // A menu's entries are actions, not child widgets, so the walk over children would miss their
    // words.
    if (auto* menu = dynamic_cast<const QMenu*>(&widget)) {
        for (const QAction* action : menu->actions())
            out << action->text();
    }
    // Taken for every widget, whatever its class, so a stale tooltip or accessible name counts as
    // well as a stale label.
    out << plain(widget.toolTip()) << widget.accessibleName() << widget.windowTitle();
}

// What every window on screen shows now, in words.
QStringList visibleTexts()
{
    QStringList out;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        addWidgetTexts(*window, out);
        // The search is recursive. A dialog with a parent is found both as a top-level window and
        // as a child, so its texts can appear twice in the result.
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible())
                addWidgetTexts(*child, out);
        }
    }
    out.removeAll(QString());
    return out;
}

bool showsForm(const QString& shown, const QString& form)
{
    if (shown == form)
        return true;
    // A text with places for values, or one that leads a value ("Version ").
    if (form.contains(QRegularExpression(QStringLiteral("%\\d")))) {
        QString pattern = QRegularExpression::escape(form);
        pattern.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".*"));
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern))
            .match(shown)
            .hasMatch();
    }
    // The trailing space is what marks a leading text. A form "Close" therefore doesn't match a
    // shown "Close all", which may be a text of its own.
    return form.endsWith(u' ') && shown.startsWith(form);
}

// The shown texts that are a known text in the language left, and no text of the new one.
QStringList textsLeftIn(AppLocale old, AppLocale now)
{
    const int from = enumIndex(old);
    const int to = enumIndex(now);
    // All forms of the new language, gathered first, so that a word which is right in the new
    // language is not reported merely because it also existed in the old one.
    QSet<QString> ofNow;
    for (const Forms& forms : std::as_const(heardTexts()))
        ofNow.insert(forms[to]);
    QStringList left;
    // Walked once, so all the forms are compared with the same picture of the screen.
    const QStringList shown = visibleTexts();
    for (const Forms& forms : std::as_const(heardTexts())) {
        const QString& form = forms[from];
        // Three kinds of form prove nothing: one that is the same in both languages, one that some
        // other text uses in the new language, and one shorter than two characters after trimming.
        if (form == forms[to] || ofNow.contains(form) || form.trimmed().size() < 2)
            continue;
        for (const QString& text : shown) {
            if (!ofNow.contains(text) && showsForm(text, form))
                left << text;
        }
    }
    // One string can sit on several widgets or match several forms; it is reported once.
    left.removeDuplicates();
    return left;
}

// How many shown texts are texts of the language: the walk must see the console at all.
qsizetype textsIn(AppLocale locale)
{
    const int at = enumIndex(locale);
    QSet<QString> forms;
    for (const Forms& text : std::as_const(heardTexts())) {
        // Only forms that differ from the next language in the cycle count as evidence. For
        // English, at index 2, (2 + 1) % 3 is 0, so an English form equal to the Russian one, such
        // as a product-neutral abbreviation, is left out.
        if (text[at] != text[(at + 1) % 3])
            forms.insert(text[at]);
    }
    qsizetype count = 0;
    // Adds one for each shown string, repeats included, that equals a form exactly.
    for (const QString& shown : visibleTexts())
        count += forms.contains(shown);
    return count;
}

// One value for each data row. It decides how the console is brought to its screen, and for
// accountMenu also how the language is switched.
enum class Place
{
    signIn,
    newIncidents,
    inWork,
    sleep,
    journal,
    accountMenu,
};

const QString kInWorkId = QStringLiteral("inc-held");
const QString kNewId = QStringLiteral("inc-waiting");

// The console's window over the double, in English, on one of its screens.
struct Console : WholeConsole
{
    explicit Console(Place place)
    {
        // Both incidents are put into the service before start, so they are there before the
        // console asks for anything. They are copies of the same record under different ids: one
        // is already in work, the other waits in the queue.
        dev::DemoIncidents& incidents = service.service().incidents();
        QJsonObject held = *incidents.incident(QStringLiteral("inc-2"));
        held.insert(QStringLiteral("id"), kInWorkId);
        incidents.addInWorkIncident(held);
        QJsonObject waiting = *incidents.incident(QStringLiteral("inc-2"));
        waiting.insert(QStringLiteral("id"), kNewId);
        incidents.addIncident(waiting);
        // Without a login the console stays signed out, which is what the sign-in row needs.
        start({.login = place == Place::signIn ? std::nullopt : std::optional(kOperator),
               .windowShown = false});
    }

    void go(const QString& location) { scope->read(routerProvider).go(location); }

    // The shell's page now, not one that fades out.
    MonitoringScreen* monitoring() const
    {
        auto* shell = dynamic_cast<NavigationShell*>(app->currentPage());
        return shell ? dynamic_cast<MonitoringScreen*>(shell->page()) : nullptr;
    }
    // Null while the shell, the monitoring screen or the wanted page isn't there yet, so a QTRY
    // check can poll it during navigation.
    template <class T> T* page() const
    {
        MonitoringScreen* screen = monitoring();
        return screen ? dynamic_cast<T*>(screen->page()) : nullptr;
    }
    AccountMenu* accountMenu() const
    {
        // The window may hold more than one such menu, so the visible one is picked, and null is
        // returned while there is none.
        for (AccountMenu* menu : childrenOf<AccountMenu>(&window)) {
            if (menu->isVisible())
                return menu;
        }
        return nullptr;
    }

    static void clickRow(IncidentQueueTable* table, int row)
    {
        const QModelIndex cell = table->model()->index(row, IncidentQueueModel::objectColumn);
        table->scrollTo(cell);
        // A failed wait returns from this helper only, with the failure recorded; the caller
        // carries on to its next check.
        QTRY_VERIFY(table->visualRect(cell).isValid());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    }
};

} // namespace language_switch_test

using namespace language_switch_test;

// Needed for Place to serve as a data column; the macro has to stand outside the namespace.
Q_DECLARE_METATYPE(language_switch_test::Place)

// A change of language reaches every text on screen at once: on each screen, after a switch
// from English to Kazakh and on to Russian, no text of the language left is still shown, and
// what the operator had chosen is still chosen.
class LanguageSwitchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Set once for all rows, before the first console exists.
    void initTestCase() { setTextReadHook(&hear); }
    void cleanupTestCase() { setTextReadHook(nullptr); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void everyShownTextFollowsTheLanguage_data()
    {
        QTest::addColumn<Place>("place");
        QTest::newRow("sign-in") << Place::signIn;
        QTest::newRow("new incidents, one selected") << Place::newIncidents;
        QTest::newRow("in work, one selected") << Place::inWork;
        QTest::newRow("sleep mode") << Place::sleep;
        QTest::newRow("journal") << Place::journal;
        QTest::newRow("account menu") << Place::accountMenu;
    }

    void everyShownTextFollowsTheLanguage()
    {
        QFETCH(Place, place);
        Console c(place);
        // Does nothing unless a case replaces it. The replacements look their widgets up again,
        // because pointers taken before a switch may not outlive it. A check that fails inside one
        // leaves only the lambda, though the failure is still recorded.
        std::function<void()> checkKept = [] {};
        switch (place) {
        case Place::signIn: {
            QTRY_VERIFY(textsIn(AppLocale::en) > 3);
            // Typing halfway through the form survives the change of language.
            const QList<QLineEdit*> fields = c.app->shownPage()->findChildren<QLineEdit*>();
            QVERIFY(fields.size() >= 2);
            QTest::keyClicks(fields[0], QStringLiteral("duty@demo.kz"));
            QTest::keyClicks(fields[1], QStringLiteral("secret 1"));
            // Focus is part of what must survive, so the switch starts only after the field really
            // has it.
            fields[1]->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(fields[1]->hasFocus());
            checkKept = [&c] {
                const QList<QLineEdit*> now = c.app->shownPage()->findChildren<QLineEdit*>();
                QVERIFY(now.size() >= 2);
                QCOMPARE(now[0]->text(), QStringLiteral("duty@demo.kz"));
                QCOMPARE(now[1]->text(), QStringLiteral("secret 1"));
                QTRY_VERIFY(now[1]->hasFocus());
            };
            break;
        }
        case Place::newIncidents: {
            c.go(QStringLiteral("/monitoring?tab=incidents"));
            QTRY_VERIFY(c.page<IncidentQueueView>() &&
                        c.page<IncidentQueueView>()->model().rowOf(kNewId) >= 0);
            auto* queue = c.page<IncidentQueueView>();
            Console::clickRow(queue->table(), queue->model().rowOf(kNewId));
            QTRY_VERIFY(queue->incidentPanel());
            break;
        }
        case Place::inWork: {
            c.go(QStringLiteral("/monitoring?tab=active"));
            QTRY_VERIFY(c.page<InWorkIncidentsView>() &&
                        c.page<InWorkIncidentsView>()->model().rowOf(kInWorkId) >= 0);
            auto* inWork = c.page<InWorkIncidentsView>();
            Console::clickRow(inWork->table(), inWork->model().rowOf(kInWorkId));
            QTRY_VERIFY(inWork->incidentPanel());
            // Checks the incident's id and not just the panel, so a selection that jumped to
            // another row would fail.
            checkKept = [&c] {
                auto* now = c.page<InWorkIncidentsView>();
                QVERIFY(now);
                QTRY_VERIFY(now->incidentPanel() &&
                            now->incidentPanel()->incident().id == kInWorkId);
            };
            break;
        }
        case Place::sleep: {
            c.go(QStringLiteral("/monitoring?tab=sleep"));
            QTRY_VERIFY(c.page<SleepModeTabPage>() &&
                        !c.page<SleepModeTabPage>()->rows().isEmpty());
            c.page<SleepModeTabPage>()->rows().first()->press();
            QTRY_VERIFY(c.page<SleepModeTabPage>()->objectPanel()->isVisible());
            break;
        }
        case Place::journal:
            c.go(QStringLiteral("/journal"));
            // The check for English texts after the switch could already be met by the page being
            // left, so a fixed wait gives the journal time to appear.
            QTest::qWait(300);
            break;
        case Place::accountMenu:
            c.go(QStringLiteral("/monitoring?tab=incidents"));
            QTRY_VERIFY(c.accountMenu());
            c.accountMenu()->toggleMenu();
            QTRY_VERIFY(c.accountMenu()->panel());
            break;
        }
        // An empty list of leftovers means something only if the walk recognises the screen's
        // texts, so at least four must be known before the first switch.
        QTRY_VERIFY(textsIn(AppLocale::en) > 3);
        // A banner that is showing words itself anew, buttons and all.
        AppBanner shown;
        // Put up while English is current, so both switches below have to reword it.
        shown.id = QStringLiteral("walk-banner");
        shown.title = RealtimeTexts::serverError;
        shown.text = RealtimeTexts::serverErrorDetail;
        shown.variant = WsToastVariant::modal;
        shown.actions = {BannerAction{CommonTexts::close, [] {}}};
        c.scope->notifier(bannerProvider).show(shown);

        // Trails the loop by one step, giving the pairs English to Kazakh, then Kazakh to Russian.
        AppLocale old = AppLocale::en;
        for (AppLocale next : {AppLocale::kk, AppLocale::ru}) {
            if (place == Place::accountMenu) {
                // Chosen in the menu's own language row.
                LanguageMenuRow* row = c.accountMenu()->panel()->languageRow();
                QVERIFY(row);
                QTest::keyClick(row, Qt::Key_Space);
                QVERIFY(row->isSubmenuOpen());
                QTest::mouseClick(row->submenuEntry(next), Qt::LeftButton);
            } else {
                c.scope->notifier(localeProvider).setLocale(next);
            }
            // The widgets get up to three seconds to follow. The list is computed again for the
            // message, so a failure names the texts still left at that moment.
            QTRY_VERIFY2_WITH_TIMEOUT(textsLeftIn(old, next).isEmpty(),
                                      qPrintable(textsLeftIn(old, next).join(" | ")), 3000);
            // A screen that went blank would also have no old texts, so the new language must be
            // visible too.
            QVERIFY(textsIn(next) > 3);
            checkKept();
            if (place == Place::accountMenu) {
                QTRY_VERIFY(c.accountMenu());
                // The menu may have closed on the choice, and toggling an open one would close it,
                // so its state is asked first.
                if (!c.accountMenu()->isMenuOpen())
                    c.accountMenu()->toggleMenu();
                QTRY_VERIFY(c.accountMenu()->panel());
                QCOMPARE(c.accountMenu()->panel()->languageRow()->currentLanguageText(),
                         localeLabel(next));
                // While the menu was closed its texts were not visible and escaped the first
                // comparison, so it is repeated with the menu open.
                QVERIFY2(textsLeftIn(old, next).isEmpty(),
                         qPrintable(textsLeftIn(old, next).join(" | ")));
            }
            old = next;
        }
    }
};

ZT_WIDGET_TEST_MAIN(LanguageSwitchTest)
#include "LanguageSwitchTest.moc"
