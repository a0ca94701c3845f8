#pragma once

// The engine's readings in the language the program speaks, looked up by their catalogue ids
// (readingcatalogue.h) in the translation context "Reading"; English where none is installed.

#include "reading.h"

#include <QString>

namespace Readings {

QString characteristicText(engine::CharacteristicKey key);
QString suggestionText(engine::FullNameWanted wanted);
QString suggestionText(engine::ShortNameWanted wanted);

// A birth reading's texts, as the predictions window shows them.
struct BirthTexts
{
    QString birthNumber;
    QString periods;
    QString luckyColours;
    QString luckyDays;
    QString jewels;
    QString dobPrediction;
};

BirthTexts birthTexts(engine::Int16 birthNumber);

} // namespace Readings
