/*
 * Checks the strings the engine returns for its readings. Long texts go through ExpectLongText(),
 * which compares an opening and a total length, while short fields and the suggestion messages are
 * compared in full. Some tests look at addresses instead of contents, to learn whether two numbers
 * are answered with the same stored text. The expected values are literals in the tests, so a
 * deliberate change of wording has to be made here as well as in the engine.
 */
#include "reading.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace engine;

namespace {

// The accepted range runs from the space to the tilde, so line breaks, tabs and other control
// characters fail as well as accented letters. An empty text passes, since the loop finds nothing
// to refuse; the length check beside it in ExpectLongText() is what catches a missing text.
bool IsOneLineOfPlainAscii(std::string_view text)
{
    for (char c : text) {
        // Both bounds matter for bytes above 127: where char is signed such a byte is negative and
        // falls below the space, and where it is unsigned it lies above the tilde. The byte 0xC3
        // is -61 in the first case and 195 in the second.
        if (c < ' ' || c > '~')
            return false;
    }
    return true;
}

// One long text as the engine gave it, with the properties it must have. The views own nothing, so
// the characters behind them have to outlive the check; the openings in the tables are string
// literals, which last for the whole run.
struct LongText
{
    std::string_view text;
    std::string_view opening;
    // Counted in chars without a terminating NUL, because it is compared with string_view::size().
    std::size_t length;
    // The default lets a table in which no text ends with a space leave this value out, as the one
    // for the birth numbers does.
    bool endsWithSpace = false;
};

// Uses EXPECT rather than ASSERT checks throughout, so one altered text reports all of its
// differences in a single run.
void ExpectLongText(const LongText &expected, const std::string &label)
{
    // The checks below fail with the same source lines for every row, so the label is what tells
    // which row was being looked at.
    SCOPED_TRACE(label);
    EXPECT_TRUE(expected.text.starts_with(expected.opening)) << expected.text;
    EXPECT_EQ(expected.text.size(), expected.length);
    // The opening covers just the first part of a text; this looks through the remainder for stray
    // characters too.
    EXPECT_TRUE(IsOneLineOfPlainAscii(expected.text));
    EXPECT_EQ(expected.text.ends_with(' '), expected.endsWithSpace);
}

} // namespace

// The rows cover all 26 numbers that can be keys: the 23 from 10 to 32, then 37, 43 and 51.
TEST(ReadingTexts, EveryCharacteristicTextOpensAsGivenAndHasItsLength)
{
    struct Row
    {
        Int16 key;
        std::string_view opening;
        std::size_t length;
        // True for the keys 16 and 18, whose texts end in a space that must be kept.
        bool endsWithSpace;
    };
    // clang-format off
    const Row rows[] = {
        { 10, "Your Characteristic Number is 10 - Symbolised as the wheel of fortune.", 299, false },
        { 11, "Your Characteristic Number is 11 - This is an ominous number to occultists.", 274, false },
        { 12, "Your Characteristic Number is 12 - The symbolism of this number is suffering and anxiety of mind.", 236, false },
        { 13, "Your Characteristic Number is 13 - This is a number indicating change of plans, place, and such-like, and is not unfortunate, as is generally supposed.", 633, false },
        { 14, "Your Characteristic Number is 14 - This is a number of movement, combination of people and things, and danger from natural forces, such as tempests, water, air, or fire.", 515, false },
        { 15, "Your Characteristic Number is 15 - This is a number of occult significance, of magic and mystery.", 554, false },
        { 16, "Your Characteristic Number is 16 - This number has a most peculiar occult symbolism.", 430, true },
        { 17, "Your Characteristic Number is 17 - This is a highly spiritual number, and is expressed in symbolism by the 8 pointed star of Venus.", 508, false },
        { 18, "Your Characteristic Number is 18 - This number has a difficult symbolism to translate.", 745, true },
        { 19, "Your Characteristic Number is 19 - This number is regarded as fortunate and extremely favourable.", 281, false },
        { 20, "Your Characteristic Number is 20 - This number is called 'the awakening' also 'the judgement.'", 711, false },
        { 21, "Your Characteristic Number is 21- This number is symbolised by the picture of 'the universe,' and it is also called 'the Crown of the Magi.'", 438, false },
        { 22, "Your Characteristic Number is 22 - This number is symbolised by 'a Good Man blinded by the folly of others, with a knapsack on his back full of errors.'", 580, false },
        { 23, "Your Characteristic Number is 23 - This number is called 'the royal star of the lion.'", 279, false },
        { 24, "Your Characteristic Number is 24 - This number is fortunate.", 282, false },
        { 25, "Your Characteristic Number is 25 - This is a number denoting strength gained through experience, and benefits obtained through observation of people and things.", 323, false },
        { 26, "Your Characteristic Number is 26 - This number is full of the gravest warnings for the future.", 333, false },
        { 27, "Your Characteristic Number is 27 - This is a good number and is symbolised as 'the sceptre.'", 454, false },
        { 28, "Your Characteristic Number is 28 - This number is full of contradictions.", 466, false },
        { 29, "Your Characteristic Number is 29 - This number indicates uncertainties, treachery, and deception of others.", 326, false },
        { 30, "Your Characteristic Number is 30 -This is a number of thoughtful deduction, retrospection, and mental superiority over one's fellows, but, as it seems to belong completely to the mental plane, the persons it represents are likely to put all material things on one side, not because they have to, but because they wish to do so.", 563, false },
        { 31, "Your Characteristic Number is 31- The person that this number represents is self contained, lonely, and isolated from his/her fellows.", 202, false },
        { 32, "Your Characteristic Number is 32 - This number has a magical power.", 396, false },
        { 37, "Your Characteristic Number is 37 - This number has a distinct potency of its own.", 313, false },
        { 43, "Your Characteristic Number is 43 - This is an unfortunate number.", 233, false },
        { 51, "Your Characteristic Number is 51 - This number has a very powerful potency of its own.", 366, false },
    };
    // clang-format on
    for (const Row &row : rows) {
        const auto key = CharacteristicKey::of(row.key);
        // The key is empty for a number without a reading. ASSERT leaves the test at this point,
        // so an empty key is not dereferenced below.
        ASSERT_TRUE(key);
        ExpectLongText({CharacteristicText(*key), row.opening, row.length, row.endsWithSpace},
                       "key " + std::to_string(row.key));
    }
}

// The test of the other birth reading fields does not compare dobPrediction, so its nine texts are
// checked here.
TEST(ReadingTexts, EveryDateOfBirthReadingOpensAsGivenAndHasItsLength)
{
    struct Row
    {
        Int16 birthNumber;
        std::string_view opening;
        std::size_t length;
    };
    // clang-format off
    const Row rows[] = {
        { 1, "A person born under the birth number of 1, or any of its series, has the underlying principles of being in his or her work creative, inventive, strongly individual, definite in his or her views, and in consequence more or less obstinate and determined in all they as individuals undertake, more especially if they happen to be born between 21st July and 28th August or from 21st March to 28th April.", 972 },
        { 2, "Number 2 persons are gentle by nature, imaginative, artistic, and romantic.", 888 },
        { 3, "Persons having a 3 for their birth number are decidedly ambitious; they are never satisfied by being in subordinate positions; their aim is to rise in the world, to have control and authority over others.", 970 },
        { 4, "Number 4 people have a distinct character of their own.", 947 },
        { 5, "The number 5 people make friends easily and get on with almost everyone.", 965 },
        { 6, "The number 6 people are extremely magnetic; they attract others to them and they are loved and often worshipped by those under them.", 981 },
        { 7, "The number 7 people are very independent, original and have strongly marked individuality.", 973 },
        { 8, "Number 8 people are invariably much misunderstood in their lives and perhaps for this reason they feel intensely lonely at heart.", 976 },
        { 9, "Number 9 persons are fighters in all they attempt in life.", 983 },
    };
    // clang-format on
    for (const Row &row : rows) {
        // endsWithSpace is not given and stays false, so a reading that gained a trailing space
        // would fail.
        ExpectLongText({BirthReadingFor(row.birthNumber).dobPrediction, row.opening, row.length},
                       "birth number " + std::to_string(row.birthNumber));
    }
}

// A total that is no key itself is lowered in steps of nine until it meets one, and must then show
// that key's text: 33 - 9 = 24 and 52 - 9 = 43.
TEST(ReadingTexts, TotalsFromThirtyThreeShowTheirKeysText)
{
    // std::get throws when the total leads to advice about the name instead of a key, so this
    // helper suits totals from 10 to 52.
    const auto textForTotal = [](Int16 total) {
        return CharacteristicText(std::get<CharacteristicKey>(ClassifyNameTotal(total)));
    };
    EXPECT_TRUE(textForTotal(33).starts_with(
        "Your Characteristic Number is 24 - This number is fortunate."));
    EXPECT_TRUE(textForTotal(52).starts_with("Your Characteristic Number is 43"));
    // EXPECT_EQ on two char pointers compares addresses, not characters. It therefore shows that
    // 46, lowered to 37, leads to the same stored text as 37 itself and not merely to an equal
    // one.
    EXPECT_EQ(textForTotal(46).data(), textForTotal(37).data());
    // Two steps are needed here: 42 - 9 = 33 is not a key, but 33 - 9 = 24 is.
    EXPECT_EQ(textForTotal(42).data(), textForTotal(24).data());
}

// Both advice values are built empty, so the type alone selects the message.
TEST(ReadingTexts, SuggestionMessagesAreExact)
{
    EXPECT_EQ(SuggestionText(FullNameWanted {}),
              "Please Enter Your Full Name For Better Calculations");
    EXPECT_EQ(SuggestionText(ShortNameWanted {}),
              "Please Enter Your Short Name For Better Calculations");
}

// The spelling is compared character by character, including double spaces, a space before a comma
// and the mix of "and" and "And". Tidying a row here makes the test fail unless the engine's text
// changes alike. The empty last member of each row is not compared.
TEST(BirthReadings, FieldsAreExactlyAsWritten)
{
    // clang-format off
    const BirthReading expected[] = {
        { "1", "From 21st July to 28th August And From 21st March to 28th April", "All shades of Gold, Yellows and Bronze to Golden Brown", "Sunday and Monday", "Topaz, Amber, Yellow Diamond and all stones of these colours", {} },
        { "2", "From 20th June to 27th July", "All shades of green, from the darkest to the lightest, also cream and white,  but as far as possible, avoid all dark colours, especially black, purple and dark red.", "Sunday, Monday and Friday", "Purples, Moonstones, Pale Green Stones", {} },
        { "3", "From 19th February to March  20th-27th And From 21st November to December 20th-27th", "Any shade of Mauve, Violet or Purple. All shades of Blue, Crimson and Rose are also favourable.", "Thursday, Friday and Tuesday", "Amethyst ", {} },
        { "4", "From 21st June to July 20th-27th And From 22nd July to the end of August", "All half-shades, half-tones or Electric colours. Electric Blues and Grays seem the best of all.", "Saturday, Sunday And Monday", "Sapphire (light or dark)", {} },
        { "5", "From 21st May to June 20th-27th And From 21st August to September 20th-27th", "All shades of Light Gray, White and Glistening materials. Avoid dark colours.", "Wednesday And Friday", "Diamond and all glittering and shimmering things; also ornaments made of Platinum or Silver.", {} },
        { "6", "From 20th April to May 20th-27th And From 21st September to October 20th-27th", "All shades of Blue, from the lightest to the darkest. Also all shades of Rose or Pink. Avoid Black or Dark Purple.", "Tuesday , Thursday And Friday", "Turquoise", {} },
        { "7", "From 21st June to the end of July", "All shades of Green. Also White And Yellow. Avoid all dark colours.", "Sunday And  Monday", "Moonstones And Pearls.", {} },
        { "8", "From  21st December to January 20th-27th And From that date to February 19th-26th", "All shades of Dark Gray, Black, Dark Blue and Purple.", "Saturday, Sunday And Monday", "Amethyst, Dark Toned Sapphire, Black Pearl And Black Diamond.", {} },
        { "9", "From 21st March to April 19th-26th And From 21st October to November 20th-27th", "All shades of Crimson or Red. Also all tones of Rose And Pink.", "Tuesday , Thursday And Friday", "Ruby, Garnet And Bloodstone.", {} },
    };
    // clang-format on
    for (Int16 n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const BirthReading &actual = BirthReadingFor(n);
        // The order of the rows matters: number 1 is at index 0 and number 9 at index 8.
        const BirthReading &want = expected[n - 1];
        EXPECT_EQ(actual.birthNumber, want.birthNumber);
        EXPECT_EQ(actual.periods, want.periods);
        EXPECT_EQ(actual.luckyColours, want.luckyColours);
        EXPECT_EQ(actual.luckyDays, want.luckyDays);
        EXPECT_EQ(actual.jewels, want.jewels);
    }
    // "Amethyst " is eight letters and a space. If the space were trimmed both here and in the
    // engine, the comparison above would still pass, and this line would fail.
    EXPECT_EQ(BirthReadingFor(3).jewels.size(), 9u);
}

// Compares addresses, so a number out of range must be answered with the very object held for 1,
// not with an equal copy. The values lie just outside the range on both sides, 0 and 10, and at
// the two ends of a 16-bit integer.
TEST(BirthReadings, NumbersOutsideOneToNineGetTheReadingOfOne)
{
    for (Int16 n : {Int16(0), Int16(-1), Int16(10), Int16(-32768), Int16(32767)})
        EXPECT_EQ(&BirthReadingFor(n), &BirthReadingFor(1)) << n;
}

TEST(BirthReadings, OnlyTheTwoSharedLuckyDaysAreStoredOnce)
{
    // Number 1's days and number 7's look alike too, but differ in the capital of "And" and in a
    // double space, so they are separate texts.
    EXPECT_EQ(BirthReadingFor(4).luckyDays.data(), BirthReadingFor(8).luckyDays.data());
    EXPECT_EQ(BirthReadingFor(6).luckyDays.data(), BirthReadingFor(9).luckyDays.data());

    // Holds starting addresses, not contents: a string that two readings share enters the set
    // once, while equal strings stored apart enter it twice.
    std::set<const char *> places;
    for (Int16 n = 1; n <= 9; ++n) {
        const BirthReading &r = BirthReadingFor(n);
        for (std::string_view text :
             {r.birthNumber, r.periods, r.luckyColours, r.luckyDays, r.jewels, r.dobPrediction})
            places.insert(text.data());
    }
    // Nine readings of six strings make 54, less one for each of the two shared pairs, which
    // leaves 52. A further shared string would lower the count, and splitting a pair would raise
    // it.
    EXPECT_EQ(places.size(), 9u * 6u - 2u);
}
