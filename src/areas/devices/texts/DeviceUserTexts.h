#pragma once

#include "l10n/Text.h"

#include <QtCore/QString>

namespace zt {

// What the dialog that adds or edits a device user says. Cancel and Save are the common ones
// (l10n/texts/CommonTexts.h), a group the summary cannot name is DeviceConfigTexts::group().
struct DeviceUserTexts
{
    static constexpr Text editTitle{"Редактирование пользователя", "Пайдаланушыны өңдеу",
                                    "Editing a user"};
    static constexpr Text addTitle{"Добавление пользователя", "Пайдаланушы қосу", "Adding a user"};
    static constexpr Text numberField{"№ пользователя", "Пайдаланушы №", "User no."};
    static constexpr Text nameField{"Имя", "Аты", "First name"};
    static constexpr Text tmCardField{"TM-карта", "TM-карта", "TM card"};
    static constexpr Text groupAccess{"Доступ к группам", "Топтарға қатынау", "Group access"};
    static constexpr Text notSelected{"Не выбрано", "Таңдалмаған", "Not selected"};
    // A menu row of a group the device keeps without a name, or with blanks only: Russian in
    // every language, as the device's own installer software writes it.
    static constexpr Text unnamedGroupRow{"Группа %1", "Группа %1", "Группа %1"};
    static constexpr Text noGroups{"Нет доступных групп", "Қолжетімді топтар жоқ",
                                   "No groups available"};
    static constexpr Text enabled{"Включён", "Қосулы", "Enabled"};
    static constexpr Text saving{"Сохранение...", "Сақталуда...", "Saving..."};
    static constexpr Text numberRequired{"Номер пользователя обязателен.",
                                         "Пайдаланушы нөмірі міндетті.",
                                         "The user number is required."};
    static constexpr Text saveFailed{"Не удалось сохранить пользователя.",
                                     "Пайдаланушыны сақтау мүмкін болмады.",
                                     "Could not save the user."};
    static constexpr Text saved{"Пользователь сохранён.", "Пайдаланушы сақталды.", "User saved."};

    static QString groupRow(int number, const QString& name)
    {
        return QString::number(number) + QStringLiteral(". ") +
               (name.trimmed().isEmpty() ? unnamedGroupRow().arg(number) : name);
    }
};

} // namespace zt
