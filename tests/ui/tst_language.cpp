/*
 * Checks messageLanguage() against a table of locale settings and the language code expected for
 * each. The _data() slot fills the table, and Qt Test then runs the slot of the same name without
 * the suffix once per row. The settings come from the rows as plain strings, so the results do not
 * hang on the environment the test runs in.
 */
#include "language.h"

#include <QTest>

// The language the locale variables pick, as gettext picks its messages' language.
class tst_language : public QObject
{
    Q_OBJECT

private slots:
    void pickedAsGettextPicks_data();
    void pickedAsGettextPicks();
};

void tst_language::pickedAsGettextPicks_data()
{
    // The column names and types must match the QFETCH lines, which look them up at run time; each
    // row streams its values in this order.
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picked");

    // clang-format off
    //                                      LC_ALL        LC_MESSAGES   LANG           LANGUAGE        picked
    QTest::newRow("nothing set")         << ""          << ""          << ""           << ""            << "en";
    QTest::newRow("LANG German")         << ""          << ""          << "de_DE.UTF-8" << ""           << "de";
    QTest::newRow("LANG French Canada")  << ""          << ""          << "fr_CA.UTF-8" << ""           << "fr";
    QTest::newRow("LANG with modifier")  << ""          << ""          << "de_DE@euro"  << ""           << "de";
    QTest::newRow("LANG bare language")  << ""          << ""          << "fr"          << ""           << "fr";
    // Spanish is not among the languages picked from, so the result falls back to "en".
    QTest::newRow("LANG other language") << ""          << ""          << "es_ES.UTF-8" << ""           << "en";
    QTest::newRow("LANG English")        << ""          << ""          << "en_GB.UTF-8" << ""           << "en";
    QTest::newRow("LC_MESSAGES over LANG") << ""        << "fr_FR.UTF-8" << "de_DE.UTF-8" << ""         << "fr";
    QTest::newRow("LC_ALL over both")    << "de_AT.UTF-8" << "fr_FR.UTF-8" << "en_US.UTF-8" << ""       << "de";
    QTest::newRow("LANGUAGE over LANG")  << ""          << ""          << "de_DE.UTF-8" << "fr"         << "fr";
    // The list is tried from the left: es and pt_BR are passed over, de is taken, and fr is never
    // reached.
    QTest::newRow("LANGUAGE first known wins") << ""    << ""          << "en_US.UTF-8" << "es:pt_BR:de:fr" << "de";
    // English counts as a known language, so en_GB ends the search before de.
    QTest::newRow("LANGUAGE English first") << ""       << ""          << "de_DE.UTF-8" << "en_GB:de"   << "en";
    QTest::newRow("LANGUAGE empty entries") << ""       << ""          << "en_US.UTF-8" << "::fr_BE::"  << "fr";
    // With es and it both unknown, the choice goes back to the locale, here de.
    QTest::newRow("LANGUAGE none known") << ""          << ""          << "de_DE.UTF-8" << "es:it"      << "de";
    QTest::newRow("LANGUAGE none known, locale other") << "" << ""     << "es_ES.UTF-8" << "it"         << "en";
    // Only a plain C or POSIX locale turns LANGUAGE off; C.UTF-8 leaves it in force.
    QTest::newRow("LANGUAGE under C.UTF-8") << ""       << ""          << "C.UTF-8"     << "de"         << "de";
    QTest::newRow("LANGUAGE under C")    << ""          << ""          << "C"           << "de"         << "en";
    QTest::newRow("LANGUAGE under POSIX") << ""         << ""          << "POSIX"       << "fr"         << "en";
    // No locale set at all counts as C, so LANGUAGE is ignored.
    QTest::newRow("LANGUAGE with no locale") << ""      << ""          << ""            << "de"         << "en";
    QTest::newRow("LC_ALL C over German LANG") << "C"   << ""          << "de_DE.UTF-8" << "fr"         << "en";
    QTest::newRow("LC_MESSAGES C over German LANG") << "" << "C"       << "de_DE.UTF-8" << "fr"         << "en";
    QTest::newRow("LANG German, LC_ALL French") << "fr_FR.UTF-8" << "" << "de_DE.UTF-8" << ""           << "fr";
    // clang-format on
}

void tst_language::pickedAsGettextPicks()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, picked);
    // The braces fill the argument by position, and all four values are strings, so a swapped pair
    // would still compile.
    QCOMPARE(messageLanguage({lcAll, lcMessages, lang, language}), picked);
}

QTEST_APPLESS_MAIN(tst_language)
#include "tst_language.moc"
