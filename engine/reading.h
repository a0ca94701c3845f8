#pragma once

// The reading engine: turns a name and a birth date into the texts that Velmora shows.
//
//   name (UTF-16, as typed) --NameTotal--> total --ClassifyNameTotal--> NameVerdict
//       FullNameWanted | ShortNameWanted     --SuggestionText-->     message
//       CharacteristicKey                    --CharacteristicText--> reading
//
//   DateSelection (month, day) --BirthNumber--> 1..9 --BirthReadingFor--> BirthReading
//
// Everything here is pure: constant tables and functions of their arguments, with no state
// and no allocation. Texts are plain ASCII in static storage, handed out as views; a text
// that serves two readings is stored once.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>

namespace engine {

using Int16 = std::int16_t;

// ---- Name number ---------------------------------------------------------------------------

// The value of each letter, A at index 0 to Z at index 25. No letter is worth 9.
// clang-format off
inline constexpr std::array<Int16, 26> LetterValue = {
//  A  B  C  D  E  F  G  H  I  J  K  L  M  N  O  P  Q  R  S  T  U  V  W  X  Y  Z
    1, 2, 3, 4, 5, 8, 3, 5, 1, 1, 2, 3, 4, 5, 7, 8, 1, 2, 3, 4, 6, 6, 6, 5, 1, 7,
};
// clang-format on

// The highest total a name can reach. Longer names hold there instead of wrapping round.
inline constexpr Int16 MaxNameTotal = 32767;

// The value of every 7-bit code: the letters' values for A-Z and a-z, 0 for everything else.
inline constexpr std::array<Int16, 128> AsciiLetterValue = [] {
    std::array<Int16, 128> values {};
    for (int letter = 0; letter < 26; ++letter) {
        values['A' + letter] = LetterValue[letter];
        values['a' + letter] = LetterValue[letter];
    }
    return values;
}();

// The value a single UTF-16 code unit adds: only the 52 ASCII letters count, so anything else
// (accented and full-width letters, the Kelvin sign, surrogates, NUL) adds nothing.
constexpr Int16 LetterValueOf(char16_t unit)
{
    return unit < AsciiLetterValue.size() ? AsciiLetterValue[unit] : 0;
}

// The name total: the sum of the letter values of the name, clamped at MaxNameTotal. The sum
// is checked against the ceiling once a block, which no block can overflow, so that the inner
// loop stays simple and a very long name stops early.
constexpr Int16 NameTotal(std::u16string_view name)
{
    constexpr std::size_t BlockLength = 1024;
    std::int32_t total = 0;
    for (std::size_t start = 0; start < name.size(); start += BlockLength) {
        for (char16_t unit : name.substr(start, BlockLength))
            total += LetterValueOf(unit);
        if (total >= MaxNameTotal)
            return MaxNameTotal;
    }
    return static_cast<Int16>(total);
}

// One of the 26 numbers that have a characteristic reading of their own: 10 to 32, 37, 43
// and 51. Only those can be made.
class CharacteristicKey
{
public:
    static constexpr std::optional<CharacteristicKey> of(Int16 number)
    {
        const bool ownReading
            = (number >= 10 && number <= 32) || number == 37 || number == 43 || number == 51;
        if (!ownReading)
            return std::nullopt;
        return CharacteristicKey(number);
    }

    constexpr Int16 number() const { return value; }
    friend constexpr bool operator==(CharacteristicKey, CharacteristicKey) = default;

private:
    constexpr explicit CharacteristicKey(Int16 number)
        : value(number)
    { }
    Int16 value;
};

struct FullNameWanted
{
    friend constexpr bool operator==(FullNameWanted, FullNameWanted) = default;
};

struct ShortNameWanted
{
    friend constexpr bool operator==(ShortNameWanted, ShortNameWanted) = default;
};

// What a name total calls for: a fuller name (9 or less), a shorter one (53 or more), or the
// reading of a characteristic key.
using NameVerdict = std::variant<FullNameWanted, ShortNameWanted, CharacteristicKey>;

// The key whose reading answers each total from 10 to 52. From 33 on a total shares the
// reading of the largest key below it that differs from it by a multiple of 9.
// clang-format off
inline constexpr std::array<Int16, 43> KeyForTotal = {
//  10  11  12  13  14  15  16  17  18  19
    10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
//  20  21  22  23  24  25  26  27  28  29
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
//  30  31  32  33  34  35  36  37  38  39
    30, 31, 32, 24, 25, 26, 27, 37, 29, 30,
//  40  41  42  43  44  45  46  47  48  49
    31, 32, 24, 43, 26, 27, 37, 29, 30, 31,
//  50  51  52
    32, 51, 43,
};
// clang-format on

constexpr NameVerdict ClassifyNameTotal(Int16 total)
{
    if (total >= 53)
        return ShortNameWanted {};
    if (total >= 10)
        return *CharacteristicKey::of(KeyForTotal[total - 10]);
    return FullNameWanted {};
}

// The characteristic reading of a key: one line that opens by naming the key.
std::string_view CharacteristicText(CharacteristicKey key);

constexpr std::string_view SuggestionText(FullNameWanted)
{
    return "Please Enter Your Full Name For Better Calculations";
}

constexpr std::string_view SuggestionText(ShortNameWanted)
{
    return "Please Enter Your Short Name For Better Calculations";
}

// ---- Birth number --------------------------------------------------------------------------

// The month and day picked in the entry window; either may be missing.
struct DateSelection
{
    std::optional<Int16> monthIndex; // 0 = January ... 11 = December
    std::optional<Int16> dayIndex; // the day of the month minus one: 0 ... 30
};

// The birth number, 1 to 9, by a fixed order of tests. For every date the entry window offers
// it is the digital root of the day; the month guards decide the selections it never offers.
constexpr Int16 BirthNumber(DateSelection date)
{
    const auto dayIs = [&](std::initializer_list<int> days) {
        return date.dayIndex && std::ranges::find(days, *date.dayIndex + 1) != days.end();
    };
    const auto monthIs = [&](std::initializer_list<int> months) {
        return date.monthIndex && std::ranges::find(months, *date.monthIndex) != months.end();
    };
    constexpr int february = 1;

    if (dayIs({1, 10, 19, 28}))
        return 1;
    if (dayIs({2, 11, 20, 29}))
        return 2;
    if (dayIs({3, 12, 21}))
        return 3;
    if (!monthIs({february}) && dayIs({30}))
        return 3;
    if (dayIs({4, 13, 22}))
        return 4;
    // A short month skips the day-31 test. The long-month test alone would decide it, as no
    // month is in both lists; the skip stays so that the fixed order of tests reads step for
    // step, each guard where it acts.
    const bool shortMonth = monthIs({february, 3, 5, 8, 10});
    if (!shortMonth && dayIs({31}) && monthIs({0, 2, 4, 6, 7, 9, 11}))
        return 4;
    if (dayIs({5, 14, 23}))
        return 5;
    if (dayIs({6, 15, 24}))
        return 6;
    if (dayIs({7, 16, 25}))
        return 7;
    if (dayIs({8, 17, 26}))
        return 8;
    if (dayIs({9, 18, 27}))
        return 9;
    return 1;
}

// The six texts shown for a birth number, in the order the predictions window receives them.
struct BirthReading
{
    std::string_view birthNumber;
    std::string_view periods;
    std::string_view luckyColours;
    std::string_view luckyDays;
    std::string_view jewels;
    std::string_view dobPrediction;
};

// The reading of a birth number from 1 to 9, as BirthNumber returns it. Any other number, which
// BirthNumber never gives, gets the reading of 1, the answer for a date that no test matches.
const BirthReading &BirthReadingFor(Int16 birthNumber);

} // namespace engine
