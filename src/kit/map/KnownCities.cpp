/*
 * Holds one fixed list of cities with their coordinates, which callers share by reference.
 */
#include "kit/map/KnownCities.h"

namespace zt {

const QList<City>& knownCities()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. Each pair is latitude, then longitude; a swapped pair would still compile. The list
    // must not be empty, as nearestCity takes its first entry unasked. After the first three, the
    // names run in alphabetical order.
    static const QList<City> cities{
        {QStringLiteral("Алматы"), {43.2389, 76.8897}},
        {QStringLiteral("Астана"), {51.1694, 71.4491}},
        {QStringLiteral("Шымкент"), {42.3417, 69.5901}},
        {QStringLiteral("Актау"), {43.6519, 51.158}},
        {QStringLiteral("Актобе"), {50.2839, 57.167}},
        {QStringLiteral("Атырау"), {47.0945, 51.9238}},
        {QStringLiteral("Жезказган"), {47.7833, 67.7}},
        {QStringLiteral("Караганда"), {49.8047, 73.1094}},
        {QStringLiteral("Кокшетау"), {53.2841, 69.3969}},
        {QStringLiteral("Костанай"), {53.2144, 63.6246}},
        {QStringLiteral("Кызылорда"), {44.8479, 65.5093}},
        {QStringLiteral("Павлодар"), {52.2873, 76.9674}},
        {QStringLiteral("Петропавловск"), {54.8753, 69.1628}},
        {QStringLiteral("Семей"), {50.4111, 80.2275}},
        {QStringLiteral("Талдыкорган"), {45.0156, 78.3739}},
        {QStringLiteral("Тараз"), {42.9, 71.3667}},
        {QStringLiteral("Туркестан"), {43.2973, 68.2517}},
        {QStringLiteral("Уральск"), {51.2333, 51.3667}},
        {QStringLiteral("Усть-Каменогорск"), {49.9787, 82.6014}},
        {QStringLiteral("Экибастуз"), {51.7298, 75.3266}},
    };
    return cities;
}

} // namespace zt
