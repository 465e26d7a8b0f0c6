/*
 * Fixed wording for the state of a device's two link channels, Ethernet and GSM, and for changing
 * the modem's network type. Each entry holds Russian, Kazakh and English text in that order. The
 * wording works on three levels: which channel is active, the status of each channel's row, and
 * notes explaining whether that status is normal. Some entries are fragments, with a space or a %1
 * marker where the caller adds a value. Choosing the entry that matches the device's diagnostics
 * is left to the caller.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// What the network section of a device's settings says about its link channels. "No data" is
// the common one.
struct DeviceNetworkTexts
{
    static constexpr Text activeChannel{"Активный канал", "Белсенді арна", "Active channel"};
    static constexpr Text linkChannels{"Каналы связи", "Байланыс арналары", "Link channels"};
    // The active channel's title when neither channel carries traffic.
    static constexpr Text noLinkTitle{"Нет связи", "Байланыс жоқ", "No link"};
    // Claims two facts at once, no LAN link and a modem that is off the network, so it is true
    // only when both hold. A cable that is linked but has no connection is a different case,
    // worded by linkNotConnected.
    static constexpr Text noLinkExplanation{
        "Ни один канал не передаёт трафик: нет линка LAN и модем не в сети.",
        "Ешбір арна трафик тасымалдамайды: LAN линкі жоқ және модем желіде емес.",
        "Neither channel carries traffic: no LAN link and the modem is not on the network."};
    static constexpr Text switching{"Переключение каналов…", "Арналар ауысуда…",
                                    "Switching channels…"};
    // Gives a limit of 2 minutes, so this describes a passing state, unlike noLinkTitle. If the
    // time the device needs for the changeover changes, the number has to be changed in all three
    // languages.
    static constexpr Text switchingExplanation{
        "Прибор поднимает резервный канал — это занимает до 2 минут. В это время он не в сети.",
        "Аспап резервтік арнаны көтеруде — бұл 2 минутқа дейін созылады. Осы уақытта ол желіде "
        "емес.",
        "The device is bringing up the backup channel — this takes up to 2 minutes. It is "
        "offline during that window."};
    // Repeated three times because a Text takes one string per language, even where the term is
    // not translated. It can then be used like any other entry.
    static constexpr Text ethernet{"Ethernet (LAN)", "Ethernet (LAN)", "Ethernet (LAN)"};
    static constexpr Text gsm{"GSM", "GSM", "GSM"};
    // The capitals are in the strings themselves, here and in backupBadge, so the look of the
    // badge does not depend on the code that draws it.
    static constexpr Text activeBadge{"АКТИВЕН", "БЕЛСЕНДІ", "ACTIVE"};
    static constexpr Text backupBadge{"РЕЗЕРВ", "РЕЗЕРВ", "BACKUP"};
    // The LAN row's status without a link, unlike the active channel's "No link".
    static constexpr Text lanNoLink{"Нет линка", "Линк жоқ", "No link"};
    static constexpr Text connected{"Соединение установлено", "Қосылым орнатылды", "Connected"};
    // Separates two layers: the cable has a link, but no connection runs over it. lanNoLink means
    // the lower layer is already missing, and connected means both are in place.
    static constexpr Text linkNotConnected{"Линк есть, соединения нет", "Линк бар, қосылым жоқ",
                                           "Link up, not connected"};
    // The mode in brackets gives the reason for the modem being off, which ecoNote explains as
    // normal. modemOff gives no reason, so using it here would make an intended state look like a
    // fault.
    static constexpr Text offEco{"Выключен (эко)", "Өшірулі (эко)", "Off (eco)"};
    static constexpr Text noSim{"Нет SIM-карты (модуль выключен)", "SIM-карта жоқ (модуль өшірулі)",
                                "No SIM card (modem off)"};
    // Differs from noSim in that a card is present but has not joined the network. Both add that
    // the modem is off, which sets them apart from noNetwork, where the power state is not
    // mentioned.
    static constexpr Text simNotRegistered{"SIM не в сети (модуль выключен)",
                                           "SIM желіде емес (модуль өшірулі)",
                                           "SIM not on the network (modem off)"};
    static constexpr Text modemOff{"Модем выключен", "Модем өшірулі", "Modem off"};
    static constexpr Text noNetwork{"Нет сети", "Желі жоқ", "No network"};
    static constexpr Text connecting{"Подключается…", "Қосылуда…", "Connecting…"};
    static constexpr Text modemPowered{"Модем запитан", "Модем қоректенуде", "Modem powered"};
    static constexpr Text off{"Выкл", "Өшірулі", "Off"};
    static constexpr Text ipPrefix{"IP ", "IP ", "IP "};
    // The leading space separates the unit from the number in front of it: "-71" followed by this
    // gives "-71 dBm". ipPrefix is the mirror case, with its space at the end.
    static constexpr Text dbmSuffix{" dBm", " dBm", " dBm"};
    // Applies only to a modem that has power but no registration. A modem switched off by eco mode
    // is also unregistered, yet that is the normal case of ecoNote and should not be reported as a
    // backup that is not ready.
    static constexpr Text backupNotReady{
        "Резерв не готов: модем запитан, но не зарегистрирован в сети.",
        "Резерв дайын емес: модем қоректенуде, бірақ желіде тіркелмеген.",
        "Backup not ready: the modem is powered but not registered on the network."};
    static constexpr Text ecoNote{
        "В эко-режиме модем выключается, пока работает LAN, — это нормально, не неисправность.",
        "Эко режимінде LAN жұмыс істеп тұрғанда модем өшіріледі — бұл қалыпты, ақаулық емес.",
        "In eco mode the modem is powered down while LAN is up — this is normal, not a fault."};
    // Unlike eco mode, this shutdown lasts until a reboot, so the user should not expect the modem
    // to return when LAN fails. The text also says that LAN carries the traffic, so it would be
    // wrong without a working LAN.
    static constexpr Text selfPoweredDownNote{
        "Прибор сам выключил модем и не включит его до перезагрузки. Трафик идёт по LAN — это не "
        "неисправность.",
        "Аспап модемді өзі өшірді және қайта жүктелгенге дейін қоспайды. Трафик LAN арқылы "
        "жүреді — бұл ақаулық емес.",
        "The device powered the modem down itself and will not bring it back until a reboot. "
        "LAN carries the traffic — this is not a fault."};
    static constexpr Text connectedViaEthernet{"Подключён по Ethernet", "Ethernet арқылы қосылған",
                                               "Connected via Ethernet"};
    // The interval tells the user that an empty section can fill by itself within about a minute,
    // so missing data is not yet a failure.
    static constexpr Text noSignalData{
        "Данных о сигнале пока нет. Прибор присылает диагностику примерно раз в минуту.",
        "Сигнал туралы деректер әзірге жоқ. Аспап диагностиканы шамамен минутына бір рет "
        "жібереді.",
        "No signal data yet. The device reports diagnostics about once a minute."};
    static constexpr Text networkType{"Тип сети", "Желі түрі", "Network type"};
    static constexpr Text networkRegistration{"Регистрация в сети", "Желіде тіркелу",
                                              "Network registration"};
    static constexpr Text registered{"Зарегистрирован", "Тіркелген", "Registered"};
    static constexpr Text notRegistered{"Не зарегистрирован", "Тіркелмеген", "Not registered"};
    static constexpr Text operatorPlmn{"Оператор (PLMN)", "Оператор (PLMN)", "Operator (PLMN)"};
    // CSQ is the modem's signal index and not a value in dBm, so the caption names the scale.
    // signalLevel below leaves the scale out and suits a value that brings its own unit.
    static constexpr Text signalLevelCsq{"Уровень сигнала (CSQ)", "Сигнал деңгейі (CSQ)",
                                         "Signal level (CSQ)"};
    static constexpr Text signalLevel{"Уровень сигнала", "Сигнал деңгейі", "Signal level"};
    // Warns about the short loss of connection in advance, because the modem has to register again
    // after a mode change.
    static constexpr Text modeHint{
        "При слабом сигнале попробуйте 2G — он стабильнее. При переключении связь ненадолго "
        "пропадает, пока модем перерегистрируется; это нормально.",
        "Сигнал әлсіз болса, 2G қолданып көріңіз — ол тұрақтырақ. Ауыстырғанда модем қайта "
        "тіркелгенше байланыс қысқа уақытқа үзіледі; бұл қалыпты.",
        "On a weak signal try 2G — it is more stable. Switching briefly drops the connection "
        "while the modem re-registers; that is normal."};
    // A dash stands in when there is no mode to show, which keeps the place from being blank and
    // needs no translation.
    static constexpr Text noShownMode{"—", "—", "—"};
    // A label that can fill modeChanged: in English, %1 replaced by it gives "Network type changed
    // to AUTO".
    static constexpr Text autoLabel{"АВТО", "АВТО", "AUTO"};
    // The mode change's confirmation, the mode's label in place of %1: the Kazakh sentence
    // puts it in the middle.
    static constexpr Text modeChanged{"Тип сети изменён на %1", "Желі түрі %1 режиміне ауыстырылды",
                                      "Network type changed to %1"};
    static constexpr Text invalidMode{"Недопустимый режим сети", "Жарамсыз желі режимі",
                                      "Invalid network mode"};
    // The same wording as DeviceSmsTexts::deviceAuthorization, but a separate constant, so an edit
    // here does not reach the SMS section.
    static constexpr Text deviceAuthorization{"Ошибка авторизации на приборе",
                                              "Аспапта авторизация қатесі",
                                              "Device authorization error"};
    static constexpr Text deviceUnavailable{"Прибор недоступен — попробуйте позже",
                                            "Аспап қолжетімсіз — кейінірек қайталаңыз",
                                            "Device unavailable — try again later"};
    // Asks for an immediate retry, whereas deviceUnavailable asks the user to wait.
    // modeChangeFailed gives neither a cause nor advice, which makes it the general case.
    static constexpr Text settingNotSaved{"Не удалось сохранить настройку, повторите",
                                          "Параметрді сақтау мүмкін болмады, қайталаңыз",
                                          "Could not save the setting, please retry"};
    static constexpr Text modeChangeFailed{
        "Ошибка изменения типа сети", "Желі түрін өзгерту қатесі", "Failed to change network type"};
};

} // namespace zt
