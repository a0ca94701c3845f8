#pragma once

#include <QLocale>
#include <QString>

// The language the program speaks: German, French or English, picked from the locale variables
// as gettext picks the language of its messages, and put in place for the whole application.

// The values of the locale variables that decide the language; an unset one is empty.
struct LocaleVariables
{
    QString lcAll;
    QString lcMessages;
    QString lang;
    QString language; // LANGUAGE: a colon-separated list of languages, the preferred first
};

LocaleVariables localeVariablesOfEnvironment();

// "de", "fr" or "en". The first of LC_ALL, LC_MESSAGES and LANG that is set names the locale;
// unless that is the C or POSIX locale, the first language of LANGUAGE that the program speaks
// wins; otherwise the locale's own language. Any other language gets English.
QString messageLanguage(const LocaleVariables &variables);

// Makes the program, and Qt's own texts in its windows and menus, speak the language ("de",
// "fr" or "en"), from the translations built into the program. Windows made before keep their
// texts.
void useLanguage(const QString &language);

// The locale that numbers in messages are written in: that of the language in use.
QLocale messageLocale();

// A text in the language the locale variables pick, for a message given before the application
// is made, when no translator can be installed yet.
QString translatedBeforeStart(const char *context, const char *text);
