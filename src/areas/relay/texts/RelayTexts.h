#pragma once

#include "l10n/Text.h"

namespace zt {

// Event forwarding: receivers, frame formats, code catalogue, custom codes, diagnostics.
// "%1" and "%2" stand where the caller's values go: the word order differs between languages.
struct RelayTexts
{
    // Why translation refused an event for one receiver; the diagnostics feed shows it.
    static constexpr Text refusalCodeNotForwarded{"Код %1 не передаётся по таблице CID",
                                                  "%1 коды CID кестесі бойынша берілмейді",
                                                  "Code %1 is not forwarded per the CID table"};
    static constexpr Text refusalNoEventCode{"Бэкенд не прислал код события",
                                             "Бэкенд оқиға кодын жібермеді",
                                             "The backend did not send an event code"};
    static constexpr Text refusalObjectNotRegistered{"Объект не зарегистрирован для передачи",
                                                     "Нысан беруге тіркелмеген",
                                                     "The object is not registered for forwarding"};
    static constexpr Text refusalNoObjectRegistered{
        "Ни один объект не зарегистрирован для передачи", "Беруге бірде-бір нысан тіркелмеген",
        "No object is registered for forwarding"};
    static constexpr Text refusalNoAccountNumber{"У объекта нет числового номера",
                                                 "Нысанның сандық нөмірі жоқ",
                                                 "The object has no numeric number"};

    // The description and feed title of an event an operator sends by hand to try a receiver.
    static constexpr Text manualTestEvent{"Пробное событие", "Сынақ оқиғасы", "Test event"};

    // The event-code catalogue could not be fetched or stored; the stored one stays.
    static constexpr Text codeCatalogueUnavailable{
        "Справочник кодов недоступен — проверьте связь с сервером",
        "Кодтар анықтамалығы қолжетімсіз — сервермен байланысты тексеріңіз",
        "The code catalogue is unavailable — check the server connection"};

    // The receiver editor's checks, first failing one shown.
    static constexpr Text receiverNameMissing{
        "Укажите название приёмника", "Қабылдағыш атауын көрсетіңіз", "Enter the receiver name"};
    static constexpr Text comPortMissing{"Укажите COM-порт", "COM-портты көрсетіңіз",
                                         "Enter the COM port"};
    // The port field's hint: on this system a port is named by its device path.
    static constexpr Text comPortHint{"Например, /dev/ttyUSB0 или /dev/ttyS0",
                                      "Мысалы, /dev/ttyUSB0 немесе /dev/ttyS0",
                                      "For example, /dev/ttyUSB0 or /dev/ttyS0"};
    static constexpr Text baudRateNotPositive{"Скорость должна быть больше нуля",
                                              "Жылдамдық нөлден үлкен болуы керек",
                                              "The baud rate must be greater than zero"};
    static constexpr Text receiverHostMissing{"Укажите адрес приёмника",
                                              "Қабылдағыш мекенжайын көрсетіңіз",
                                              "Enter the receiver address"};
    static constexpr Text portOutOfRange{"Порт — число от 1 до 65535",
                                         "Порт — 1-ден 65535-ке дейінгі сан",
                                         "The port must be a number from 1 to 65535"};
    static constexpr Text backupPortMissing{"У дополнительного адреса не задан порт",
                                            "Қосымша мекенжайдың порты берілмеген",
                                            "No port is set for the backup address"};
    // A URL, a path, a port or blanks typed into an address: no connection could reach it.
    static constexpr Text hostNotAName{
        "Адрес приёмника — IP-адрес или имя узла, без «http://», пути и порта",
        "Қабылдағыш мекенжайы — IP-мекенжай немесе түйін атауы, «http://», жол мен портсыз",
        "The receiver address is an IP address or a host name, without «http://», a path or a "
        "port"};
    static constexpr Text backupHostNotAName{
        "Дополнительный адрес — IP-адрес или имя узла, без «http://», пути и порта",
        "Қосымша мекенжай — IP-мекенжай немесе түйін атауы, «http://», жол мен портсыз",
        "The backup address is an IP address or a host name, without «http://», a path or a "
        "port"};
    // %1 the field's label, %2 the character's U+ code.
    static constexpr Text textHasControlCharacter{
        "Поле «%1» содержит управляющий символ %2 — удалите его",
        "«%1» өрісінде %2 басқару таңбасы бар — оны алып тастаңыз",
        "The «%1» field contains the control character %2 — remove it"};
    // %1 the field's label, %2 the longest length.
    static constexpr Text textTooLong{"Поле «%1» длиннее %2 символов",
                                      "«%1» өрісі %2 таңбадан ұзын",
                                      "The «%1» field is longer than %2 characters"};
    static constexpr Text testEventCodeOutOfRange{"Код теста — число от 0 до 999",
                                                  "Тест коды — 0-ден 999-ға дейінгі сан",
                                                  "The test code must be a number from 0 to 999"};
    // %1 is the character, or its U+ code when it cannot be shown.
    static constexpr Text receiverNumberNotFramable{
        "Номер приёмника содержит «%1» — этот символ нельзя передать в кадре; используйте цифры",
        "Қабылдағыш нөмірінде «%1» бар — бұл таңбаны кадрда жіберуге болмайды; цифрларды "
        "пайдаланыңыз",
        "The receiver number contains «%1», which cannot be sent in a frame; use digits"};
    static constexpr Text lineNumberNotFramable{
        "Номер линии содержит «%1» — этот символ нельзя передать в кадре; используйте цифры",
        "Желі нөмірінде «%1» бар — бұл таңбаны кадрда жіберуге болмайды; цифрларды пайдаланыңыз",
        "The line number contains «%1», which cannot be sent in a frame; use digits"};
    static constexpr Text testObjectNumberNotFramable{
        "Номер объекта в тесте содержит «%1» — этот символ нельзя передать в кадре; используйте "
        "цифры",
        "Тесттегі нысан нөмірінде «%1» бар — бұл таңбаны кадрда жіберуге болмайды; цифрларды "
        "пайдаланыңыз",
        "The object number in the test contains «%1», which cannot be sent in a frame; use "
        "digits"};
    static constexpr Text objectNumberLengthTooLong{
        "Длина номера объекта %1 слишком велика для кадра",
        "Нысан нөмірінің %1 ұзындығы кадр үшін тым үлкен",
        "An object number length of %1 is too long for a frame"};
    // What a SIA DC-09 receiver accepts in the number fields.
    static constexpr Text siaReceiverNumberInvalid{
        "Номер приёмника для SIA DC-09 — пусто или от 1 до 6 шестнадцатеричных цифр (0–9, A–F)",
        "SIA DC-09 үшін қабылдағыш нөмірі — бос немесе 1-ден 6-ға дейін он алтылық цифр (0–9, "
        "A–F)",
        "For SIA DC-09 the receiver number is empty or 1 to 6 hexadecimal digits (0–9, A–F)"};
    static constexpr Text siaLineNumberInvalid{
        "Номер линии для SIA DC-09 — пусто или от 1 до 6 шестнадцатеричных цифр (0–9, A–F)",
        "SIA DC-09 үшін желі нөмірі — бос немесе 1-ден 6-ға дейін он алтылық цифр (0–9, A–F)",
        "For SIA DC-09 the line number is empty or 1 to 6 hexadecimal digits (0–9, A–F)"};
    // %1 is the length entered.
    static constexpr Text siaObjectNumberLengthTooLong{
        "Для SIA DC-09 длина номера объекта — не больше 16, а задано %1",
        "SIA DC-09 үшін нысан нөмірінің ұзындығы 16-дан аспауы керек, ал берілгені %1",
        "For SIA DC-09 the object number length is at most 16, not %1"};
    // %1 is the number of hexadecimal digits in it.
    static constexpr Text siaTestObjectNumberTooLong{
        "Номер объекта в тесте для SIA DC-09 — не больше 16 шестнадцатеричных цифр, а в нём %1",
        "SIA DC-09 үшін тесттегі нысан нөмірі 16 он алтылық цифрдан аспауы керек, ал онда %1",
        "For SIA DC-09 the object number in the test has at most 16 hexadecimal digits, not %1"};
    // %1 is the interval entered, in whole seconds.
    static constexpr Text keepaliveIntervalOutOfRange{
        "Интервал пинга канала — от 15 до 300 с, а задано %1",
        "Арна пингінің аралығы 15-тен 300 с-қа дейін болуы керек, ал берілгені %1",
        "The keepalive interval is 15 to 300 s, not %1"};
    // %1 the edited receiver's address, %2 the receiver that holds the channel.
    static constexpr Text channelHeld{
        "Канал %1 уже занят приёмником «%2». Две связки в один адрес пишут вперемешку, и "
        "получатель видит кадры из байтов обеих.",
        "%1 арнасын «%2» қабылдағышы алып қойған. Бір мекенжайға екі байланыс араласып жазады, "
        "алушы екеуінің байттарынан құралған кадрларды көреді.",
        "Channel %1 is already held by receiver \"%2\". Two links writing to one address "
        "interleave, and the receiver sees frames made of bytes from both."};
    // The spool of a receiver cannot be created, listed or written; %1 is the file error.
    static constexpr Text queueUnavailable{"Очередь недоступна: %1", "Кезек қолжетімсіз: %1",
                                           "The queue is unavailable: %1"};
    // %1 the number of queued events: the receiver has not taken them for a long while.
    static constexpr Text queueGrew{
        "Очередь событий выросла до %1 — сторонний пульт недоступен?",
        "Оқиғалар кезегі %1 дейін өсті — бөгде пульт қолжетімсіз бе?",
        "The event queue grew to %1 — is the third-party console unavailable?"};
};

} // namespace zt
