#pragma once

#include "l10n/Text.h"

namespace zt {

// Event forwarding and the server: the forwarding calls' failures, the notices of the
// configuration load and of saving receivers there, and the channels the console will not open
// on the server's word. "%1" and "%2" stand where the caller's values go.
struct RelaySyncTexts
{
    // A failure of the HTTP client that says nothing of its own.
    static constexpr Text networkUnavailable{"сеть недоступна", "желі қолжетімсіз",
                                             "the network is unavailable"};
    // %1 one of the operations below, %2 the HTTP status.
    static constexpr Text failedStatus{"Ошибка %1: %2", "%1 қатесі: %2", "Error during %1: %2"};
    static constexpr Text operationRegistration{"регистрации рабочего места", "жұмыс орнын тіркеу",
                                                "workstation registration"};
    static constexpr Text operationSave{"сохранения приёмника", "қабылдағышты сақтау",
                                        "saving the receiver"};
    static constexpr Text operationDelete{"удаления приёмника", "қабылдағышты жою",
                                          "deleting the receiver"};
    static constexpr Text operationDeliveries{"отправки отчёта о доставке", "жеткізу есебін жіберу",
                                              "sending the delivery report"};
    // %1 the HTTP status.
    static constexpr Text serverAnswered{"Сервер ответил %1", "Сервер %1 жауап берді",
                                         "The server answered %1"};
    static constexpr Text configurationRefused{"Нет доступа к настройкам интеграции",
                                               "Интеграция баптауларына қатынау жоқ",
                                               "No access to the integration settings"};
    static constexpr Text workstationNotRegistered{"Рабочее место не зарегистрировано",
                                                   "Жұмыс орны тіркелмеген",
                                                   "The workstation is not registered"};
    static constexpr Text mappingRefused{"Нет доступа к справочнику объектов",
                                         "Нысандар анықтамалығына қатынау жоқ",
                                         "No access to the object catalogue"};
    static constexpr Text receiverNotFound{"Приёмник не найден", "Қабылдағыш табылмады",
                                           "Receiver not found"};
    static constexpr Text editRefused{"Нет права править приёмники (CMS_RELAY_MANAGE)",
                                      "Қабылдағыштарды өңдеуге құқық жоқ (CMS_RELAY_MANAGE)",
                                      "No right to edit receivers (CMS_RELAY_MANAGE)"};
    static constexpr Text noReceiverId{"сервер не вернул идентификатор приёмника",
                                       "сервер қабылдағыш идентификаторын қайтармады",
                                       "the server did not return a receiver identifier"};

    // The notices of the configuration load and of saves and deletions on the server.
    static constexpr Text notManaged{
        "За этой машиной не закреплено приёмников — работаем на локальных настройках",
        "Бұл машинаға қабылдағыштар бекітілмеген — жергілікті баптаулармен жұмыс істейміз",
        "No receivers are assigned to this machine — running on local settings"};
    static constexpr Text loadFailed{
        "Настройки интеграции с сервера недоступны — работаем на локальных настройках",
        "Интеграция баптаулары серверден қолжетімсіз — жергілікті баптаулармен жұмыс істейміз",
        "Integration settings are unavailable from the server — running on local settings"};
    static constexpr Text registrationFailed{"Не удалось зарегистрировать рабочее место",
                                             "Жұмыс орнын тіркеу мүмкін болмады",
                                             "Could not register the workstation"};
    static constexpr Text saveFailed{"Не удалось сохранить приёмник на сервере",
                                     "Қабылдағышты серверде сақтау мүмкін болмады",
                                     "Could not save the receiver on the server"};
    static constexpr Text deletionFailed{
        "Приёмник удалён локально, но не на сервере — он вернётся при следующей синхронизации",
        "Қабылдағыш жергілікті жойылды, бірақ серверде жойылмады — келесі синхрондауда қайта "
        "оралады",
        "The receiver was deleted locally but not on the server — it will return on the next "
        "sync"};

    // A receiver whose settings the server holds names an address the console does not open.
    // %1 the port name or host as the server gave it.
    static constexpr Text comPortNotListed{
        "COM-порта %1 нет среди портов этого компьютера — канал не открыт",
        "%1 COM-порты осы компьютердің порттарының арасында жоқ — арна ашылмады",
        "COM port %1 is not among this computer's ports — the channel was not opened"};
    static constexpr Text hostNotAName{
        "Адрес %1 — не имя хоста и не IP-адрес — канал не открыт",
        "%1 мекенжайы хост атауы да, IP-мекенжай да емес — арна ашылмады",
        "Address %1 is neither a host name nor an IP address — the channel was not opened"};
};

} // namespace zt
