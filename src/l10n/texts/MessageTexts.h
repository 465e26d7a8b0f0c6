#pragma once

#include "l10n/Text.h"

namespace zt {

// Messages and value labels produced outside screens: request errors, role names, states.
struct MessageTexts
{
    // A failed request, by the answer's status and then the failure kind.
    static constexpr Text requestSessionExpired{"Сессия истекла — войдите заново.",
                                                "Сеанс мерзімі бітті — қайта кіріңіз.",
                                                "The session has expired — sign in again."};
    static constexpr Text requestForbidden{"Недостаточно прав для этого действия.",
                                           "Бұл әрекетке құқық жеткіліксіз.",
                                           "Insufficient rights for this action."};
    static constexpr Text requestNotFound{"Данные не найдены на сервере.",
                                          "Деректер серверде табылмады.",
                                          "The data was not found on the server."};
    static constexpr Text requestTooMany{"Слишком много запросов. Подождите немного.",
                                         "Сұраныс тым көп. Сәл күте тұрыңыз.",
                                         "Too many requests. Please wait a moment."};
    static constexpr Text requestServerError{
        "Сервер отвечает ошибкой. Попробуйте позже.",
        "Сервер қатемен жауап беруде. Кейінірек қайталаңыз.",
        "The server is returning an error. Please try again later."};
    static constexpr Text requestNoResponse{
        "Сервер не отвечает. Проверьте подключение к интернету.",
        "Сервер жауап бермейді. Интернет қосылымын тексеріңіз.",
        "The server is not responding. Check your internet connection."};
    static constexpr Text requestTimedOut{
        "Сервер слишком долго отвечает — запрос прерван. Попробуйте ещё раз.",
        "Сервер тым ұзақ жауап беруде — сұраныс үзілді. Қайталап көріңіз.",
        "The server is taking too long — the request was aborted. Please try again."};
    static constexpr Text requestNoConnection{
        "Нет связи с сервером. Проверьте подключение к интернету.",
        "Сервермен байланыс жоқ. Интернет қосылымын тексеріңіз.",
        "No connection to the server. Check your internet connection."};
    static constexpr Text requestInsecure{"Не удалось установить защищённое соединение с сервером.",
                                          "Сервермен қорғалған байланыс орнату мүмкін болмады.",
                                          "Could not establish a secure connection to the server."};
    static constexpr Text requestCancelled{"Запрос отменён.", "Сұраныс тоқтатылды.",
                                           "The request was cancelled."};
    static constexpr Text requestAnswerTooLarge{
        "Ответ сервера слишком велик — запрос прерван.",
        "Сервер жауабы тым үлкен — сұраныс үзілді.",
        "The server's answer is too large — the request was aborted."};

    // The journal export refused by the service: for want of the right, or with another status
    // (%1, in decimal).
    static constexpr Text journalExportDenied{
        "Нет доступа: выгрузка журнала событий запрещена.",
        "Рұқсат жоқ: оқиғалар журналын жүктеуге тыйым салынған.",
        "Access denied: exporting the event log is not permitted."};
    static constexpr Text journalExportRefusedWithCode{"Не удалось выгрузить журнал (код %1).",
                                                       "Журналды жүктеу мүмкін болмады (код %1).",
                                                       "Could not export the log (code %1)."};

    // A failed save of an editor, by the status digits in the error's text.
    static constexpr Text saveSessionInvalid{"Сессия истекла или токен недействителен.",
                                             "Сеанс мерзімі бітті немесе токен жарамсыз.",
                                             "The session has expired or the token is invalid."};
    static constexpr Text saveForbidden{"Недостаточно прав для операции.",
                                        "Операцияға құқық жеткіліксіз.",
                                        "Insufficient rights for the operation."};
    static constexpr Text saveNotFound{"Запись или endpoint не найдены.",
                                       "Жазба немесе endpoint табылмады.",
                                       "Record or endpoint not found."};
    static constexpr Text saveServerError{"Ошибка сервера. Попробуйте позже.",
                                          "Сервер қатесі. Кейінірек қайталаңыз.",
                                          "Server error. Please try again later."};
    static constexpr Text saveFailed{"Не удалось сохранить изменения.",
                                     "Өзгерістерді сақтау мүмкін болмады.",
                                     "Could not save the changes."};

    // An answer of the company profile that holds no profile.
    static constexpr Text emptyCompanyProfile{"Пустой ответ профиля компании",
                                              "Компания профилінің жауабы бос",
                                              "Empty company profile response"};
    // An answer of the profile update that holds no profile.
    static constexpr Text emptyProfileUpdate{"Пустой ответ обновления профиля",
                                             "Профильді жаңарту жауабы бос",
                                             "Empty profile update response"};

    // Why a Contact ID rule is proposed for an event code that has none; %1 is the word found.
    static constexpr Text suggestionFromDefaultTable{"Из таблицы по умолчанию", "Әдепкі кестеден",
                                                     "From the default table"};
    static constexpr Text suggestionByCodeWord{"По слову «%1» в коде", "Кодтағы «%1» сөзі бойынша",
                                               "By the word «%1» in the code"};
    static constexpr Text suggestionByCriticalSeverity{
        "По важности CRITICAL — как тревога", "CRITICAL маңыздылығы бойынша — дабыл ретінде",
        "By CRITICAL severity — treated as an alarm"};
    static constexpr Text suggestionBySeverity{"По важности — как неисправность",
                                               "Маңыздылығы бойынша — ақау ретінде",
                                               "By severity — treated as a fault"};

    // A file picked for an upload that could not be read; its name follows.
    static constexpr Text uploadFileUnreadable{
        "Не удалось прочитать файл: ", "Файлды оқу мүмкін болмады: ", "Could not read the file: "};

    // Joined as prefix + status: "Error 500".
    static constexpr Text errorPrefix{"Ошибка ", "Қате ", "Error "};

    // Value labels of a forwarding receiver that its enumerations leave to the screens: the COM
    // port transport and the Sur-Gard frame without a terminator.
    static constexpr Text comPortTransport{"COM-порт", "COM-порт", "COM port"};
    static constexpr Text noTerminator{"без завершителя", "аяқтағышсыз", "no terminator"};
};

} // namespace zt
