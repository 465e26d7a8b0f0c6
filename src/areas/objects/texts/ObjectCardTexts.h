#pragma once

#include "l10n/Text.h"

namespace zt {

// The object card's tabs and what its host page says while it has no object to show.
struct ObjectCardTexts
{
    static constexpr Text servicesTab{"Услуги", "Қызметтер", "Services"};
    static constexpr Text loading{"Загрузка объекта…", "Нысан жүктелуде…", "Loading the object…"};
    static constexpr Text notFound{"Объект не найден", "Нысан табылмады", "Object not found"};
    static constexpr Text loadFailed{"Не удалось загрузить объект. Проверьте связь с сервером.",
                                     "Нысанды жүктеу мүмкін болмады. Сервермен байланысты "
                                     "тексеріңіз.",
                                     "Could not load the object. Check the connection to the "
                                     "server."};
};

} // namespace zt
