/*
 * Holds the wording of the built-in guide as compile-time constants, with no logic of its own. An
 * entry is one Text built from three strings in a fixed order, Russian, Kazakh, English, and the
 * position in the braces is all that ties a string to its language. The entries form sections: a
 * title, then numbered paragraphs meant to be read in that order. The struct keeps no list or
 * count of them, so code that shows the guide has to name the constants it wants. Being static
 * constexpr, they need no instance, and the header can be included from several sources.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The built-in guide to the devices of the maker's line, section by section.
struct UserGuideTexts
{
    // Section titles follow the same language order as the paragraphs: swapping two strings still
    // compiles, but shows a reader the wrong language.
    static constexpr Text startTitle{"Начало работы", "Жұмысты бастау", "Getting started"};
    // Adjacent literals join into one string and only a comma starts the next language. Here five
    // literals make three strings: two for Russian, two for Kazakh, one for English. Without the
    // comma after the Russian text, the Kazakh would be glued to it and the English would move
    // into the second place.
    static constexpr Text start1{
        "Отсканируйте QR-код прибора или введите его номер, чтобы привязать прибор к своей "
        "учётной записи.",
        "Аспапты есептік жазбаңызға байланыстыру үшін оның QR-кодын сканерлеңіз немесе нөмірін "
        "енгізіңіз.",
        "Scan the device QR code or enter its number to link the device to your account."};
    // Where a sentence is split over two literals, the space at the end of the first one keeps the
    // words apart, as in "connection and " before "arming status."; joining adds nothing by
    // itself.
    static constexpr Text start2{
        "После привязки прибор появится в списке приборов с текущим состоянием связи и охраны.",
        "Байланыстырылғаннан кейін аспап тізімде байланыс пен күзеттің ағымдағы күйімен пайда "
        "болады.",
        "Once linked, the device appears in the device list with its current connection and "
        "arming status."};
    static constexpr Text start3{"Задайте название и адрес объекта в настройках прибора.",
                                 "Аспап баптауларында нысанның атауы мен мекенжайын беріңіз.",
                                 "Set the site name and address in the device settings."};

    static constexpr Text armingTitle{"Постановка и снятие с охраны",
                                      "Күзетке қою және күзеттен алу", "Arming and disarming"};
    // The button name is quoted inside the sentence, in guillemets for Russian and Kazakh and in
    // curly quotes for English. Neither kind ends the literal, so no escaping is needed, unlike
    // with a plain double quote. A renamed button has to be renamed here by hand, in three
    // languages.
    static constexpr Text arming1{"«Поставить» берёт под охрану весь объект.",
                                  "«Күзетке қою» бүкіл нысанды күзетке алады.",
                                  "“Arm” puts the whole site under protection."};
    static constexpr Text arming2{"«Снять» снимает объект с охраны.",
                                  "«Күзеттен алу» нысанды күзеттен алады.",
                                  "“Disarm” takes the site off protection."};
    // Introduces the term "Night mode" together with its meaning, perimeter only. groups2 uses the
    // term again without explaining it, so the two have to keep the same words.
    static constexpr Text arming3{
        "«Ночной режим» — частичная охрана (только периметр): можно оставаться внутри.",
        "«Түнгі режим» — ішінара күзет (тек периметр): ішінде қалуға болады.",
        "“Night mode” is partial protection (perimeter only) — you can stay inside."};
    // This section has four paragraphs while its neighbours have three, so code that walks the
    // guide can't assume a fixed number per title.
    static constexpr Text arming4{
        "Снятие с охраны личным кодом записывается в историю вместе с именем пользователя.",
        "Жеке кодпен күзеттен алу тарихқа пайдаланушының атымен бірге жазылады.",
        "Disarming with a personal code is recorded in the history together with the user's "
        "name."};

    static constexpr Text groupsTitle{"Группы (разделы)", "Топтар (бөлімдер)",
                                      "Groups (partitions)"};
    static constexpr Text groups1{
        "Если у прибора несколько групп, экран управления переходит в многогрупповой режим.",
        "Аспаптың бірнеше тобы болса, басқару экраны көптопты режимге ауысады.",
        "If the device has several groups, the control screen switches to multi-group mode."};
    // Names the same three actions as arming1 to arming3, in the same order, but for one group
    // where those speak of the whole site.
    static constexpr Text groups2{
        "Выберите нужную группу, затем действие (поставить / снять / ночной режим).",
        "Қажетті топты, содан кейін әрекетті таңдаңыз (қою / алу / түнгі режим).",
        "Select the group you need, then the action (arm / disarm / night mode)."};
    static constexpr Text groups3{
        "Каждая группа может принадлежать своему арендатору (мультиарендность).",
        "Әр топ өз жалға алушысына тиесілі бола алады (көпжалгерлік).",
        "Each group can belong to its own tenant (multi-tenancy)."};

    static constexpr Text zonesTitle{"Зоны и их типы", "Аймақтар және олардың түрлері",
                                     "Zones and zone types"};
    static constexpr Text zones1{
        "Зона — это шлейф с датчиком (движения, открытия, дыма, тревожная кнопка и т. д.).",
        "Аймақ — датчигі бар шлейф (қозғалыс, ашылу, түтін, дабыл түймесі және т. б.).",
        "A zone is a loop with a detector (motion, opening, smoke, panic button, etc.)."};
    // Lists four kinds of reaction: instant, entry-delayed, 24-hour and bypassable. Only the last
    // needs more words, and zones3 gives them, so the two paragraphs belong together.
    static constexpr Text zones2{
        "Тип зоны определяет реакцию: мгновенная, с задержкой на вход, круглосуточная "
        "(пожар/паника) или с возможностью обхода.",
        "Аймақ түрі әрекетті анықтайды: лезде, кіруге кідіріспен, тәулік бойы (өрт/дабыл) немесе "
        "айналып өтуге болатын.",
        "The zone type defines the reaction: instant, entry-delayed, 24-hour (fire/panic), or "
        "bypassable."};
    // Explains the bypass that zones2 only mentions. The word "temporarily" carries the rule: the
    // zone is left out of protection for a time, not removed from the device.
    static constexpr Text zones3{
        "Обход зоны временно исключает её из охраны — например, когда датчик неисправен.",
        "Аймақты айналып өту оны уақытша күзеттен шығарады — мысалы, датчик ақаулы болғанда.",
        "Bypassing a zone temporarily excludes it from protection — for example, when a detector "
        "is faulty."};

    static constexpr Text alarmsTitle{"Тревога и реагирование", "Дабыл және ден қою",
                                      "Alarms and response"};
    static constexpr Text alarms1{
        "При тревоге прибор мгновенно оповещает пульт охраны и приложение.",
        "Дабыл кезінде аспап күзет пультіне және қосымшаға лезде хабарлайды.",
        "On an alarm the device instantly notifies the monitoring station and the app."};
    // Sends the reader to the History, which history1 describes further down; the section's name
    // has to stay the same in both places.
    static constexpr Text alarms2{"В истории видно, какая зона сработала и когда.",
                                  "Тарихта қай аймақтың қашан іске қосылғаны көрінеді.",
                                  "The History shows which zone was triggered and when."};
    static constexpr Text alarms3{
        "Оператор проверяет тревогу и при необходимости высылает группу быстрого реагирования.",
        "Оператор дабылды тексереді және қажет болса жедел ден қою тобын жібереді.",
        "The operator verifies the alarm and, if needed, dispatches a rapid response team."};

    static constexpr Text panicTitle{"Тревожная кнопка", "Дабыл түймесі", "Panic button"};
    // Gives the way to the button as a path, with an arrow between the steps. The arrow, like the
    // Cyrillic text, lies outside ASCII, so an editor has to keep the file's encoding or the
    // strings come out garbled.
    static constexpr Text panic1{"Экран прибора → кнопка «Тревога».",
                                 "Аспап экраны → «Дабыл» түймесі.",
                                 "Device screen → the “Alarm” button."};
    // The hold time is written out in the sentences and not taken from a constant. Changing it
    // from 3 to 5 seconds, for example, means editing three strings here, besides whatever does
    // the counting.
    static constexpr Text panic2{
        "Удерживайте кнопку 3 секунды — сигнал уйдёт на пульт охраны с GPS-координатами вашего "
        "телефона.",
        "Түймені 3 секунд ұстап тұрыңыз — сигнал телефоныңыздың GPS-координаттарымен күзет "
        "пультіне жіберіледі.",
        "Hold the button for 3 seconds — the signal is sent to the monitoring station with your "
        "phone's GPS coordinates."};
    // Completes panic2, whose 3 seconds are the countdown meant here: letting go after 2 seconds
    // cancels the alarm, while one sent after the full 3 can't be taken back. Both halves matter
    // to the reader, so a shortened translation has to keep both sentences.
    static constexpr Text panic3{
        "Если отпустить раньше конца отсчёта, отправка отменяется. Уже отправленную тревогу "
        "отменить нельзя.",
        "Кері санақ аяқталмай тұрып жіберсеңіз, жіберу тоқтатылады. Жіберілген дабылды болдырмау "
        "мүмкін емес.",
        "Releasing before the countdown ends cancels sending. An alarm that has already been sent "
        "cannot be cancelled."};

    static constexpr Text historyTitle{"История событий", "Оқиғалар тарихы", "Event history"};
    // Names four kinds of events: arming and disarming, alarms, faults, and power. history2 then
    // offers the filter by type as the way through them.
    static constexpr Text history1{
        "В разделе «История» видны все события прибора: постановки/снятия, тревоги, "
        "неисправности и питание.",
        "«Тарих» бөлімінде аспаптың барлық оқиғалары көрінеді: қою/алу, дабылдар, ақаулар және "
        "қуат.",
        "The History section shows all device events: arming/disarming, alarms, faults and "
        "power."};
    static constexpr Text history2{"Фильтр по типу события помогает быстро найти нужное.",
                                   "Оқиға түрі бойынша сүзгі қажеттіні тез табуға көмектеседі.",
                                   "The event type filter helps you find what you need quickly."};
    static constexpr Text history3{
        "У событий с координатами есть значок карты — нажмите на событие, чтобы открыть его на "
        "карте.",
        "Координаттары бар оқиғаларда карта белгісі бар — оны картада ашу үшін оқиғаны басыңыз.",
        "Events with coordinates show a map icon — tap the event to open it on the map."};

    static constexpr Text powerTitle{"Питание и сервисные уведомления",
                                     "Қуат және сервистік хабарландырулар",
                                     "Power and service notifications"};
    // The yellow socket here and the green one in power2 are a pair, lost and restored mains. The
    // colour is the only difference the text gives between the two signs, so a change to either
    // icon's colour concerns both paragraphs.
    static constexpr Text power1{
        "Жёлтая розетка в уведомлениях означает, что пропало сетевое питание (прибор работает "
        "от аккумулятора).",
        "Хабарландырулардағы сары розетка желілік қуаттың жоғалғанын білдіреді (аспап "
        "аккумулятордан жұмыс істейді).",
        "A yellow socket in notifications means mains power was lost (the device runs on "
        "battery)."};
    static constexpr Text power2{"Зелёная розетка означает, что сетевое питание восстановлено.",
                                 "Жасыл розетка желілік қуаттың қалпына келгенін білдіреді.",
                                 "A green socket means mains power was restored."};
    // Follows from power1: a device without mains lives on its battery, and this paragraph adds
    // what happens when that lasts too long.
    static constexpr Text power3{
        "Следите за зарядом аккумулятора: при долгом отсутствии сети прибор может разрядиться.",
        "Аккумулятор зарядын қадағалаңыз: желі ұзақ болмаса, аспаптың заряды таусылуы мүмкін.",
        "Watch the battery level: after a long mains outage the device can run flat."};

    static constexpr Text firmwareTitle{"Обновление прошивки (OTA)",
                                        "Микробағдарламаны жаңарту (OTA)", "Firmware update (OTA)"};
    // Quotes the notification's own wording in each language, so that the reader recognises it
    // when it arrives; a reworded notification needs the same change here.
    static constexpr Text firmware1{
        "Когда выходит новая прошивка, приходит уведомление «Доступна новая прошивка».",
        "Жаңа микробағдарлама шыққанда «Жаңа микробағдарлама қолжетімді» хабарламасы келеді.",
        "When new firmware is released you get a “New firmware available” push."};
    static constexpr Text firmware2{
        "Откройте прибор и подтвердите обновление — оно установится удалённо.",
        "Аспапты ашып, жаңартуды растаңыз — ол қашықтан орнатылады.",
        "Open the device and confirm the update — it is installed remotely."};
    // Limits what firmware2 promises: either condition is enough, disarmed or in a fault state. By
    // this text an armed device without a fault is not offered the update, and the "or" must
    // survive translation.
    static constexpr Text firmware3{
        "Обновление доступно, когда прибор снят с охраны или в состоянии неисправности.",
        "Жаңарту аспап күзеттен алынғанда немесе ақау күйінде болғанда қолжетімді.",
        "Updating is available when the device is disarmed or in a fault state."};
};

} // namespace zt
