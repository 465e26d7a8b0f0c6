// The object card's Contact persons tab on the double's pharmacy device: a contact selected, its
// editor with three phones, the add dialog over the tab and a record of careless input, in
// Russian, Kazakh and English, at 1280×800 and in the smallest window the console allows. Each shot
// is checked to fit. With SHOTS naming a folder, each is also written there as
// contacts-<what>-<size>-<lang>.png:
//   SHOTS=docs/screenshots build/tests/areas/objects/tests_areas_objects_widgets
//       ContactsShotsTest
#include "app/UiChoicesNotifier.h"
#include "areas/objects/ObjectCardTabChoice.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectsListNotifier.h"
#include "areas/objects/widgets/card/ObjectCardView.h"
#include "areas/objects/widgets/contacts/ContactCard.h"
#include "areas/objects/widgets/contacts/ContactEditor.h"
#include "areas/objects/widgets/contacts/ObjectContactsPanel.h"
#include "kit/components/DialogActionButton.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

#include <memory>

using namespace zt;
using namespace zt::testing;

class ContactsShotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_session = std::make_unique<SignedIn>();
        // The list is loaded once, before the rows run: theTab() reads the provider's items as
        // they stand and does not ask for a load itself.
        QVERIFY(await(m_session->scope->notifier(objectsListProvider).loadObjectsList()));
    }
    void cleanupTestCase() { m_session.reset(); }

    void theTab_data()
    {
        addShotRowsNamed({"selection", "editor", "add-dialog", "careless-input"});
    }
    void theTab()
    {
        QFETCH(QString, what);
        QFETCH(int, locale);
        QFETCH(QString, lang);
        QFETCH(QString, variant);
        QFETCH(QSize, size);
        QWidget window;
        paintAsPage(window);
        // Set before the card is built, so that its widgets are created under the row's language.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        std::optional<MonitoredObject> object;
        for (const MonitoredObject& item : m_session->scope->read(objectsListProvider).items) {
            if (item.id == QLatin1String("n-20"))
                object = item;
        }
        QVERIFY(object);
        // The tab is chosen by its place among the visible tabs, not by its kind, so the index has
        // to be looked up; -1 stands for a device without this tab.
        const QList<ObjectCardTab> tabs = visibleTabs(object->type, false);
        int position = -1;
        for (int i = 0; i < tabs.size(); ++i) {
            if (tabs.at(i).kind == ObjectTabKind::contacts)
                position = i;
        }
        QVERIFY(position >= 0);
        // Chosen before the card is created, so that it opens on this tab; the cast of
        // card->content() below gives null if it shows another one.
        chooseObjectCardTab(m_session->scope->notifier(uiChoicesProvider), object->id, position);
        if (what == QLatin1String("careless-input")) {
            // Markup, a right-to-left name, a hundred phones and a very long address: plain
            // text, cut to its lines.
            QJsonArray phones;
            // The number is padded to four digits, so 7 gives "+7 701 000 0007" and the hundred
            // phones all differ.
            for (int i = 0; i < 100; ++i)
                phones.append(QStringLiteral("+7 701 000 %1").arg(i, 4, 10, QLatin1Char('0')));
            const QJsonObject careless{
                {"id", "odd"},
                {"firstName", "<b>Марат</b> <img src=x>"},
                {"lastName", QString::fromUtf8("عبد الله الخوارزمي ").repeated(12)},
                {"phones", phones},
                {"email", QString(10000, u'm') + "@objects.test"}};
            const QJsonObject usual{{"id", "c-7"},
                                    {"firstName", "Асель"},
                                    {"lastName", "Нурланова"},
                                    {"phones", QJsonArray{"+7 701 555 10 07"}}};
            // Queued before the card exists, because the panel starts loading without being asked.
            // The careless record comes first, since the panel selects the first contact and shows
            // its card.
            m_session->service.server().enqueue(
                "GET", "/api/v1/noda/n-20/contacts",
                dev::CannedReply::envelope(QJsonArray{careless, usual}));
        }
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new ObjectCardView(
            *m_session->scope, *object, [] {}, &window);
        column->addWidget(card);
        window.resize(size);
        window.show();
        QApplication::processEvents();
        auto* panel = dynamic_cast<ObjectContactsPanel*>(card->content());
        QVERIFY(panel);
        QVERIFY(awaitUntil([&] { return !panel->isLoading(); }));
        QWidget* checked = nullptr;
        if (what == QLatin1String("editor")) {
            // The double's first contact has one phone, so the two fields added here make three.
            panel->card()->editButton()->press();
            ContactEditor* editor = panel->editor();
            QVERIFY(editor);
            editor->addPhoneField(QStringLiteral("+7 701 555 10 70"));
            editor->addPhoneField(QStringLiteral("+7 727 300 10 07"));
            checked = editor->saveButton();
            // The form scrolls in a small window: what matters is that "Save" can be reached.
            QTest::qWait(50);
            // A scroll area holds its content inside a viewport, so the way up from the editor
            // takes two steps: the viewport, then the area. A widget put in between would make the
            // cast null.
            auto* scroll = qobject_cast<QScrollArea*>(editor->parentWidget()->parentWidget());
            QVERIFY(scroll);
            scroll->ensureWidgetVisible(checked);
        } else if (what == QLatin1String("add-dialog")) {
            panel->addContact();
            QWidget* dialog = nullptr;
            QVERIFY(awaitUntil([&] {
                dialog = window.findChild<QWidget*>(QStringLiteral("addContactDialog"));
                return dialog != nullptr;
            }));
            checked = dialog->findChild<QWidget*>(QStringLiteral("addContactClose"));
        } else {
            checked = panel->card()->deleteButton();
            // One row for the name, a hundred for the phones and one for the email make 102.
            if (what == QLatin1String("careless-input"))
                QCOMPARE(panel->card()->rows().size(), 102);
        }
        QTest::qWait(100);
        // Put back before the checks, since a failed QVERIFY or QCOMPARE returns at once and would
        // leave the row's language to whatever runs next.
        setCurrentTexts(AppTextsRu);
        // A layout does not let a top-level window shrink below the minimum its content needs, so
        // a larger size here means that something asks for too much room.
        QCOMPARE(window.size(), size);
        QVERIFY(fitsIn(*panel, window));
        QVERIFY(checked);
        QVERIFY(fitsIn(*checked, window));
        QVERIFY(
            saveShot(window, QStringLiteral("contacts-") + what + u'-' + variant + u'-' + lang));
    }

private:
    std::unique_ptr<SignedIn> m_session;
};

ZT_TEST_MAIN(ContactsShotsTest)

#include "ContactsShotsTest.moc"
