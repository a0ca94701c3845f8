#include "reading.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// The letter values by group, written out independently of the engine's table.
Int16 ExpectedLetterValue(char upper)
{
    const std::pair<std::string_view, Int16> groups[] = {
        {"AIJQY", 1}, {"BKR", 2}, {"CGLS", 3}, {"DMT", 4},
        {"EHNX", 5},  {"UVW", 6}, {"OZ", 7},   {"FP", 8},
    };
    for (const auto &[letters, value] : groups) {
        if (letters.find(upper) != std::string_view::npos)
            return value;
    }
    return 0;
}

std::u16string Repeat(char16_t unit, std::size_t count)
{
    return std::u16string(count, unit);
}

// The verdict as a short word, so that a failing comparison prints something readable.
std::string Describe(const NameVerdict &verdict)
{
    if (std::holds_alternative<FullNameWanted>(verdict))
        return "full";
    if (std::holds_alternative<ShortNameWanted>(verdict))
        return "short";
    return "key " + std::to_string(std::get<CharacteristicKey>(verdict).number());
}

} // namespace

TEST(NameTotal, EveryLetterInBothCasesHasItsValue)
{
    for (char upper = 'A'; upper <= 'Z'; ++upper) {
        const char lower = static_cast<char>(upper - 'A' + 'a');
        const std::u16string upperName(1, static_cast<char16_t>(upper));
        const std::u16string lowerName(1, static_cast<char16_t>(lower));
        EXPECT_EQ(NameTotal(upperName), ExpectedLetterValue(upper)) << upper;
        EXPECT_EQ(NameTotal(lowerName), ExpectedLetterValue(upper)) << lower;
    }
    EXPECT_EQ(NameTotal(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
              5 * 1 + 3 * 2 + 4 * 3 + 3 * 4 + 4 * 5 + 3 * 6 + 2 * 7 + 2 * 8);
}

TEST(NameTotal, SkipsEveryCodeUnitThatIsNotAnAsciiLetter)
{
    struct Case
    {
        std::u16string_view name;
        Int16 total;
    };
    const Case cases[] = {
        {u"", 0},
        {u"  0123456789 -'.,;:!?@[`{~", 0},
        {u"Ann 2", 11},
        {u"Zo\u00eb", 14}, // e with diaeresis
        {u"\u00e9\u00fc\u00f1\u00c9\u00dc\u00d1", 0}, // accented letters in both cases
        {u"\u0131\u017f\u212a", 0}, // dotless i, long s, Kelvin sign: upper-case to I, S, K
        {u"\uff21\uff41", 0}, // full-width A and a
        {u"\xd800"
         u"A\xdc00",
         1}, // unpaired surrogates round a letter
        {std::u16string_view(u"A\0A", 3), 2}, // NUL inside the name
        {u"@[`{", 0}, // the neighbours of A-Z and a-z
    };
    for (const Case &c : cases)
        EXPECT_EQ(NameTotal(c.name), c.total) << std::string(c.name.begin(), c.name.end());
}

TEST(NameTotal, LongNamesAreTotalledAndClampInsteadOfWrapping)
{
    EXPECT_EQ(NameTotal(Repeat(u' ', 40000) + u"Ann"), 11);
    EXPECT_EQ(Describe(ClassifyNameTotal(NameTotal(Repeat(u' ', 40000) + u"Ann"))), "key 11");

    // 4,095 P are worth 32,760: still counted exactly, one more letter reaches the ceiling.
    EXPECT_EQ(NameTotal(Repeat(u'P', 4095)), 32760);
    EXPECT_EQ(NameTotal(Repeat(u'P', 4095) + u"Z"), 32767);
    EXPECT_EQ(NameTotal(Repeat(u'P', 4096)), MaxNameTotal);
    EXPECT_EQ(NameTotal(Repeat(u'Z', 100000)), MaxNameTotal);
    EXPECT_EQ(Describe(ClassifyNameTotal(NameTotal(Repeat(u'a', 70000)))), "short");
}

TEST(ClassifyNameTotal, EveryTotalGetsTheLargestKeyReachableInStepsOfNine)
{
    // Independent derivation: the largest number with a reading of its own that is not above
    // the total and differs from it by a multiple of 9.
    const auto expected = [](int total) -> std::string {
        if (total <= 9)
            return "full";
        if (total >= 53)
            return "short";
        for (int key = total; key >= 10; key -= 9) {
            if (CharacteristicKey::of(static_cast<Int16>(key)))
                return "key " + std::to_string(key);
        }
        return "none";
    };
    for (int total = 0; total <= 53; ++total)
        EXPECT_EQ(Describe(ClassifyNameTotal(static_cast<Int16>(total))), expected(total)) << total;
    EXPECT_EQ(Describe(ClassifyNameTotal(MaxNameTotal)), "short");
}

TEST(ClassifyNameTotal, NamedFixtures)
{
    struct Case
    {
        std::u16string_view name;
        Int16 total;
        std::string verdict;
    };
    const Case cases[] = {
        {u"", 0, "full"},          {u"abc", 6, "full"},        {u"ABC", 6, "full"},
        {u"DE", 9, "full"},        {u"FB", 10, "key 10"},      {u"PPPPA", 33, "key 24"},
        {u"PPPPPE", 45, "key 27"}, {u"PPPPPPD", 52, "key 43"}, {u"PPPPPPE", 53, "short"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NameTotal(c.name), c.total);
        EXPECT_EQ(Describe(ClassifyNameTotal(NameTotal(c.name))), c.verdict) << c.total;
    }
}

TEST(CharacteristicKey, OnlyTheTwentySixNumbersWithReadingsAreKeys)
{
    int keys = 0;
    for (int number = -1; number <= 60; ++number) {
        const auto key = CharacteristicKey::of(static_cast<Int16>(number));
        const bool wanted
            = (number >= 10 && number <= 32) || number == 37 || number == 43 || number == 51;
        EXPECT_EQ(key.has_value(), wanted) << number;
        if (key) {
            EXPECT_EQ(key->number(), number);
            ++keys;
        }
    }
    EXPECT_EQ(keys, 26);
}

// The engine works at compile time as well.
static_assert(NameTotal(u"Ann") == 11);
static_assert(std::get<CharacteristicKey>(ClassifyNameTotal(46)).number() == 37);
