#include "reading.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int NoSelection = -1;

// The last day the entry window offers for a month.
int LastOfferedDay(int month)
{
    switch (month) {
    case 1:
        return 29;
    case 3:
    case 5:
    case 8:
    case 10:
        return 30;
    default:
        return 31;
    }
}

// The outcomes the birth number must have, written from what they mean rather than from the
// order of tests: the digital root of every day a month has, and fixed answers for the rest.
int ExpectedBirthNumber(int month, int day)
{
    const int digitalRoot = 1 + (day - 1) % 9;
    if (day == NoSelection)
        return 1;
    if (month == NoSelection)
        return day == 31 ? 1 : digitalRoot; // day 30 is still tested without a month, day 31 not
    if (day <= LastOfferedDay(month))
        return digitalRoot;
    return 1; // day 30 with February; day 31 with a short month
}

DateSelection Select(int month, int day)
{
    DateSelection date;
    if (month != NoSelection)
        date.monthIndex = static_cast<Int16>(month);
    if (day != NoSelection)
        date.dayIndex = static_cast<Int16>(day - 1);
    return date;
}

} // namespace

TEST(BirthNumber, EveryMonthStateTimesEveryDayState)
{
    for (int month = NoSelection; month <= 11; ++month) {
        for (int day = NoSelection; day <= 31; ++day) {
            if (day == 0)
                continue;
            EXPECT_EQ(BirthNumber(Select(month, day)), ExpectedBirthNumber(month, day))
                << "month index " << month << ", day " << day;
        }
    }
}

TEST(BirthNumber, TheMonthGuardsDecideTheDatesTheWindowNeverOffers)
{
    struct Case
    {
        int month;
        int day;
        Int16 birthNumber;
    };
    const Case cases[] = {
        {1, 29, 2}, // the last day of February
        {1, 30, 1},           {1, 31, 1},           {3, 31, 1}, // April
        {0, 31, 4},           {11, 31, 4},          {3, 30, 3},
        {NoSelection, 30, 3}, {NoSelection, 31, 1}, {NoSelection, NoSelection, 1},
        {6, NoSelection, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BirthNumber(Select(c.month, c.day)), c.birthNumber) << c.month << "/" << c.day;
}

static_assert(BirthNumber({.monthIndex = 0, .dayIndex = 30}) == 4);
static_assert(BirthNumber({.monthIndex = std::nullopt, .dayIndex = 29}) == 3);
