/*
 * Walks an owner through three sections of the company page: incident rules with alert sounds, the
 * engineers' switches, and the hubs list. Each test builds a MonitoringRoadConsole, waits for the
 * company screen, and enters a section with visit(), which returns that section's page. Steps are
 * taken by keys and presses, then checked twice: in what the page shows, and in what the service
 * double received or stored. To tell the requests of one step from earlier ones, a test notes the
 * length of the request log before the step and reads only what follows.
 */
#include "app/router/RouterProviders.h"
#include "areas/company/hubs/CompanyHubsNotifier.h"
#include "areas/company/installers/InstallerSettingsNotifier.h"
#include "areas/company/policies/EventPolicyNotifier.h"
#include "areas/company/widgets/CompanyScreen.h"
#include "areas/company/widgets/CompanySectionNav.h"
#include "areas/company/widgets/hubs/CompanyHubsPage.h"
#include "areas/company/widgets/hubs/MaintenanceFilterDialog.h"
#include "areas/company/widgets/installers/InstallerSettingsPage.h"
#include "areas/company/widgets/policies/EventPolicyEditor.h"
#include "areas/company/widgets/policies/IncidentRulesCard.h"
#include "areas/company/widgets/policies/RestoreDefaultsQuestion.h"
#include "areas/company/widgets/teams/ResponseTeamsPagerBar.h"
#include "areas/monitoring/MonitoringKeys.h"
#include "areas/monitoring/MonitoringPrefsNotifier.h"
#include "areas/monitoring/widgets/AlarmSoundsDialog.h"
#include "areas/monitoring/widgets/CustomSoundsPanel.h"
#include "areas/monitoring/widgets/SoundOptionRow.h"
#include "areas/monitoring/widgets/company/CompanyMonitoringPage.h"
#include "console/live/WholeConsole.h"
#include "console/widgets/NavigationShell.h"
#include "devserver/DemoInstallerSettings.h"
#include "kit/components/CustomSoundsSection.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/PrimaryActionButton.h"
#include "kit/components/SearchField.h"
#include "kit/components/SettingsNavRow.h"
#include "kit/components/SettingsPanel.h"
#include "kit/components/SettingsSwitchRow.h"
#include "kit/components/TextLinkButton.h"
#include "kit/components/Toast.h"
#include "kit/components/ToggleSwitch.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/TestMain.h"
#include "support/WidgetChildren.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace company_monitoring_road_test {

// The owner's console on the double, in English, on the company page.
struct MonitoringRoadConsole : WholeConsole
{
    // Only asks for the company page; it comes up later, so each test first waits until screen()
    // is not null.
    MonitoringRoadConsole() : WholeConsole({.login = kDispatcher})
    {
        scope->read(routerProvider).go(QStringLiteral("/company"));
    }

    // Looked up on each call, because navigation replaces pages; null while another page is
    // current.
    CompanyScreen* screen() const
    {
        auto* shell = dynamic_cast<NavigationShell*>(app->currentPage());
        return shell ? dynamic_cast<CompanyScreen*>(shell->page()) : nullptr;
    }
    // Chooses the section from the keyboard, as the owner would, and gives its page.
    template <class Page> Page* visit(CompanySection section)
    {
        // Null before the company screen is up, and also when the section's page is of another
        // type, so a test's QVERIFY fails instead of the code crashing.
        if (!screen())
            return nullptr;
        // The screen is looked up again after the key, since handling it may change what is shown.
        QTest::keyClick(screen()->navigation()->entry(section), Qt::Key_Space);
        return screen() ? dynamic_cast<Page*>(screen()->sectionPage()) : nullptr;
    }
    // The one shown dialog of the kind, none when there is none or several.
    template <class T> T* shown() const
    {
        // Two visible dialogs of one kind give null, so a dialog that failed to close makes the
        // next lookup fail instead of handing out the wrong one.
        T* found = nullptr;
        for (T* candidate : childrenOf<T>(&window)) {
            if (!candidate->isVisible())
                continue;
            if (found)
                return nullptr;
            found = candidate;
        }
        return found;
    }
    QStringList toasts()
    {
        QStringList out;
        for (ToastEntry* toast : ToastEntry::toastsOn(&window))
            out << toast->card()->text();
        return out;
    }
    // The requests received from the mark on, as "METHOD path?query".
    QStringList sentSince(qsizetype mark, const QString& below)
    {
        // The mark is an index into the server's log of received requests, and the path filter is
        // a prefix: "event-policies" also matches "event-policies/batch".
        QStringList out;
        const QList<dev::ReceivedRequest>& all = service.server().received();
        for (qsizetype i = mark; i < all.size(); ++i) {
            const dev::ReceivedRequest& request = all.at(i);
            if (!request.path.startsWith(QStringLiteral("/api/v1/") + below))
                continue;
            // "/api/v1/" is 8 characters long, so mid(8) turns "/api/v1/event-policies/batch" into
            // "event-policies/batch".
            QString line = QString::fromLatin1(request.method) + u' ' + request.path.mid(8);
            if (!request.query.isEmpty())
                line += u'?' + request.query.toString(QUrl::FullyDecoded);
            out << line;
        }
        return out;
    }
    // To be taken before the step whose requests sentSince() is to list.
    qsizetype mark() { return service.server().received().size(); }
};

// Null when no group row has the title; titles are compared as shown, so they depend on the
// console's language.
SettingsNavRow* rowTitled(IncidentRulesCard& card, const QString& title)
{
    for (SettingsNavRow* row : card.groupRows()) {
        if (row->title()->text() == title)
            return row;
    }
    return nullptr;
}

// A missing row gives a text such as "no row Faults", which then appears in the failed comparison.
QString subtitleOf(IncidentRulesCard& card, const QString& title)
{
    SettingsNavRow* row = rowTitled(card, title);
    return row ? row->subtitle()->text() : QStringLiteral("no row %1").arg(title);
}

// value(0) gives an empty string for a row without cells, where at(0) would be out of range.
QStringList firstCells(const QList<QStringList>& rows)
{
    QStringList out;
    for (const QStringList& row : rows)
        out << row.value(0);
    return out;
}

// Both ends are included and numbers are padded to three digits: hubIds(170, 179) gives ten ids,
// "ch-170" to "ch-179", and 1 would give "ch-001".
QStringList hubIds(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("ch-%1").arg(i, 3, 10, QLatin1Char('0'));
    return out;
}

} // namespace company_monitoring_road_test

using namespace company_monitoring_road_test;

class CompanyMonitoringRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The owner edits the faults' incident rules, restores the defaults and picks a built-in
    // alert sound, then an own file.
    void anOwnerSetsTheRulesAndTheSound()
    {
        MonitoringRoadConsole c;
        QTRY_VERIFY(c.screen());
        auto* page = c.visit<CompanyMonitoringPage>(CompanySection::monitoring);
        QVERIFY(page);
        IncidentRulesCard& card = *page->rulesCard();
        // The groups appear once the rules are loaded; the rows cannot be read before that.
        QTRY_COMPARE(card.showing(), IncidentRulesCard::Showing::groups);
        // The faults: the hub's system fault (incident without alarm), the sensor's fault
        // (neither) and the camera's lost signal (incident without alarm).
        QCOMPARE(subtitleOf(card, "Faults"), QStringLiteral("Incidents: 2 of 3"));
        QVERIFY(card.restoreLink());

        QTest::keyClick(rowTitled(card, "Faults"), Qt::Key_Return);
        EventPolicyEditor* editor = c.shown<EventPolicyEditor>();
        QVERIFY(editor);
        QCOMPARE(editor->titleText(), QStringLiteral("Faults"));
        // Before editing, only the faults that create an incident are listed, two of the three;
        // editing lists all three so that any can be ticked.
        QCOMPARE(editor->shownKeys(), (QStringList{"HUB|E300", "VIDEO|V200"}));
        editor->editLink()->press();
        QVERIFY(editor->editing());
        QCOMPARE(editor->shownKeys(), (QStringList{"NODA|E380", "HUB|E300", "VIDEO|V200"}));
        // Saving waits for a changed tick, even though the hub's fault, ticked but without an
        // alarm, would already be sent as a change.
        QVERIFY(!editor->saveButton()->isActive());
        editor->setTicked("VIDEO|V200", false);
        QVERIFY(editor->saveButton()->isActive());
        // Marked before the press, so the loads made when the page opened are not counted.
        const qsizetype beforeSave = c.mark();
        editor->saveButton()->press();
        QTRY_VERIFY(!editor->editing());
        // One batch of the changed items alone, in catalogue order: the system fault gets its
        // alarm too, the sensor's fault already matches and is left out, and nothing is read
        // again.
        QCOMPARE(c.sentSince(beforeSave, "event-policies"),
                 QStringList{"PUT event-policies/batch"});
        // Exactly one batch has been sent so far, so first() is this one.
        const QJsonArray batch =
            c.service.requestsTo("event-policies/batch").first().json().toArray();
        // A tick sets both flags together. E300 is ticked and had an incident only, so it goes as
        // true, true; V200 was just unticked and goes as false, false; E380 is unticked and had
        // neither, so it is absent. The array comparison also checks the order.
        QCOMPARE(batch, (QJsonArray{QJsonObject{{"sourceKind", "HUB"},
                                                {"eventCode", "E300"},
                                                {"createAlarm", true},
                                                {"createIncident", true}},
                                    QJsonObject{{"sourceKind", "VIDEO"},
                                                {"eventCode", "V200"},
                                                {"createAlarm", false},
                                                {"createIncident", false}}}));
        // The editor is back on the faults with incidents; segment 0 holds those without, which
        // now include the camera's.
        QCOMPARE(editor->shownKeys(), QStringList{"HUB|E300"});
        editor->setSegment(0);
        QCOMPARE(editor->shownKeys(), (QStringList{"NODA|E380", "VIDEO|V200"}));
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!c.shown<EventPolicyEditor>());
        // Down from 2 to 1: the camera's lost signal no longer creates an incident, and the card
        // follows the save without a new read.
        QCOMPARE(subtitleOf(card, "Faults"), QStringLiteral("Incidents: 1 of 3"));

        // Restore the defaults: after the question, each kind is reset in the order listed,
        // then the catalogue is read afresh.
        const qsizetype beforeReset = c.mark();
        card.restoreLink()->press();
        RestoreDefaultsQuestion* question = c.shown<RestoreDefaultsQuestion>();
        QVERIFY(question);
        question->restoreButton()->press();
        // The editor's toast of the save may still be shown beside it.
        QTRY_VERIFY2(c.toasts().contains("Event settings restored to defaults."),
                     qPrintable(c.toasts().join(" | ")));
        // The requests of the fresh read belong to the expected list below, so the groups must be
        // back before the log is compared.
        QTRY_COMPARE(card.showing(), IncidentRulesCard::Showing::groups);
        // The sources are asked for twice, once to learn which kinds to reset and once in the
        // fresh read: 1 + 4 + 1 + 4 makes ten requests.
        QCOMPARE(
            c.sentSince(beforeReset, "event-policies"),
            (QStringList{"GET event-policies/sources", "DELETE event-policies?sourceKind=HUB",
                         "DELETE event-policies?sourceKind=NODA",
                         "DELETE event-policies?sourceKind=VIDEO",
                         "DELETE event-policies?sourceKind=PANEL", "GET event-policies/sources",
                         "GET event-policies/catalog?sourceKind=HUB",
                         "GET event-policies/catalog?sourceKind=NODA",
                         "GET event-policies/catalog?sourceKind=VIDEO",
                         "GET event-policies/catalog?sourceKind=PANEL"}));
        // The camera's incident is back, which shows that the card took the reread rules and not
        // its earlier state.
        QCOMPARE(subtitleOf(card, "Faults"), QStringLiteral("Incidents: 2 of 3"));

        // A built-in sound.
        auto& store = *c.service.preferences();
        QCOMPARE(page->alertSoundRow()->subtitle()->text(), QStringLiteral("Sound 1"));
        QTest::keyClick(page->alertSoundRow(), Qt::Key_Space);
        AlarmSoundsDialog* chooser = c.shown<AlarmSoundsDialog>();
        QVERIFY(chooser);
        QCOMPARE(chooser->panel()->title(), QStringLiteral("Alert sound"));
        // Rows count from zero, so index 6 is "Sound 7", stored as "sound_7". The choice is
        // applied by the primary button.
        chooser->systemRows().at(6)->press();
        chooser->panel()->primaryButton()->press();
        QTRY_COMPARE(page->alertSoundRow()->subtitle()->text(), QStringLiteral("Sound 7"));
        QCOMPARE(store.getString(prefkeys::sound), std::optional<QString>("sound_7"));

        // An own file, added through the custom sounds and then chosen.
        QTemporaryDir dir;
        // The space in the folder's name makes the path differ from its encoded URL form, so the
        // comparisons below also check that it is turned back into a plain path.
        QVERIFY(QDir(dir.path()).mkpath("night shift"));
        const QString path = QDir::cleanPath(dir.filePath("night shift/bell.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("RIFF") == 4);
        file.close();
        c.desktop.sound->files << path;
        // The answer is laid out before the button asks for a file; the count of calls below shows
        // that it asked just once.
        c.desktop.files->answers = {QUrl::fromLocalFile(path)};
        QTest::keyClick(page->customSoundsRow(), Qt::Key_Space);
        CustomSoundsPanel* own = c.shown<CustomSoundsPanel>();
        QVERIFY(own);
        // This section is there because no own sound has been added yet; its button starts the
        // first addition.
        QVERIFY(own->emptySection());
        own->emptySection()->addButton()->press();
        QTRY_COMPARE(c.scope->read(monitoringPrefsProvider).customSounds, QStringList{path});
        // The provider's state and the stored preference are checked apart, since the list must
        // also outlast the running console.
        QCOMPARE(store.getStringList(prefkeys::customSounds), std::optional(QStringList{path}));
        QCOMPARE(c.desktop.files->calls.size(), 1);
        QTest::keyClick(own, Qt::Key_Escape);
        QTRY_VERIFY(!c.shown<CustomSoundsPanel>());

        QTest::keyClick(page->alertSoundRow(), Qt::Key_Space);
        // Fetched anew: the earlier pointer belongs to the dialog of the first choice, and shown()
        // gives the new one only if that one is no longer visible.
        chooser = c.shown<AlarmSoundsDialog>();
        QVERIFY(chooser);
        QCOMPARE(chooser->customRows().size(), 1);
        chooser->customRows().first()->press();
        chooser->panel()->primaryButton()->press();
        // The row shows the file name alone, while the preference keeps the full path needed to
        // find the file.
        QTRY_COMPARE(page->alertSoundRow()->subtitle()->text(), QStringLiteral("bell.wav"));
        QCOMPARE(store.getString(prefkeys::sound), std::optional(path));
        QTRY_VERIFY(!c.shown<AlarmSoundsDialog>());
    }

    // Both engineers' switches are written one key each; a refused write snaps back with the
    // toast, and the page opened again shows what the company holds.
    void anOwnerSwitchesTheEngineersSettings()
    {
        MonitoringRoadConsole c;
        QTRY_VERIFY(c.screen());
        auto* page = c.visit<InstallerSettingsPage>(CompanySection::installers);
        QVERIFY(page);
        QTRY_COMPARE(page->showing(), InstallerSettingsPage::Showing::switches);
        // The double's own settings, read directly to see what the company holds apart from what
        // the page shows.
        auto& demo = c.service.service().area<dev::DemoInstallerSettings>();
        // The demo company narrows its engineers' reach and lets them search by device.
        QVERIFY(!page->allObjectsRow()->toggle()->isChecked());
        QVERIFY(page->searchRow()->toggle()->isChecked());

        const qsizetype before = c.mark();
        // The switch turns at once, ahead of the answer, and the other switch is disabled while
        // the write is under way, so two writes cannot overlap.
        QTest::keyClick(page->allObjectsRow()->toggle(), Qt::Key_Space);
        QVERIFY(page->allObjectsRow()->toggle()->isChecked());
        QVERIFY(!page->searchRow()->toggle()->isEnabled());
        // The second key has to wait for this: a disabled switch would ignore it.
        QTRY_VERIFY(page->searchRow()->toggle()->isEnabled());
        QTest::keyClick(page->searchRow()->toggle(), Qt::Key_Space);
        // The first switch being enabled again marks the end of the second write, so the double
        // can be read right after.
        QTRY_VERIFY(page->allObjectsRow()->toggle()->isEnabled());
        QVERIFY(!page->searchRow()->toggle()->isChecked());
        QVERIFY(demo.allObjectsAccess("c-100"));
        QVERIFY(!demo.searchByDeviceId("c-100"));
        // Two writes and no reads: the page does not ask for the settings again after a save.
        QCOMPARE(c.sentSince(before, "company/installer-settings"),
                 (QStringList{"PUT company/installer-settings", "PUT company/installer-settings"}));
        const QList<dev::ReceivedRequest> writes =
            c.service.requestsTo("company/installer-settings");
        // Counted from the end, so earlier requests to the same path do not shift the positions.
        // Each body carries only the key that was switched.
        QCOMPARE(writes.at(writes.size() - 2).json(),
                 QJsonValue(QJsonObject{{"allObjectsAccess", true}}));
        QCOMPARE(writes.last().json(), QJsonValue(QJsonObject{{"searchByDeviceId", false}}));
        QVERIFY(c.toasts().isEmpty());

        // Refused once: the switch goes back and the toast says so; the rights text stays in
        // the log.
        c.service.server().enqueue(
            "PUT", "/api/v1/company/installer-settings",
            CannedReply::envelope(QJsonValue::Undefined, 403, "Access denied", 403));
        QTest::keyClick(page->allObjectsRow()->toggle(), Qt::Key_Space);
        // Read before the test waits, so the switch still shows the wanted value; the refusal
        // arrives only once the event loop runs.
        QVERIFY(!page->allObjectsRow()->toggle()->isChecked());
        // Once it is enabled again the refusal has been handled, so the restored position needs no
        // wait of its own.
        QTRY_VERIFY(page->allObjectsRow()->toggle()->isEnabled());
        QVERIFY(page->allObjectsRow()->toggle()->isChecked());
        QTRY_COMPARE(c.toasts(), QStringList{"Could not save the setting"});
        // The refused request did carry false, as the next check shows, but the company still
        // holds true.
        QVERIFY(demo.allObjectsAccess("c-100"));
        QCOMPARE(c.service.requestsTo("company/installer-settings").last().json(),
                 QJsonValue(QJsonObject{{"allObjectsAccess", false}}));

        // Another section and back: no new read, the held state.
        const qsizetype reads = c.mark();
        // Which page comes up does not matter here, so any widget is accepted.
        QVERIFY(c.visit<QWidget>(CompanySection::hubs));
        // The page is taken anew, because leaving the section may have destroyed the earlier one.
        page = c.visit<InstallerSettingsPage>(CompanySection::installers);
        QVERIFY(page);
        // No wait here: the switches must be up at once from the held state, without a loading
        // phase.
        QCOMPARE(page->showing(), InstallerSettingsPage::Showing::switches);
        QVERIFY(page->allObjectsRow()->toggle()->isChecked());
        QVERIFY(!page->searchRow()->toggle()->isChecked());
        QVERIFY(c.sentSince(reads, "company/installer-settings").isEmpty());
    }

    // The owner searches the hubs by id as typed, filters them by maintenance and pages
    // through them.
    void anOwnerBrowsesTheHubs()
    {
        MonitoringRoadConsole c;
        QTRY_VERIFY(c.screen());
        auto* page = c.visit<CompanyHubsPage>(CompanySection::hubs);
        QVERIFY(page);
        // Waits for rows in place of whatever the body shows while the first page loads.
        QTRY_COMPARE(page->bodyKind(), QStringLiteral("rows"));
        QTRY_VERIFY(page->refreshButton()->isPressable());
        // 50 hubs, then the 24 devices; four pages.
        QCOMPARE(page->rowTexts().size(), 74);
        QCOMPARE(page->rowTexts().first(),
                 (QStringList{"ch-001", "Алатау-1", "H-1001", "Active", "Not provided"}));
        QCOMPARE(page->rowTexts().at(4).value(4), QStringLiteral("Serviced"));
        QCOMPARE(page->rowTexts().at(6).value(3), QStringLiteral("Not provided"));
        QCOMPARE(page->rowTexts().at(50).value(0), QStringLiteral("cd-001"));
        // 180 hubs at 50 a page make four pages, the last with 30. The pager shows at most three
        // numbers between its arrows, so 4 is not offered yet.
        QCOMPARE(page->pager()->labels(), (QStringList{"←", "1", "2", "3", "→"}));

        // Each typed character asks at once from the first page; the rows are those of the
        // text in the field.
        qsizetype before = c.service.requestsTo("company/hubs").size();
        QTest::keyClicks(page->search()->field(), "ch-17");
        // "ch-17" is matched as typed: "ch-017" does not contain it, which leaves the ten ids from
        // 170 to 179.
        QTRY_COMPARE(firstCells(page->rowTexts()), hubIds(170, 179));
        // The log is read only after loading is over, so that all five requests are in it.
        QTRY_VERIFY(!c.scope->read(companyHubsProvider).loading);
        QList<dev::ReceivedRequest> asked = c.service.requestsTo("company/hubs").mid(before);
        QStringList searched;
        for (const dev::ReceivedRequest& request : asked) {
            const QJsonObject body = request.json().toObject();
            // Pages count from zero in the request, so 0 is the button "1"; a null
            // isUnderMaintenance means no filter.
            QCOMPARE(body.value("page"), QJsonValue(0));
            QCOMPARE(body.value("size"), QJsonValue(50));
            QCOMPARE(body.value("isUnderMaintenance"), QJsonValue(QJsonValue::Null));
            searched << body.value("search").toString();
        }
        QCOMPARE(searched, (QStringList{"c", "ch", "ch-", "ch-1", "ch-17"}));
        // Ten rows fit on one page, so the pager is hidden.
        QVERIFY(!page->pager()->isVisibleTo(page));

        // Cleared, then only the serviced units: one page, every row serviced.
        page->search()->field()->clear();
        QTRY_COMPARE(page->rowTexts().size(), 74);
        // Taken after the full list is back, so the request caused by clearing the field is not
        // counted.
        before = c.service.requestsTo("company/hubs").size();
        page->filtersButton()->press();
        MaintenanceFilterDialog* filter = c.shown<MaintenanceFilterDialog>();
        QVERIFY(filter);
        // Button 1 keeps the serviced units, button 0 further down shows all again.
        filter->button(1)->press();
        QTRY_COMPARE(page->rowTexts().size(), 36 + 4);
        for (const QStringList& row : page->rowTexts())
            QCOMPARE(row.value(4), QStringLiteral("Serviced"));
        // One choice in the filter costs exactly one request.
        QCOMPARE(c.service.requestsTo("company/hubs").size(), before + 1);
        QCOMPARE(c.service.requestsTo("company/hubs")
                     .last()
                     .json()
                     .toObject()
                     .value("isUnderMaintenance"),
                 QJsonValue(true));
        QVERIFY(!page->pager()->isVisibleTo(page));

        // All again, then pages by number and by arrow.
        page->filtersButton()->press();
        filter = c.shown<MaintenanceFilterDialog>();
        QVERIFY(filter);
        filter->button(0)->press();
        QTRY_COMPARE(page->rowTexts().size(), 74);
        QTRY_VERIFY(page->pager()->isVisibleTo(page));
        // The arrow is button 0, so button 3 is the number "3". It asks for page 2 counted from
        // zero, whose first hub is 2 * 50 + 1 = 101.
        page->pager()->buttons().at(3)->press();
        QTRY_COMPARE(page->rowTexts().value(0).value(0), QStringLiteral("ch-101"));
        // Hubs alone: the 24 devices that followed the first page's hubs are not repeated here.
        QCOMPARE(page->rowTexts().size(), 50);
        // The numbers move so that the current page stands in the middle: 2, 3, 4 around page 3.
        QCOMPARE(page->pager()->labels(), (QStringList{"←", "2", "3", "4", "→"}));
        page->pager()->buttons().last()->press();
        QTRY_COMPARE(firstCells(page->rowTexts()), hubIds(151, 180));
        // On the last page the numbers stay, since there is no page 5 to move towards, and only
        // the back arrow can be pressed.
        QCOMPARE(page->pager()->labels(), (QStringList{"←", "2", "3", "4", "→"}));
        QVERIFY(!page->pager()->buttons().last()->isPressable());
        QVERIFY(page->pager()->buttons().first()->isPressable());
        QStringList pages;
        for (const dev::ReceivedRequest& request : c.service.requestsTo("company/hubs").mid(before))
            pages << QString::number(request.json().toObject().value("page").toInt());
        // The mark dates from before the filter was set, so its requests are in the list too; only
        // the last two belong to the number and the arrow.
        QCOMPARE(pages.mid(pages.size() - 2), (QStringList{"2", "3"}));
        // Back from the fourth page to the third, which starts with ch-101 again.
        page->pager()->buttons().first()->press();
        QTRY_COMPARE(page->rowTexts().value(0).value(0), QStringLiteral("ch-101"));
    }
};

// The moc output has to follow the class, which is defined here and not in a header.
ZT_WIDGET_TEST_MAIN(CompanyMonitoringRoadTest)
#include "CompanyMonitoringRoadTest.moc"
