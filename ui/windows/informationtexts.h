#pragma once

// The fixed texts of the Help windows, in English; translated() gives them in the language the
// program speaks. Multi-line texts end every line, the last one included, with CR LF, in every
// language.

#include <QCoreApplication>
#include <QString>

namespace InformationTexts {

inline constexpr char ContactAddress[] = "velmora@example.org";
inline constexpr char HomePageAddress[] = "velmora.example.org";

// clang-format off
// The About window's description.
inline constexpr char About[] =
    QT_TRANSLATE_NOOP("InformationTexts",
        "This computer program is your personal Numerologer. \r\n"
        "From the name and the date of birth which you enter, \r\n"
        "it can predict your lucky numbers, your lucky colours, \r\n"
        "your lucky days, the stones or jewels which suit you \r\n"
        "best and the lucky periods in your year, and it also \r\n"
        "adds a little astrology. Do try it out with your own \r\n"
        "name first, then with the names of all your friends. \r\n"
        "You may use it for as long and as often as you like. \r\n"
    );

// The About window's disclaimer, under Please Note.
inline constexpr char Disclaimer[] =
    QT_TRANSLATE_NOOP("InformationTexts",
        "This software is provided 'as is' and comes \r\n"
        "with no warranty either specified, or implied. \r\n"
        "The author claims no warranty of any kind \r\n"
        "for this program, for its content or for \r\n"
        "its design, and cannot be held responsible \r\n"
        "for anything that may come from its use. \r\n"
        "You are welcome to distribute this program \r\n"
        "freely and to make as many copies of it as \r\n"
        "you wish, but you may not sell it, or any \r\n"
        "part of it, to make a profit of any kind. \r\n"
        "Anyone who does sell it should know that \r\n"
        "the numbers are watching: such a deed \r\n"
        "brings bad karma, and the lucky days of \r\n"
        "the seller may become very rare indeed! \r\n"
    );

// The text of the What Is Numerology? window.
inline constexpr char Numerology[] =
    QT_TRANSLATE_NOOP("InformationTexts",
        "Numerology is a study of numbers and their influence on our life. \r\n"
        "Its roots reach far back in time, and many of the systems in use \r\n"
        "today go back mainly to Pythagoras, the ancient Greek philosopher. \r\n"
        "\r\n"
        "Experts in numerology use numbers to choose the right time for the \r\n"
        "major moves in life, such as investing money, getting married, \r\n"
        "going on a journey, changing jobs, or relocating to a new home. \r\n"
        "\r\n"
        "Numbers can also tell a great deal about a person: about character \r\n"
        "and purpose in life, about the motives behind what one does, and \r\n"
        "about the talents one was born with and may not yet know about. \r\n"
        "\r\n"
        "To many people numerology is only a game, a pleasant way to pass \r\n"
        "the time. To others it is a serious science, worth close study. \r\n"
        "\r\n"
        "Whichever it is to you, knowing your lucky numbers, your lucky days \r\n"
        "and the stones or jewels that suit you can unveil hidden potentials \r\n"
        "and help you make the most of them, day by day and year by year. \r\n"
    );

// The bug-report text of the Comments And Bug Reports window.
inline constexpr char Bugs[] =
    QT_TRANSLATE_NOOP("InformationTexts",
        "Despite all my efforts to make this software error free, \r\n"
        "some bugs might have crept in. If you happen to find \r\n"
        "any of them, please send me word at once by e-mail, \r\n"
        "so they can all be fixed soon. Thank you very much \r\n"
        "for your help! Please write to: velmora@example.org\r\n"
    );

// The comments line of the Comments And Bug Reports window.
inline constexpr char Comments[]
    = QT_TRANSLATE_NOOP("InformationTexts", "Send all your comments to velmora@example.org");
// clang-format on

inline QString translated(const char *text)
{
    return QCoreApplication::translate("InformationTexts", text);
}

} // namespace InformationTexts
