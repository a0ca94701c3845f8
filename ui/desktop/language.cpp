#include "language.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

namespace {

const QStringList TranslatedLanguages = {QStringLiteral("de"), QStringLiteral("fr")};
const QString SourceLanguage = QStringLiteral("en");

// The language part of a locale name such as "de_AT.UTF-8@euro".
QString languageOf(const QString &localeName)
{
    const qsizetype end = localeName.indexOf(QRegularExpression(QStringLiteral("[_.@]")));
    return localeName.left(end);
}

bool speaks(const QString &language)
{
    return language == SourceLanguage || TranslatedLanguages.contains(language);
}

QString currentLanguage = SourceLanguage;

// Qt's texts that the program's translations give otherwise, and that therefore are theirs too:
// Qt's German window menu gives Minimize the access key of Close (M&inimieren, Schl&ießen), its
// French one words Stay on Top as an order to leave the window in front, and its right-click
// menus give Copy and Paste other keys than the Edit menu does (Einf&ügen, Cop&ier, Co&ller).
[[maybe_unused]] constexpr const char *QtTextsRetranslated[] = {
    QT_TRANSLATE_NOOP("QMdiSubWindow", "Mi&nimize"),
    QT_TRANSLATE_NOOP("QMdiSubWindow", "Stay on &Top"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste"),
};

} // namespace

LocaleVariables localeVariablesOfEnvironment()
{
    return {qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG"), qEnvironmentVariable("LANGUAGE")};
}

QString messageLanguage(const LocaleVariables &variables)
{
    QString locale = QStringLiteral("C"); // what the C library falls back to
    for (const QString *variable : {&variables.lcAll, &variables.lcMessages, &variables.lang}) {
        if (!variable->isEmpty()) {
            locale = *variable;
            break;
        }
    }
    // In the C locale a program's messages are those it was written with, whatever LANGUAGE says.
    if (locale != u"C" && locale != u"POSIX") {
        for (const QString &entry : variables.language.split(u':', Qt::SkipEmptyParts)) {
            if (const QString language = languageOf(entry); speaks(language))
                return language;
        }
    }
    const QString language = languageOf(locale);
    return speaks(language) ? language : SourceLanguage;
}

void useLanguage(const QString &language)
{
    // Qt's own texts (the window menu, the text boxes' right-click menus, the message boxes'
    // buttons), then the program's, which are looked up first.
    static QTranslator program;
    static QTranslator qt;
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    currentLanguage = TranslatedLanguages.contains(language) ? language : SourceLanguage;
    if (currentLanguage == SourceLanguage)
        return;
    const QString folder = QStringLiteral(":/i18n");
    if (qt.load(QStringLiteral("qtbase_") + currentLanguage, folder))
        QCoreApplication::installTranslator(&qt);
    if (program.load(QStringLiteral("velmora_") + currentLanguage, folder))
        QCoreApplication::installTranslator(&program);
}

QString translatedBeforeStart(const char *context, const char *text)
{
    static const QTranslator *const translations = [] {
        auto *loaded = new QTranslator;
        const QString language = messageLanguage(localeVariablesOfEnvironment());
        if (TranslatedLanguages.contains(language))
            (void)loaded->load(QStringLiteral("velmora_") + language, QStringLiteral(":/i18n"));
        return loaded;
    }();
    const QString translated = translations->translate(context, text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QLocale messageLocale()
{
    if (currentLanguage == u"de")
        return QLocale(QLocale::German, QLocale::Germany);
    if (currentLanguage == u"fr")
        return QLocale(QLocale::French, QLocale::France);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
