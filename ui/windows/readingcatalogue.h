#pragma once

// Every reading text of the engine under the id its translations are found by: "name 10" for a
// characteristic key, "suggestion full" and "suggestion short", and "birth 3 periods" for a
// birth number's field (periods, colours, days, jewels, dob). The birth number itself is a digit
// and needs none. Pure C++, so that the build's catalogue tool (tools/) lists the same texts
// that the windows look up.

#include "reading.h"

#include <string>
#include <string_view>
#include <vector>

namespace ReadingCatalogue {

struct Entry
{
    std::string id;
    std::string_view english;
};

inline std::string idOf(engine::CharacteristicKey key)
{
    return "name " + std::to_string(key.number());
}

inline std::string idOf(engine::FullNameWanted)
{
    return "suggestion full";
}
inline std::string idOf(engine::ShortNameWanted)
{
    return "suggestion short";
}

// The translated fields of a birth reading, each with its name in the ids.
struct BirthField
{
    const char *name;
    std::string_view engine::BirthReading::*text;
};

inline constexpr BirthField BirthFields[] = {
    {"periods", &engine::BirthReading::periods},   {"colours", &engine::BirthReading::luckyColours},
    {"days", &engine::BirthReading::luckyDays},    {"jewels", &engine::BirthReading::jewels},
    {"dob", &engine::BirthReading::dobPrediction},
};

// Named by the reading's own birth number, which is the row the engine answered with.
inline std::string idOf(const engine::BirthReading &reading, const BirthField &field)
{
    return "birth " + std::string(reading.birthNumber) + ' ' + field.name;
}

// The whole catalogue, in the order the engine holds its texts.
inline std::vector<Entry> entries()
{
    std::vector<Entry> all;
    for (engine::Int16 number = 10; number <= 51; ++number) {
        if (const auto key = engine::CharacteristicKey::of(number))
            all.push_back({idOf(*key), engine::CharacteristicText(*key)});
    }
    all.push_back(
        {idOf(engine::FullNameWanted {}), engine::SuggestionText(engine::FullNameWanted {})});
    all.push_back(
        {idOf(engine::ShortNameWanted {}), engine::SuggestionText(engine::ShortNameWanted {})});
    for (engine::Int16 number = 1; number <= 9; ++number) {
        const engine::BirthReading &reading = engine::BirthReadingFor(number);
        for (const BirthField &field : BirthFields)
            all.push_back({idOf(reading, field), reading.*field.text});
    }
    return all;
}

} // namespace ReadingCatalogue
