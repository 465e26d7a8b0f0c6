#pragma once

#include "l10n/Text.h"

#include <optional>

namespace zt {

// What the bin and the deletion of objects tell the operator.
struct TrashTexts
{
    static constexpr Text hint{
        "Объекты в корзине скрыты со всех экранов, но их данные ещё целы.",
        "Себеттегі нысандар барлық экрандардан жасырылған, бірақ деректері әлі сақтаулы.",
        "Objects in the bin are hidden everywhere, but their data is still there."};
    static constexpr Text deleted{"Удалён", "Жойылды", "Deleted"};
    static constexpr Text left{"Осталось", "Қалды", "Left"};
    static constexpr Text restore{"Восстановить", "Қалпына келтіру", "Restore"};
    static constexpr Text empty{"Корзина пуста.", "Себет бос.", "The bin is empty."};
    // Follows the number of days.
    static constexpr Text daysSuffix{" сут.", " тәулік", " d."};
    static constexpr Text restored{"Объект восстановлен.", "Нысан қалпына келтірілді.",
                                   "The object was restored."};
    // A load that failed, with or without an answer: the old list stays.
    static constexpr Text loadFailed{"Не удалось загрузить корзину.",
                                     "Себетті жүктеу мүмкін болмады.", "Could not load the bin."};
    static constexpr Text movedToBin{
        "Объект удалён и помещён в корзину — его ещё можно вернуть.",
        "Нысан жойылып, себетке салынды — оны әлі қайтаруға болады.",
        "The object was deleted and moved to the bin — it can still be restored."};
    static constexpr Text erased{"Объект удалён, данные стёрты.",
                                 "Нысан жойылды, деректер өшірілді.",
                                 "The object was deleted, data erased."};

    static constexpr Text forbidden{
        "Недостаточно прав: удалять объекты может руководитель монтажа или владелец компании.",
        "Құқық жеткіліксіз: нысандарды монтаж жетекшісі немесе компания иесі ғана жоя алады.",
        "Not enough rights: only the head of installation or the company owner can delete "
        "objects."};
    static constexpr Text notFound{"Объект не найден.", "Нысан табылмады.", "Object not found."};
    static constexpr Text cannotDelete{"Объект удалить нельзя.", "Нысанды жою мүмкін емес.",
                                       "The object cannot be deleted."};
    static constexpr Text deleteFailed{"Не удалось удалить объект.", "Нысанды жою сәтсіз аяқталды.",
                                       "Failed to delete the object."};
};

// The text of a failed deletion or restore, by the answer's status; none without an answer.
QString deleteObjectErrorText(std::optional<int> status);

} // namespace zt
