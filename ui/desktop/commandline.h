#pragma once

#include <array>

// The program takes no command line. QApplication acts on options of its own (-style,
// -stylesheet, -reverse, -qwindowtitle, -qwindowgeometry, -platform and more), so it is handed
// the program's name alone, whatever followed it; the environment still chooses the platform.
class NoCommandLine
{
public:
    NoCommandLine(int argc, char *argv[])
        : arguments {argc > 0 && argv[0] ? argv[0] : programName, nullptr}
    { }
    NoCommandLine(const NoCommandLine &) = delete;
    NoCommandLine &operator=(const NoCommandLine &) = delete;

    // For QApplication, which keeps both for as long as it lives.
    int &argc() { return count; }
    char **argv() { return arguments.data(); }

private:
    char programName[8] = "velmora";
    int count = 1;
    std::array<char *, 2> arguments;
};
