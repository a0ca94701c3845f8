/*
 * Holds the wording of the characteristic readings and finds the one that belongs to a given key.
 * A key reaches this code after ClassifyNameTotal has turned a name total into a NameVerdict;
 * CharacteristicText passes it to TextIndex, which changes the key's number into a table position,
 * and the entry there is handed back as a view. The table and the index function sit in an unnamed
 * namespace, so other code reaches the readings through CharacteristicText. The two depend on each
 * other: the table stores no key numbers, so the order of its entries must match the arithmetic in
 * TextIndex. Nothing is written at run time, so calls may come in any order.
 */
#include "reading.h"

namespace engine {

namespace {

    // The characteristic readings, one per key in ascending order: 10 to 32, then 37, 43 and 51.
    // Each is a single line; the opening sentence names the key.
    // clang-format off
constexpr std::array<std::string_view, 26> CharacteristicTexts = {
    // 10
    "Your Characteristic Number is 10 - Symbolised as the wheel of fortune. Those who carry it "
    "know good seasons and lean ones, but each turn tends to leave them a step further on. Trust "
    "in your own plans, keep your word, and your good name will travel well. Use what you gain "
    "to lift others up with you.",
    // 11
    "Your Characteristic Number is 11 - This is an ominous number to occultists. It asks for "
    "care rather than fear. Keep your promises small and sure, speak plainly when something "
    "troubles you, and be slow to believe those who flatter you. A quiet watchfulness will keep "
    "it kind.",
    // 12
    "Your Characteristic Number is 12 - The symbolism of this number is suffering and anxiety of "
    "mind. At times its people may give much and get little. Rest the mind, share cares with "
    "friends you trust, and let worry go; calmer days follow.",
    // 13
    "Your Characteristic Number is 13 - This is a number indicating change of plans, place, and "
    "such-like, and is not unfortunate, as is generally supposed. The person it rules will often "
    "see the ground shift: a home left behind, a plan torn up and redrawn, a road that bends "
    "where it was meant to run straight. None of this needs to be feared. Each change clears "
    "space for something better, if you meet it with an open heart and do not cling to what has "
    "gone. Act with thought rather than haste, and let events ripen before you act. With a "
    "patient hand this number opens doors that stay closed to others, and much of its luck comes "
    "late.",
    // 14
    "Your Characteristic Number is 14 - This is a number of movement, combination of people and "
    "things, and danger from natural forces, such as tempests, water, air, or fire. Those it "
    "rules meet many people and handle many affairs, and trade of every kind tends to go well "
    "for them. Still, take sensible care near open water and in rough weather, and guard your "
    "health on long journeys. In business, test each offer, read every paper twice, and follow "
    "your own judgement rather than a loud voice. Caution is your friend.",
    // 15
    "Your Characteristic Number is 15 - This is a number of occult significance, of magic and "
    "mystery. Those who carry it have a quiet charm that wins people over without any need for "
    "force. They are warm, persuasive, and often gifted in music, art or the stage, and favours "
    "seem to find them easily. This number is lucky for reaching what one longs for, so long as "
    "that charm is used honestly and generously. Kept that way it is a fortunate number, and "
    "those who hold it find that help arrives just when it is needed most, often from some "
    "unexpected quarter.",
    // 16
    "Your Characteristic Number is 16 - This number has a most peculiar occult symbolism. It "
    "warns of sudden turns, of plans that falter at the last moment and of hopes built higher "
    "than their ground will bear. Those who carry it should look ahead, weigh every scheme, and "
    "keep their feet on firm ground. Acting with care and patience, they can turn its warnings "
    "to good use and come through each storm unharmed and a good deal wiser. ",
    // 17
    "Your Characteristic Number is 17 - This is a highly spiritual number, and is expressed in "
    "symbolism by the 8 pointed star of Venus. It speaks of peace, of love, and of a spirit that "
    "rises above old hardships. Those who carry it often grow in standing as the years go by, "
    "and the good they do is remembered long afterwards. It is a number of hope and steady "
    "faith, and it brings good fortune to all who keep to an honest path and listen to their "
    "inner voice. Kindness shown by them tends to return twice over.",
    // 18
    "Your Characteristic Number is 18 - This number has a difficult symbolism to translate. It "
    "tells of a tug of war between the bright and the shadowed sides of life: quarrels close to "
    "home, rivals who wear a friendly face, and plans undone by people working out of sight. "
    "Those who carry it should be wary in love and in money, and careful when travelling over "
    "water or in bad weather. Yet the number is far from hopeless. The person who meets its "
    "trials with courage, and uses strength to protect others rather than to crush them, can "
    "turn these warnings aside. Keep clear of anger and revenge, do good quietly, keep accounts "
    "in order, and choose confidants slowly. Trust that honest work outlasts every plot, and "
    "that patience is its own shield. ",
    // 19
    "Your Characteristic Number is 19 - This number is regarded as fortunate and extremely "
    "favourable. Those who carry it can expect warmth, esteem and the pleasure of seeing their "
    "plans come true, together with a bright and friendly future. Their cheer spreads to the "
    "people near them.",
    // 20
    "Your Characteristic Number is 20 - This number is called 'the awakening' also 'the "
    "judgement.' It speaks of a new purpose and a call to aims larger than oneself, though it "
    "does not promise riches on its own. Those who carry it feel a strong duty towards others "
    "and are often asked to work for the good of many. Their path runs through times of delay, "
    "and they will need faith to wait while results are slow in coming. They must not lose "
    "heart, for what they build will last and be remembered. It is not a number of worldly gain, "
    "yet it brings inner reward and quiet honour. Those who carry it should listen for the "
    "moment when an old task is finished and a new one begins, and step forward without looking "
    "back.",
    // 21
    "Your Characteristic Number is 21- This number is symbolised by the picture of 'the "
    "universe,' and it is also called 'the Crown of the Magi.' It is a number of progress, "
    "honours and general success. Those who carry it will rise in life, though often after long "
    "toil, so that what they win is earned and lasts. They win respect in later years and find a "
    "settled place among friends. It favours plans well prepared and patiently carried out.",
    // 22
    "Your Characteristic Number is 22 - This number is symbolised by 'a Good Man blinded by the "
    "folly of others, with a knapsack on his back full of errors.' Those who carry it are good "
    "at heart, but they can feel safe when they are not, and they may not see trouble until it "
    "is near. They trust freely, are easily led and can put their faith in dreams. Others may "
    "lay their own mistakes at their door. Yet the warning can be used well: if they learn to "
    "check the facts, to say no when needed, and to rely on their own good sense, the load they "
    "carry grows light and their path clears.",
    // 23
    "Your Characteristic Number is 23 - This number is called 'the royal star of the lion.' It "
    "brings success in one's plans, help from those in charge, and good fortune in most matters "
    "of life. Those who carry it have a generous and steady heart, and others gladly follow "
    "their lead.",
    // 24
    "Your Characteristic Number is 24 - This number is fortunate. Those who carry it gain "
    "through love, loyalty and friendship and do very well when they join forces with others. "
    "Their affairs often run smoothly when they least expect it, and a helping hand is rarely "
    "far away from them.",
    // 25
    "Your Characteristic Number is 25 - This is a number denoting strength gained through "
    "experience, and benefits obtained through observation of people and things. Its owners "
    "learn from every trial and come out much stronger for it. It is not always an easy path, "
    "but it is one that ends well for the patient and the watchful.",
    // 26
    "Your Characteristic Number is 26 - This number is full of the gravest warnings for the "
    "future. Those who carry it should choose partners with very great care, refuse schemes that "
    "promise too much, and weigh advice before following it. Keep your savings safe, trust your "
    "own caution, and let others take the risks you are not sure of.",
    // 27
    "Your Characteristic Number is 27 - This is a good number and is symbolised as 'the "
    "sceptre.' Those who carry it have a clear mind and a sound judgement, and they do best when "
    "they follow their own plans and ideas rather than the advice of the crowd. Others are glad "
    "to be led by them and feel safe in their care. It favours writers, thinkers and all who "
    "make new things, and it rewards honest work well done with steady gain. Pride is its one "
    "real snare.",
    // 28
    "Your Characteristic Number is 28 - This number is full of contradictions. Those it rules "
    "have real talent and great promise, yet they can lose ground through trusting the wrong "
    "people or through sudden reverses, and may have to start more than once. Lay money aside "
    "for later years, put agreements in writing, and be careful with partners. Hope and loss may "
    "take turns, but never give up; your gifts are real and will carry you again. True friends "
    "will stand by you.",
    // 29
    "Your Characteristic Number is 29 - This number indicates uncertainties, treachery, and "
    "deception of others. Those who carry it should be cautious in love and in trust, weigh each "
    "promise twice, and keep their own counsel. Steady habits and a few true friends bring them "
    "safely through its unsettled seasons into quieter years.",
    // 30
    "Your Characteristic Number is 30 -This is a number of thoughtful deduction, retrospection, "
    "and mental superiority over one's fellows, but, as it seems to belong completely to the "
    "mental plane, the persons it represents are likely to put all material things on one side, "
    "not because they have to, but because they wish to do so. Those it represents are often "
    "alone with their thoughts. It can be a powerful number for those who use it well, and a "
    "dull one for those who drift. They should share their ideas freely and stay open to the "
    "warmth of family and friends.",
    // 31
    "Your Characteristic Number is 31- The person that this number represents is self contained, "
    "lonely, and isolated from his/her fellows. Loyal friends, patience and a little openness "
    "will help them along.",
    // 32
    "Your Characteristic Number is 32 - This number has a magical power. Those who carry it work "
    "well with others and often bring people together for a common aim. They prosper when they "
    "hold to their own judgement, but they suffer when they let the stubbornness or folly of "
    "others rule their lives. Keep your own plans close, your mind firm and your word good, and "
    "this number will reward you richly.",
    // 37
    "Your Characteristic Number is 37 - This number has a distinct potency of its own. It stands "
    "for happy friendships in love and in partnership of every kind. Those who carry it are "
    "fortunate in their ties with others and gain through the help of friends. It is a kind and "
    "gentle number, bringing harmony and warmth.",
    // 43
    "Your Characteristic Number is 43 - This is an unfortunate number. Plans made with care may "
    "still go astray, and trials may arrive in clusters. Those who carry it must be prudent and "
    "patient, lean on true friends, and never lose hope.",
    // 51
    "Your Characteristic Number is 51 - This number has a very powerful potency of its own. "
    "Those who carry it have the spirit of a leader and may rise quickly in whatever they take "
    "up, chiefly in public service. Yet they must stay alert, guard their safety, and choose "
    "their friends with care, for success draws rivals as well as admirers. Calm courage serves "
    "them best.",
};
    // clang-format on

    constexpr std::size_t TextIndex(CharacteristicKey key)
    {
        // The number needs no range check here because CharacteristicKey has a private
        // constructor, and its factory, of, gives an empty optional for anything outside 10 to 32,
        // 37, 43 and 51. The branches below rely on that rule and have no path for an unknown
        // number. If of is ever widened to accept another number, this function and the table must
        // change with it, along with the array's size of 26. Otherwise the new key would compile
        // and quietly be given the wrong reading, or an index outside the table.
        const Int16 number = key.number();
        // The keys from 10 to 32 have no gaps, so their position is simply the distance from 10:
        // key 10 gives 0, key 24 gives 14 and key 32 gives 22, which fills the first 23 entries.
        // Only the upper end is tested, since no key is below 10. That lower limit matters,
        // because the subtraction is done in int and then cast to the unsigned std::size_t: a
        // number such as 9 would give -1 and turn into a huge index instead of a small negative
        // one.
        if (number <= 32)
            return static_cast<std::size_t>(number - 10);
        // The three keys above 32 stand apart from the run, so subtracting 10 would overshoot: 37
        // would give 27, past the last index, 25. They are matched one by one and take the places
        // straight after key 32, with 37 at 23, 43 at 24 and 51 at 25. The last arm does not test
        // for 51; it is simply what remains once the other keys have been dealt with. A new key
        // above 32 would therefore fall through to the reading for 51 unless it were given its own
        // test here and its own entry at the matching place in the table.
        return number == 37 ? 23 : number == 43 ? 24 : 25;
    }

} // namespace

// The caller needs a key, not a raw name total, so totals have to go through ClassifyNameTotal
// first. Several totals can end at one reading: 33 and 42 both map to key 24 in KeyForTotal, so
// both get index 14 here and the text that opens with 24, not with the total itself. Totals of 9
// or less and of 53 or more yield no key and are answered by SuggestionText instead. Unlike those
// overloads, this function is not constexpr and is defined outside the header, so the lookup can't
// be used in a constant expression, although the classification before it can.
std::string_view CharacteristicText(CharacteristicKey key)
{
    // The subscript does no bounds check of its own; it stays in range because TextIndex gives 0
    // to 25 for the keys that can exist, and the array has exactly 26 elements. Returning the
    // element copies a pointer and a length, not the characters, and the view stays valid for the
    // whole run because it points into string literals. The match between index and text also
    // rests on the commas in the table. Neighbouring literals are joined by the language, so a
    // comma lost between two readings would merge them, move each later reading down one place and
    // leave the last element an empty view, all without a compile error.
    return CharacteristicTexts[TextIndex(key)];
}

} // namespace engine
