/*
 * Supplies the wording for choosing which events of a company create incidents. Each entry carries
 * the same text in Russian, Kazakh and English, in that order. The texts follow the user's path:
 * two lists to look at, with a placeholder for each when it is empty, then the selection in edit
 * mode, then the outcome of saving. Everything is a compile-time constant, so the entries can be
 * read in any order and without an object of the struct.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

struct EventPolicyEditorTexts
{
    static constexpr Text withoutIncidents{"События без инцидентов", "Инцидентсіз оқиғалар",
                                           "Events without incidents"};
    static constexpr Text withIncidents{"События с инцидентами", "Инциденті бар оқиғалар",
                                        "Events with incidents"};
    static constexpr Text searchHint{"Поиск по типу события", "Оқиға түрі бойынша іздеу",
                                     "Search by event type"};
    // Tells the user why a click changes nothing outside edit mode, so the wording has to name the
    // mode and not an error.
    static constexpr Text switchToEdit{"Перейдите в режим редактирования, чтобы изменить выбор",
                                       "Таңдауды өзгерту үшін өңдеу режиміне ауысыңыз",
                                       "Switch to edit mode to change the selection"};
    // Pairs with noCreateTitle: the two sentences differ only in the negation, and a change to one
    // needs the same change in the other, in all three languages.
    static constexpr Text createTitle{"Эти события создают инциденты",
                                      "Бұл оқиғалар инцидент жасайды",
                                      "These events create incidents"};
    static constexpr Text noCreateTitle{"Эти события не создают инциденты",
                                        "Бұл оқиғалар инцидент жасамайды",
                                        "These events do not create incidents"};
    static constexpr Text setByCompany{"Задано компанией", "Компания орнатқан",
                                       "Set by the company"};
    // Title over emptyWithText. It describes what the list will hold, not that it is empty, so it
    // still reads correctly for a company that has selected nothing yet.
    static constexpr Text emptyWithTitle{"События, по которым вы получаете инциденты",
                                         "Сіз инцидент алатын оқиғалар",
                                         "Events you receive incidents for"};
    // The adjacent literals of one language are joined by the compiler, so the space that ends a
    // piece is what keeps two words apart. Only the commas divide the languages: without one, two
    // translations would merge into a single string. The button name in quotes is written out by
    // hand and must follow the button's label in each language.
    static constexpr Text emptyWithText{
        "Здесь будут события, по которым ваша компания получает инциденты. Нажмите "
        "«Редактировать», чтобы выбрать события.",
        "Мұнда компанияңыз инцидент алатын оқиғалар көрсетіледі. Оқиғаларды таңдау үшін "
        "«Өңдеу» түймесін басыңыз.",
        "This will list the events your company receives incidents for. Click «Edit» to choose "
        "events."};
    static constexpr Text emptyWithoutTitle{"События, которые вы не отслеживаете",
                                            "Сіз бақыламайтын оқиғалар",
                                            "Events you do not monitor"};
    static constexpr Text emptyWithoutText{
        "Здесь будут события, по которым ваша компания не получает инциденты. Нажмите "
        "«Редактировать», чтобы выбрать события.",
        "Мұнда компанияңыз инцидент алмайтын оқиғалар көрсетіледі. Оқиғаларды таңдау үшін "
        "«Өңдеу» түймесін басыңыз.",
        "This will list the events your company does not receive incidents for. Click «Edit» "
        "to choose events."};
    static constexpr Text chooseTitle{
        "Выберите, какие события компания отслеживает, а какие игнорирует",
        "Компания қандай оқиғаларды бақылайтынын және қайсысын елемейтінін таңдаңыз",
        "Choose which events your company monitors and which it ignores"};
    // States the whole rule of the selection: there are two states, and leaving an event
    // unselected is itself a choice, namely no incidents.
    static constexpr Text chooseText{
        "Выбранное событие создаёт инциденты. Невыбранное — нет.",
        "Таңдалған оқиға инцидент жасайды. Таңдалмағаны — жасамайды.",
        "A selected event generates incidents. An unselected event does not."};
    static constexpr Text eventType{"Тип события", "Оқиға түрі", "Event type"};
    static constexpr Text selectAll{"Выбрать все", "Барлығын таңдау", "Select all"};
    static constexpr Text clearSelection{"Снять выбор", "Таңдауды алып тастау", "Clear selection"};
    static constexpr Text saving{"Сохранение…", "Сақталуда…", "Saving…"};
    // A full sentence with its own full stop, as saveFailed is, so the two can stand one after the
    // other: «Could not save the settings. Check the connection and try again.»
    static constexpr Text checkConnection{"Проверьте подключение и попробуйте снова.",
                                          "Қосылымды тексеріп, қайталап көріңіз.",
                                          "Check the connection and try again."};
    static constexpr Text saved{"Настройки событий сохранены.", "Оқиға баптаулары сақталды.",
                                "Event settings saved."};
    static constexpr Text saveFailed{"Не удалось сохранить настройки.",
                                     "Баптауларды сақтау мүмкін болмады.",
                                     "Could not save the settings."};
};

} // namespace zt
