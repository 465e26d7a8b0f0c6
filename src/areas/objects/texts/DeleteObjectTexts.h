/*
 * Supplies the wording for deleting an object, from the settings section through the bin's rows to
 * the confirmation dialog. Each Text holds one phrase in Russian, Kazakh and English, in that
 * order, and position alone ties a string to its language. Some entries are whole sentences, while
 * others are fragments to be joined around a number, a name or a count of days. The fragments
 * carry their own spaces and punctuation, so the joining code must add none. Two pairs of
 * sentences describe opposite outcomes: storage in the bin and immediate erasure.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The deletion section of the object settings and its confirmation dialog. "Unnamed", "The bin
// is empty.", "Restore", the bin hint and the results are the bin's own (TrashTexts); "DANGER
// ZONE" and "Delete object" those of the settings menu (ObjectSettingsTexts).
struct DeleteObjectTexts
{
    // Names both what goes and what stays, because the device outlives its object. deviceStays
    // says the same at greater length and must agree with this line.
    static constexpr Text erases{
        "Стирает объект: карточку, конфигурацию, людей и фото. Прибор остаётся.",
        "Нысанды өшіреді: карта, баптаулар, адамдар және фото. Аспап қалады.",
        "Erases the object: card, configuration, people and photos. The device stays."};
    // Gives the obstacle and then the step that lifts it, so keep both halves in all three
    // languages when rewording.
    static constexpr Text armed{"Объект под охраной — сначала снимите его с охраны.",
                                "Нысан күзетте — алдымен күзеттен алыңыз.",
                                "The object is armed — disarm it first."};
    static constexpr Text alreadyDeleted{"Объект удалён.", "Нысан жойылды.",
                                         "The object has been deleted."};
    // A heading in the plural, unlike alreadyDeleted above, which is a full sentence about one
    // object.
    static constexpr Text deletedObjects{"Удалённые объекты", "Жойылған нысандар",
                                         "Deleted objects"};
    // A bin row's second line: number + separator + days + days suffix.
    static constexpr Text rowNumber{"Номер ", "Нөмір ", "Number "};
    // The middle of the row, with its spaces inside the strings. For number 1042 and 5 days the
    // Russian row reads "Номер 1042 · вернуть можно ещё 5 сут.", while the English one reads
    // "Number 1042 · 5 day(s) left to restore". Russian puts the meaning before the count and
    // English after it, so this piece and rowDays have to be translated together.
    static constexpr Text rowSeparator{" · вернуть можно ещё ", " · қайтаруға ", " · "};
    // The leading space separates the suffix from the count. The Russian abbreviation and the
    // English "day(s)" fit any number, so no plural form has to be chosen.
    static constexpr Text rowDays{" сут.", " тәулік қалды", " day(s) left to restore"};
    // The dialog's object line: before + name + between + number; the name in quotation marks.
    static constexpr Text objectLineBefore{"Объект «", "«", "Object \""};
    // Closes the quotation mark that objectLineBefore opens, so neither piece can change its
    // quotes alone. With the name Depot and number 1042 the English line is: Object "Depot",
    // number 1042. Kazakh puts its word for the object here, after the name, which is why its
    // first piece is only the opening mark.
    static constexpr Text objectLineBetween{"», номер ", "» нысаны, нөмірі ", "\", number "};
    // Adjacent literals are joined by the compiler with nothing between them, so the space that
    // ends a broken line is what keeps two words apart. The commas separate the three languages,
    // not the lines.
    static constexpr Text removed{
        "Будут удалены: карточка объекта, зоны, разделы, пользователи прибора, группы, контакты, "
        "ТМ-ключи, доступы клиентов и фотографии.",
        "Жойылады: нысан картасы, аймақтар, бөлімдер, аспап пайдаланушылары, топтар, "
        "байланыстар, ТМ-кілттер, клиент рұқсаттары және фотосуреттер.",
        "The following will be removed: object card, zones, partitions, device users, groups, "
        "contacts, TM keys, client access and photos."};
    // The counterpart of the list in removed: these records survive the deletion, and they keep
    // the number, name and address so that they can still be read without the object card.
    static constexpr Text historyKept{
        "История сохраняется: инциденты и журнал останутся в архиве компании вместе с номером, "
        "названием и адресом объекта.",
        "Тарих сақталады: оқиғалар мен журнал компания мұрағатында нысан нөмірі, атауы және "
        "мекенжайымен бірге қалады.",
        "History is kept: incidents and the journal stay in the company archive with the object "
        "number, name and address."};
    // Warns that the number does not travel with the device: another object means a newly issued
    // one.
    static constexpr Text deviceStays{
        "Прибор остаётся в системе с технической информацией и может быть смонтирован на другом "
        "объекте — номер ему выдадут заново.",
        "Аспап техникалық ақпаратымен жүйеде қалады және басқа нысанға орнатылуы мүмкін — оған "
        "жаңа нөмір беріледі.",
        "The device stays in the system with its technical data and can be installed at another "
        "object — it will get a new number."};
    // The short label of the option; wipeDescription below gives the reason for it.
    static constexpr Text wipe{"Стереть настройки на приборе", "Аспаптағы баптауларды өшіру",
                               "Wipe settings on the device"};
    // Explains the reset by its purpose: without it, the previous client's zones, codes and keys
    // would remain on a device that can be installed elsewhere.
    static constexpr Text wipeDescription{
        "Прибору уйдёт заводской сброс, чтобы зоны, коды и ключи прежнего клиента не уехали на "
        "новый объект.",
        "Алдыңғы клиенттің аймақтары, кодтары мен кілттері жаңа нысанға өтпеуі үшін аспапқа "
        "зауыттық қалпына келтіру жіберіледі.",
        "A factory reset is sent to the device so that zones, codes and keys of the previous "
        "client do not move to the new object."};
    // Label of the choice that decides between the two outcomes worded in toBin and erasedAtOnce.
    static constexpr Text immediate{"Удалить сразу, без корзины", "Себетсіз, бірден жою",
                                    "Delete immediately, skip the bin"};
    // States the normal course first, so that the reader can see what is given up by choosing this
    // option.
    static constexpr Text immediateDescription{
        "Обычно объект хранится в корзине и его можно вернуть. С этой настройкой данные "
        "стираются немедленно и восстановлению не подлежат.",
        "Әдетте нысан себетте сақталады және оны қайтаруға болады. Бұл баптаумен деректер "
        "бірден өшіріледі және қалпына келтірілмейді.",
        "Normally the object is kept in the bin and can be restored. With this option the data "
        "is erased at once and cannot be recovered."};
    // The hint itself says the field is optional, so an empty reason has to remain acceptable for
    // this text to hold.
    static constexpr Text reasonHint{"Причина (необязательно)", "Себебі (міндетті емес)",
                                     "Reason (optional)"};
    static constexpr Text reasonStored{"Останется в журнале компании.",
                                       "Компания журналында сақталады.",
                                       "Stored in the company journal."};
    // Worded as an addition to something already said, so it reads properly only after a sentence
    // on the deletion itself.
    static constexpr Text resetAlsoSent{"Прибору дополнительно уйдёт заводской сброс.",
                                        "Аспапқа қосымша зауыттық қалпына келтіру жіберіледі.",
                                        "A factory reset will also be sent to the device."};
    // Promises recovery until the retention period ends. It contradicts erasedAtOnce, so one
    // deletion can be described by only one of the two.
    static constexpr Text toBin{
        "Объект попадёт в корзину: вернуть его можно до конца срока хранения.",
        "Нысан себетке түседі: сақтау мерзімі аяқталғанша қайтаруға болады.",
        "The object goes to the bin: it can be restored until the retention period ends."};
    static constexpr Text erasedAtOnce{
        "Данные будут стёрты немедленно. Восстановить объект будет нельзя.",
        "Деректер дереу өшіріледі. Нысанды қалпына келтіру мүмкін болмайды.",
        "The data will be erased immediately. The object cannot be restored."};
    // Ends in a colon and a space, which leaves room for the object number straight after it.
    static constexpr Text typeToConfirm{
        "Для подтверждения введите номер объекта: ", "Растау үшін нысан нөмірін енгізіңіз: ",
        "Type the object number to confirm: "};
};

} // namespace zt
