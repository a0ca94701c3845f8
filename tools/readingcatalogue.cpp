// Writes the engine's reading texts as a C++ file that lupdate reads, so that the translation
// files list them under their ids with the engine's own English, as the windows look them up.
// The file is never compiled: it exists for lupdate alone.

#include "readingcatalogue.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

std::string cppLiteral(std::string_view text)
{
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            literal += '\\';
        literal += c;
    }
    return literal + '"';
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: velmora_readingcatalogue OUTPUT.cpp\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Written by velmora_readingcatalogue from the engine's texts, for lupdate.\n"
           "static const char *const readings[][3] = {\n";
    for (const ReadingCatalogue::Entry &entry : ReadingCatalogue::entries()) {
        out << "    QT_TRANSLATE_NOOP3(\"Reading\", " << cppLiteral(entry.english) << ", "
            << cppLiteral(entry.id) << "),\n";
    }
    out << "};\n";
    return out ? 0 : 1;
}
