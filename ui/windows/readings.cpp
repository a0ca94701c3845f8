/*
 * Gives the engine's reading texts in the program's language. Each function takes the English text
 * from the engine and its id from the reading catalogue, then looks up both together, so a change
 * to either loses the translation.
 */
#include "readings.h"

#include "readingcatalogue.h"

#include <QByteArray>
#include <QCoreApplication>

namespace {

// The translation of one text of the engine under its id.
QString translated(std::string_view english, const std::string &id)
{
    // The engine's texts are views, not necessarily closed by a NUL as translate() wants.
    const QByteArray source(english.data(), static_cast<qsizetype>(english.size()));
    // The id is passed as the disambiguation, and translate() returns the English source when it
    // finds no match.
    return QCoreApplication::translate("Reading", source.constData(), id.c_str());
}

} // namespace

namespace Readings {

QString characteristicText(engine::CharacteristicKey key)
{
    return translated(engine::CharacteristicText(key), ReadingCatalogue::idOf(key));
}

QString suggestionText(engine::FullNameWanted wanted)
{
    return translated(engine::SuggestionText(wanted), ReadingCatalogue::idOf(wanted));
}

QString suggestionText(engine::ShortNameWanted wanted)
{
    return translated(engine::SuggestionText(wanted), ReadingCatalogue::idOf(wanted));
}

BirthTexts birthTexts(engine::Int16 birthNumber)
{
    const engine::BirthReading &reading = engine::BirthReadingFor(birthNumber);
    const auto field = [&](const ReadingCatalogue::BirthField &which) {
        return translated(reading.*which.text, ReadingCatalogue::idOf(reading, which));
    };
    const auto &fields = ReadingCatalogue::BirthFields;
    // Filled by position: for birth number 3, fields[0] is looked up as "birth 3 periods". All
    // these values are strings, so reordering BirthFields would swap texts without a compile
    // error.
    return {QString::fromLatin1(reading.birthNumber.data(),
                                static_cast<qsizetype>(reading.birthNumber.size())),
            field(fields[0]),
            field(fields[1]),
            field(fields[2]),
            field(fields[3]),
            field(fields[4])};
}

} // namespace Readings
