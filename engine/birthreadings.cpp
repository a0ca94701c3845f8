/*
 * Keeps the nine birth number readings as a table fixed at compile time and hands out one row by
 * its number. Each row lists its texts in the same order: the number, the periods of the year,
 * colours, lucky days, stones and the long description. That order has to match the members of
 * BirthReading, because the values are assigned by position. The lookup goes by position too and
 * never reads the number written in a row, so moving a row would give its reading to another
 * number.
 */
#include "reading.h"

namespace engine {

namespace {

    // Lucky days that two birth numbers share, stored once so both rows point at the same text.
    constexpr std::string_view SaturdaySundayAndMonday = "Saturday, Sunday And Monday";
    // Used by the rows for 6 and 9, so an edit here changes both. The space before the first comma
    // is part of the text, like the uneven spacing in the table. Rows whose days are worded or
    // spaced differently keep their own text: 1 has "Sunday and Monday", while 7 has a capital
    // "And" followed by two spaces.
    constexpr std::string_view TuesdayThursdayAndFriday = "Tuesday , Thursday And Friday";

    // The readings for birth numbers 1 to 9, in row order. The irregular spacing inside some
    // texts is part of them.
    // clang-format off
constexpr std::array<BirthReading, 9> BirthReadings = { {
    { "1",
      "From 21st July to 28th August And From 21st March to 28th April",
      "All shades of Gold, Yellows and Bronze to Golden Brown",
      "Sunday and Monday",
      "Topaz, Amber, Yellow Diamond and all stones of these colours",
      "A person born under the birth number of 1, or any of its series, has the underlying "
      "principles of being in his or her work creative, inventive, strongly individual, "
      "definite in his or her views, and in consequence more or less obstinate and determined "
      "in all they as individuals undertake, more especially if they happen to be born between "
      "21st July and 28th August or from 21st March to 28th April. They like to lead rather "
      "than follow, and they are happiest when a task carries their own mark. Ideas come to "
      "them quickly, and they have the drive to turn those ideas into something real. Their "
      "weakness is impatience: they may push ahead before others are ready, or brush aside "
      "good advice because it was not their own. Learning to listen will double their "
      "strength. They are generous with praise for the work of others. In money they do best "
      "when they build slowly and avoid risky shortcuts. Rest matters for them more than they "
      "admit, so they should guard their health." },
    { "2",
      "From 20th June to 27th July",
      "All shades of green, from the darkest to the lightest, also cream and white,  but as far as possible, avoid all dark colours, especially black, purple and dark red.",
      "Sunday, Monday and Friday",
      "Purples, Moonstones, Pale Green Stones",
      "Number 2 persons are gentle by nature, imaginative, artistic, and romantic. They sense "
      "the moods of others quickly and often know what is needed before a word is spoken. "
      "Their minds are full of pictures and plans, and they bring grace and taste to whatever "
      "they touch; music, poetry and every gentle art come easily to them. They are kind "
      "friends and faithful partners, yet they may dream of a thing for a long time before "
      "taking the first step. Their fortunes improve when they join with someone practical who "
      "can help them carry a plan through. Worry drains their strength more than hard work "
      "does, so quiet surroundings, a settled home and regular rest keep them well. In love "
      "they are tender and devoted. Kind words mean more to them than they admit. Their advice "
      "to themselves should be simple: trust your gifts, finish what you begin, and let your "
      "gentleness be a source of courage." },
    { "3",
      "From 19th February to March  20th-27th And From 21st November to December 20th-27th",
      "Any shade of Mauve, Violet or Purple. All shades of Blue, Crimson and Rose are also favourable.",
      "Thursday, Friday and Tuesday",
      "Amethyst ",
      "Persons having a 3 for their birth number are decidedly ambitious; they are never "
      "satisfied by being in subordinate positions; their aim is to rise in the world, to have "
      "control and authority over others. They work hard and steadily, and they are not afraid "
      "of responsibility. Order and discipline come naturally to them, and they do well in "
      "positions of trust, in teaching or in any work where they can organise others. They are "
      "proud and independent, and they do not like to be under obligation to anyone. This "
      "pride can make them seem stern, and they may lose friends through a careless word; if "
      "they soften their manner, they gain wide support. In money matters they are usually "
      "careful and sensible. They should beware of taking on too much at once, for they tend "
      "to carry the load of others as well as their own. Their favourable days are Thursday, "
      "Friday and Tuesday, and plans begun in their good seasons tend to succeed. Rest and "
      "gentle exercise keep them well." },
    { "4",
      "From 21st June to July 20th-27th And From 22nd July to the end of August",
      "All half-shades, half-tones or Electric colours. Electric Blues and Grays seem the best of all.",
      SaturdaySundayAndMonday,
      "Sapphire (light or dark)",
      "Number 4 people have a distinct character of their own. They look at the world from an "
      "angle of their own and often notice what others overlook. Fresh methods appeal to them, "
      "and in their work they are willing to try what has not been tried. They do not make "
      "friends easily, yet the friends they make stay for life. They are loyal, practical and "
      "hard working, and they are at their best with a clear task and the freedom to do it "
      "their own way. Money may come slowly, and they should handle it with care, for they can "
      "spend on others more than they can afford. Beneath a firm surface they are sensitive "
      "and feel slights deeply, though they rarely show it. Their path is seldom easy, but it "
      "is honest and leads to quiet respect. They should trust their own judgement, keep "
      "patience in hard times, and let others see the warmth they hold back. A little humour "
      "eases their stiff ways and wins allies. Their lucky days are Saturday, Sunday and "
      "Monday." },
    { "5",
      "From 21st May to June 20th-27th And From 21st August to September 20th-27th",
      "All shades of Light Gray, White and Glistening materials. Avoid dark colours.",
      "Wednesday And Friday",
      "Diamond and all glittering and shimmering things; also ornaments made of Platinum or Silver.",
      "The number 5 people make friends easily and get on with almost everyone. They are quick "
      "in thought and in speech, lively company, and eager for every new experience. Variety "
      "suits them, and they grow restless when life becomes too settled. Ideas come to them "
      "easily, and they often find ways to earn from plans that others would not think of. "
      "Their danger lies in doing too many things at once and in spending their energy before "
      "a task is finished. They should learn to choose, to finish what they begin, and to save "
      "for quieter days. They are generous and warm, though they may find it hard to stay with "
      "one place or one plan. They gain through trade, writing, speaking and any work that "
      "brings them among people. Too much rush can strain their nerves, so they should keep "
      "regular hours and take time to be quiet. When they slow down, their best work follows. "
      "Music and talk cheer them. Their lucky days are Wednesday and Friday, and light colours "
      "suit them best." },
    { "6",
      "From 20th April to May 20th-27th And From 21st September to October 20th-27th",
      "All shades of Blue, from the lightest to the darkest. Also all shades of Rose or Pink. Avoid Black or Dark Purple.",
      TuesdayThursdayAndFriday,
      "Turquoise",
      "The number 6 people are extremely magnetic; they attract others to them and they are "
      "loved and often worshipped by those under them. They love beauty and harmony in every "
      "form and make their homes warm and welcoming. They are loyal friends and devoted "
      "partners, and they will go to any lengths for those they care about. Art, music and "
      "comfort appeal to them, and they have a gift for putting others at ease. They dislike "
      "quarrels and will give way for the sake of peace, though once their minds are made up "
      "they hold firm. They are often lucky in money, yet they may spend freely on pleasure "
      "and on gifts, so they should keep some savings aside. Their warmth draws many people to "
      "them, and they should choose with care whom they trust. They do well in work that "
      "serves or pleases others. Their health is usually good, but they should take care with "
      "rich food and with the strain of worrying over others. Their lucky days are Tuesday, "
      "Thursday and Friday, and blue suits them well." },
    { "7",
      "From 21st June to the end of July",
      "All shades of Green. Also White And Yellow. Avoid all dark colours.",
      "Sunday And  Monday",
      "Moonstones And Pearls.",
      "The number 7 people are very independent, original and have strongly marked "
      "individuality. They think for themselves and like to find their own way through life. "
      "Many of them are drawn to the quieter questions of life and often see beneath the "
      "surface of events. Some part of their lives may be spent far from where they began. "
      "They are often gifted writers, painters or thinkers, with a dreamy and poetic turn of "
      "mind. They do not care much for money for its own sake, and this can leave them short "
      "at times, so they should plan ahead and put some savings aside. They make good friends, "
      "though they keep a part of themselves private. They do best in calm surroundings and "
      "should avoid crowded and noisy places that tire them. Long walks and time by the water "
      "restore them. Their intuition is strong and often proves right, and they should learn "
      "to trust it. They should take care not to drift, and give their fine ideas a firm form. "
      "Their lucky days are Sunday and Monday." },
    { "8",
      "From  21st December to January 20th-27th And From that date to February 19th-26th",
      "All shades of Dark Gray, Black, Dark Blue and Purple.",
      SaturdaySundayAndMonday,
      "Amethyst, Dark Toned Sapphire, Black Pearl And Black Diamond.",
      "Number 8 people are invariably much misunderstood in their lives and perhaps for this "
      "reason they feel intensely lonely at heart. Yet beneath a reserved manner they have "
      "warm hearts and a strong sense of duty. They are serious, steady and deep in feeling, "
      "and they can carry heavy loads without complaint. They may meet delays early in life, "
      "but their patience and will to keep going bring them success in the end. They often "
      "rise to positions of weight and trust, and their word can be relied upon. They should "
      "beware of gloom and of shutting others out, and let their friends see the kindness "
      "under their quiet manner. In money they are careful and can build up savings over time. "
      "Fresh air, light food and regular rest keep them well. Their loyalty is treasured by "
      "friends. They should look for bright company and cheerful work, and make time for "
      "simple pleasures. Their lucky days are Saturday, Sunday and Monday, and the later part "
      "of their lives is often their happiest." },
    { "9",
      "From 21st March to April 19th-26th And From 21st October to November 20th-27th",
      "All shades of Crimson or Red. Also all tones of Rose And Pink.",
      TuesdayThursdayAndFriday,
      "Ruby, Garnet And Bloodstone.",
      "Number 9 persons are fighters in all they attempt in life. They have great courage and "
      "a strong will, and they do not give up easily. Difficulties seem only to make them more "
      "determined, and they often win where others fail. They are energetic and active, and "
      "they like to take charge of affairs. They are honest and direct, and they have little "
      "patience with deceit or with half-hearted work. A quick temper can cause them trouble, "
      "and they should learn to count to ten before they speak in anger. They are loyal and "
      "protective towards those they love, and they make brave friends in hard times. They "
      "should rest before they are worn out and learn to forgive quickly. Their health needs "
      "care, and they should not rush headlong into risks. In money they do well through their "
      "own effort, though they may spend freely. They should seek peace at home and with their "
      "family. Their lucky days are Tuesday, Thursday and Friday, and red suits them well. "
      "Patience will be their best weapon." },
} };
    // clang-format on

} // namespace

// Returns a reference into the constant table, so nothing is copied and the reference stays valid
// as long as the program runs. There is no failure result: a number outside 1 to 9 gets the
// reading for 1, so 0, -3 and 10 all lead to the same row as 1. A caller that has to tell such a
// number from a real 1 must check it before calling, because the returned row does not show the
// difference.
const BirthReading &BirthReadingFor(Int16 birthNumber)
{
    // The upper limit follows the array's declared size, now 9, and not the number of rows written
    // out. If that size were raised without adding a row, the last element would be filled with
    // default values and still count as in range, so the two have to change together. The cast
    // brings the size to the signed type of the number, which keeps the comparison between like
    // types.
    const bool inRange
        = birthNumber >= 1 && birthNumber <= static_cast<Int16>(BirthReadings.size());
    // Numbers start at 1 and indexes at 0, so 1 reads element 0 and 9 reads element 8. The
    // subtraction is converted to the unsigned index type only when the number is in range; for 0
    // the result would be -1, which turns into a huge index. Since operator[] is not required to
    // check its index, the range test is what keeps the access inside the table. The 0 in the
    // other branch is the index of the row for birth number 1, not a birth number.
    return BirthReadings[inRange ? static_cast<std::size_t>(birthNumber - 1) : 0];
}

} // namespace engine
