/*
 * Holds the wording of the forwarding page from its heading down to the question asked before a
 * receiver is deleted. Every constant gives Russian, Kazakh and English, in that order, and is
 * fixed at compile time, so there is no state and no order of calls to keep. Callers choose a text
 * and fill its markers; some texts are filled first and then placed inside another, as with the
 * periodic test. Several messages come in pairs that tell similar situations apart, and the
 * wording of one is best changed with the other in view.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The forwarding page, its receiver tiles and the receiver settings dialog. "%1", "%2" and
// "%3" stand where the caller's values go: the word order differs between languages.
struct ForwardingPageTexts
{
    // --- The page -------------------------------------------------------------------------
    // %1 is the workstation id.
    static constexpr Text workstation{"Рабочее место: %1", "Жұмыс орны: %1", "Workstation: %1"};
    // ПЦН, ОБП and CMS are one term in the three languages. The intro uses it too, so a change
    // here belongs there as well.
    static constexpr Text title{"Подключение к ПЦН", "ОБП-ға қосылу", "CMS connection"};
    static constexpr Text reloadFromServer{"Перечитать настройки с сервера",
                                           "Баптауларды серверден қайта оқу",
                                           "Reload settings from the server"};
    // The name of the service, the same in every language.
    static constexpr Text cloudTab{"Zorvel Cloud", "Zorvel Cloud", "Zorvel Cloud"};
    // Neighbouring literals are joined by the compiler, and only a comma starts the next language.
    // A piece that loses its final space runs two words together; a lost comma merges two
    // languages and leaves the text one short.
    static constexpr Text intro{
        "Мониторинг через Zorvel Cloud — это передача событий ваших объектов в программное "
        "обеспечение сторонних пультов. Приёмники конвертируют события приборов в протокол, "
        "который поддерживает ПЦН получателя, и отдают их по TCP/IP или COM-порту.",
        "Zorvel Cloud арқылы мониторинг — бұл нысандарыңыздың оқиғаларын бөгде пульттердің "
        "бағдарламалық жасақтамасына беру. Қабылдағыштар аспап оқиғаларын алушы ОБП қолдайтын "
        "протоколға түрлендіріп, оларды TCP/IP немесе COM-порт арқылы жібереді.",
        "Monitoring via Zorvel Cloud forwards events from your objects to third-party monitoring "
        "software. Receivers convert device events into the protocol the receiving CMS supports "
        "and send them over TCP/IP or a COM port."};
    // While the server manages the workstation: what it decides, and what stays as this
    // machine has it (the server's form of a receiver does not carry those settings).
    static constexpr Text managedByServer{
        "Приёмники этого рабочего места и их настройки назначает сервер. Пинг канала и формат "
        "кадра Sur-Gard остаются такими, как заданы на этой машине.",
        "Осы жұмыс орнының қабылдағыштары мен олардың баптауларын сервер тағайындайды. Арна "
        "пингі мен Sur-Gard кадр пішімі осы машинада берілгендей қалады.",
        "The server assigns this workstation's receivers and their settings. The channel "
        "keepalive and the Sur-Gard frame format stay as they are set on this machine."};
    // %1 is the failure.
    static constexpr Text notSavedOnServer{"Настройки не сохранены на сервере: %1",
                                           "Баптаулар серверде сақталмады: %1",
                                           "Settings were not saved on the server: %1"};
    // Concerns an empty receiver list. When receivers exist but nothing goes out because no object
    // is marked, noObjectsTitle and noObjectsText are the fitting words.
    static constexpr Text noReceivers{"Приёмники не настроены. События остаются в Zorvel.",
                                      "Қабылдағыштар бапталмаған. Оқиғалар Zorvel ішінде қалады.",
                                      "No receivers configured. Events stay inside Zorvel."};
    static constexpr Text addReceiver{"Добавить приёмник", "Қабылдағыш қосу", "Add receiver"};
    // %1 is the number the new receiver gets.
    static constexpr Text newReceiverName{"Приёмник %1", "Қабылдағыш %1", "Receiver %1"};

    // --- A receiver's tile ------------------------------------------------------------------
    static constexpr Text receiverOff{"Приёмник выключен", "Қабылдағыш өшірулі", "Receiver is off"};
    static constexpr Text connected{"Соединение установлено", "Байланыс орнатылды", "Connected"};
    static constexpr Text notConnected{"Отсутствует соединение", "Байланыс жоқ", "Not connected"};
    // A stopped link is worded apart from a missing connection: the first is the state that
    // stopLink names and startLink ends, the second says only that there is no connection now.
    // receiverOff is a third case, about the receiver itself.
    static constexpr Text linkStopped{"Связка остановлена", "Байланыс тоқтатылды", "Link stopped"};
    // %1 is the protocol's label.
    static constexpr Text protocolLine{"Протокол %1", "%1 протоколы", "Protocol %1"};
    // Marks a single receiver that the server does not hold, while notSavedOnServer above reports
    // a failed save together with its cause.
    static constexpr Text localOnly{"Только на этой машине — на сервер не сохранён",
                                    "Тек осы машинада — серверге сақталмаған",
                                    "Only on this machine — not saved to the server"};
    static constexpr Text receiverSettings{"Настройки приёмника", "Қабылдағыш баптаулары",
                                           "Receiver settings"};

    // --- The settings dialog ----------------------------------------------------------------
    static constexpr Text name{"Название", "Атауы", "Name"};
    static constexpr Text protocol{"Протокол", "Протокол", "Protocol"};
    // The intro names the two ways, TCP/IP and a COM port. The address and port labels below
    // belong to the first, comPort to the second.
    static constexpr Text connectionType{"Тип подключения", "Қосылу түрі", "Connection type"};
    static constexpr Text primaryAddress{"Основной адрес", "Негізгі мекенжай", "Primary address"};
    // onBackup further down uses the same adjective in each language, so that the state line can
    // be matched to this field. Rename both together.
    static constexpr Text backupAddress{"Дополнительный адрес", "Қосымша мекенжай",
                                        "Backup address"};
    static constexpr Text address{"Адрес", "Мекенжай", "Address"};
    static constexpr Text port{"Порт", "Порт", "Port"};
    static constexpr Text notSet{"Не задано", "Берілмеген", "Not set"};
    static constexpr Text comPort{"COM-порт", "COM-порт", "COM port"};
    static constexpr Text receiverNumber{"Номер приёмника", "Қабылдағыш нөмірі", "Receiver number"};
    static constexpr Text lineNumber{"Номер линии", "Желі нөмірі", "Line number"};
    static constexpr Text objectNumberLength{"Длина номера объекта", "Нысан нөмірінің ұзындығы",
                                             "Object number length"};
    static constexpr Text waitForAck{"Ждать подтверждения", "Растауды күту",
                                     "Wait for acknowledgement"};
    static constexpr Text responseTimeout{"Время ожидания ответа", "Жауапты күту уақыты",
                                          "Response timeout"};
    // %1 is a number of seconds.
    static constexpr Text seconds{"%1 с", "%1 с", "%1 s"};
    // The value is either disabled or everySeconds with its count: 30 gives "every 30 s". A plain
    // duration such as the response timeout takes the seconds text instead, "30 s".
    static constexpr Text keepalive{"Пинг канала", "Арна пингі", "Channel keepalive"};
    // The Russian form is masculine to agree with «пинг» and «тест». Beside a noun of another
    // gender it would need a different ending.
    static constexpr Text disabled{"Выключен", "Өшірулі", "Disabled"};
    // %1 is a number of seconds.
    static constexpr Text everySeconds{"каждые %1 с", "әр %1 с сайын", "every %1 s"};
    // The value is built in two steps: a count goes into everyDays, everyHours or everyMinutes,
    // and the result becomes "%1" of periodicTestValue. Six hours and object 1234 give "every 6
    // hours, object 1234, code " and then the event code. The name is the same as
    // ChannelSessionTexts::periodicTest in all three languages, so the setting and the channel's
    // own wording match.
    static constexpr Text periodicTest{"Периодический тест канала", "Арнаны мерзімді тексеру",
                                       "Periodic channel test"};
    // %1 how often, %2 the test's object number, %3 its event code.
    static constexpr Text periodicTestValue{"%1, объект %2, код %3", "%1, нысан %2, код %3",
                                            "%1, object %2, code %3"};
    // How often the periodic test goes; %1 is the count, the plural word for every count.
    static constexpr Text everyDays{"раз в %1 сут.", "%1 тәулікте бір рет", "every %1 days"};
    // The Russian unit is an abbreviation and does not change with the count: «раз в 1 ч», «раз в
    // 5 ч». Spelled out, it would need a form for 1, another for 2 and a third for 5, which a
    // single text cannot hold.
    static constexpr Text everyHours{"раз в %1 ч", "%1 сағатта бір рет", "every %1 hours"};
    static constexpr Text everyMinutes{"раз в %1 мин", "%1 минутта бір рет", "every %1 minutes"};

    static constexpr Text whatWeSend{"Что передаём", "Не береміз", "What we send"};
    // The Russian is in the genitive plural, as a label before a count, so it fits whatever number
    // follows; ownObjectNumbers is built the same way.
    static constexpr Text objectsToSend{"Объектов к передаче", "Берілетін нысандар",
                                        "Objects to send"};
    static constexpr Text ownObjectNumbers{"Своих номеров объектов", "Өз нысан нөмірлері",
                                           "Own object numbers"};
    // With no numbers set events still go out, but under our own numbers. That is a different case
    // from noObjectsTitle, where nothing is sent, so the two warnings cannot stand in for each
    // other.
    static constexpr Text noNumbersTitle{"Номера объектов у получателя не заданы",
                                         "Алушыдағы нысан нөмірлері берілмеген",
                                         "Receiver-side object numbers are not set"};
    static constexpr Text noNumbersText{
        "События уйдут под нашими номерами, и получатель их не узнает. Номер задаётся там же, в "
        "карточке объекта.",
        "Оқиғалар біздің нөмірлерімізбен кетеді де, алушы оларды танымайды. Нөмір сол жерде, "
        "нысан картасында беріледі.",
        "Events will be sent under our own numbers and the receiver will not recognise them. The "
        "number is set in the same object card."};
    static constexpr Text noObjectsTitle{"Ни один объект не отмечен к передаче",
                                         "Беруге бірде-бір нысан белгіленбеген",
                                         "No object is marked for sending"};
    // Names the tab by its caption in each language, so the quoted word has to follow if that tab
    // is renamed or the setting moves. noNumbersText also sends the user to the object card.
    static constexpr Text noObjectsText{
        "События не уходят. Отметьте объекты в карточке объекта, вкладка «Услуги».",
        "Оқиғалар кетпейді. Нысан картасының «Қызметтер» қойындысында нысандарды белгілеңіз.",
        "Events are not sent. Mark objects on the «Services» tab of the object card."};

    static constexpr Text state{"Состояние", "Күйі", "State"};
    static constexpr Text channel{"Канал", "Арна", "Channel"};
    static constexpr Text onBackup{"Работаем на дополнительном",
                                   "Қосымша мекенжаймен жұмыс істеудеміз",
                                   "Running on the backup address"};
    static constexpr Text delivered{"Доставлено", "Жеткізілді", "Delivered"};
    static constexpr Text pending{"Ждёт отправки", "Жіберуді күтуде", "Pending"};
    static constexpr Text lastSend{"Последняя отправка", "Соңғы жіберу", "Last send"};
    // Kept apart from lastSend: a link with no events to pass on can have an old last send and a
    // recent keepalive.
    static constexpr Text lastKeepalive{"Последний пинг", "Соңғы пинг", "Last keepalive"};
    static constexpr Text unexpectedBytes{"Байтов вне ожидания", "Күтпеген байттар",
                                          "Unexpected bytes"};
    // Above the reason a receiver's link did not start or last failed.
    static constexpr Text lastError{"Причина", "Себебі", "Reason"};

    static constexpr Text commissioning{"Пусконаладка", "Іске қосу-баптау", "Commissioning"};
    static constexpr Text startLink{"Запустить связку", "Байланысты іске қосу", "Start the link"};
    static constexpr Text stopLink{"Остановить связку", "Байланысты тоқтату", "Stop the link"};
    static constexpr Text testNow{"Проверить канал сейчас", "Арнаны қазір тексеру",
                                  "Test the channel now"};
    // Why "Test the channel now" cannot be pressed: the link test is what it sends at once.
    static constexpr Text testIsOff{
        "Периодический тест канала выключен — включите его в настройках приёмника",
        "Арнаны мерзімді тексеру өшірулі — оны қабылдағыш баптауларында қосыңыз",
        "The periodic channel test is off — switch it on in the receiver's settings"};
    // A trial event, not the periodic test that testNow sends at once, so testIsOff gives no
    // reason against it. Its failure has a text of its own, testEventNotSent.
    static constexpr Text sendTestEvent{"Отправить пробное событие", "Сынақ оқиғасын жіберу",
                                        "Send a test event"};
    // %1 is the failure.
    static constexpr Text testEventNotSent{"Пробное событие не отправлено: %1",
                                           "Сынақ оқиғасы жіберілмеді: %1",
                                           "The test event was not sent: %1"};
    // The same words begin EventCodeRuleTexts::rulesDialogTitle in all three languages; change
    // them together, so that the caption and the dialog's title still agree.
    static constexpr Text codeRules{"Правила для кодов событий", "Оқиға кодтарының ережелері",
                                    "Event code rules"};
    // %1 is the receiver's id.
    static constexpr Text receiverId{"ID приёмника: %1", "Қабылдағыш ID: %1", "Receiver ID: %1"};

    // --- Deleting a receiver ----------------------------------------------------------------
    // %1 is the receiver's name.
    static constexpr Text deleteQuestion{"Удалить «%1»?", "«%1» жою керек пе?", "Delete «%1»?"};
    // For an empty queue, hence no marker. With unsent events deleteWithQueue takes its place and
    // puts their number first: 3 gives "There are 3 unsent events in the queue". Both say that the
    // queue and the code table go too, so a change in what deletion removes touches both.
    static constexpr Text deleteNothingQueued{
        "Удалятся настройки приёмника, его очередь и таблица кодов.",
        "Қабылдағыш баптаулары, оның кезегі мен кодтар кестесі жойылады.",
        "The receiver settings, its queue and its code table will be deleted."};
    // %1 is the number of unsent events.
    static constexpr Text deleteWithQueue{
        "В очереди %1 неотправленных событий. Вместе с приёмником удалятся его очередь и "
        "таблица кодов.",
        "Кезекте %1 жіберілмеген оқиға бар. Қабылдағышпен бірге оның кезегі мен кодтар кестесі "
        "жойылады.",
        "There are %1 unsent events in the queue. Its queue and code table will be deleted "
        "together with the receiver."};
};

} // namespace zt
