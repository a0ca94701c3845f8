#include "testsupport.h"

#include "awaitedpaste.h"
#include "childwindow.h"
#include "frmabout.h"
#include "frmentry.h"
#include "frmerror.h"
#include "informationtexts.h"
#include "language.h"
#include "multilinetextbox.h"
#include "readingcatalogue.h"
#include "readings.h"

#include <QAbstractTextDocumentLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOption>
#include <QTextBlock>
#include <QTranslator>

// The program in German and French: every text translated, of the same shape as the English,
// and fitting its control as the English does; every access key still unique. English runs the
// same checks, for the texts as they are.
class tst_translations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void suggestionsFitTheirBox_data();
    void suggestionsFitTheirBox();
    void accessKeysStayUnique_data();
    void accessKeysStayUnique();
    void editCommandsHaveTheirKeysInEveryMenu_data();
    void editCommandsHaveTheirKeysInEveryMenu();
    void everyShownTextIsTranslated_data();
    void everyShownTextIsTranslated();
    void everyReadingIsTranslatedFromTheEnginesText_data();
    void everyReadingIsTranslatedFromTheEnginesText();
    void translationsKeepTheShapeOfTheEnglish_data();
    void translationsKeepTheShapeOfTheEnglish();
    void namesAndTitlesStayAsTheyAre_data();
    void namesAndTitlesStayAsTheyAre();
    void messagesWriteNumbersAsTheLanguageDoes_data();
    void messagesWriteNumbersAsTheLanguageDoes();
    void qtsOwnTextsSpeakTheLanguage();
};

namespace {

const QStringList Windows
    = {"Entry", "Prediction", "Suggestion", "About", "AboutNumero", "CommentsBugs"};

// Speaks a language while it lives, English again after it.
class LanguageInUse
{
public:
    explicit LanguageInUse(const QString &language) { useLanguage(language); }
    ~LanguageInUse() { useLanguage(QStringLiteral("en")); }
    Q_DISABLE_COPY_MOVE(LanguageInUse)
};

void addLanguageRows(const QStringList &languages)
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void addLanguageAndWindowRows(const QStringList &languages)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString &language : languages) {
        for (const QString &window : Windows)
            QTest::addRow("%s %s", qPrintable(language), qPrintable(window)) << language << window;
    }
}

// A caption as it is shown: "&&" is an ampersand, a single "&" marks the access key.
QString shown(QString caption)
{
    return caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// The access key of a caption, in lower case, or none.
QChar accessKey(const QString &caption)
{
    const QRegularExpressionMatch key
        = QRegularExpression(QStringLiteral("(?:^|[^&])(?:&&)*&([^&])")).match(caption);
    return key.hasMatch() ? key.captured(1).at(0).toLower() : QChar();
}

QString tooWide(const QWidget *control, const QString &text, int needed, int room)
{
    return QStringLiteral("%1 \"%2\": %3 px wide, room for %4")
        .arg(control->objectName(), text)
        .arg(needed)
        .arg(room);
}

void checkLabels(const QWidget *window, QStringList &faults)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue; // a picture
        const int needed = label->sizeHint().width();
        if (needed > label->width() || label->sizeHint().height() > label->height())
            faults << tooWide(label, label->text(), needed, label->width());
    }
}

void checkButtons(const QWidget *window, QStringList &faults)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int needed = button->fontMetrics().horizontalAdvance(shown(button->text()));
        // The margin the style itself keeps round a caption when it sizes a button to it: a
        // caption that fills the button to its edges reads as cut even before it is.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        if (needed > room.width() - margin)
            faults << tooWide(button, button->text(), needed, room.width() - margin);
    }
}

void checkFrameCaptions(const QWidget *window, QStringList &faults)
{
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>()) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = frame->alignment();
        const QStyle *style = frame->style();
        const QRect caption
            = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const QRect line
            = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
        // The caption ends before the frame's line turns down at its right corner.
        if (caption.right() >= line.right())
            faults << tooWide(frame, frame->title(), caption.right() - line.left() + 1,
                              line.width() - 1);
    }
}

void checkListItems(const QWidget *window, QStringList &faults)
{
    for (const QListWidget *list : window->findChildren<QListWidget *>()) {
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            const int needed = list->visualItemRect(item).left()
                + list->fontMetrics().horizontalAdvance(item->text());
            if (needed > list->viewport()->width())
                faults << tooWide(list, item->text(), needed, list->viewport()->width());
        }
    }
}

void checkLineEdits(const QWidget *window, QStringList &faults)
{
    for (const QLineEdit *box : window->findChildren<QLineEdit *>()) {
        // The frame on either side, and the line edit's own margin of 2 px inside it.
        const int frameWidth
            = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        const int room = box->width() - 2 * (frameWidth + 2);
        const int needed = box->fontMetrics().horizontalAdvance(box->text());
        if (needed > room)
            faults << tooWide(box, box->text(), needed, room);
    }
}

// The height of a multi-line box's text, laid out in the box.
qreal textHeight(const MultiLineTextBox *box)
{
    const QTextDocument *document = box->document();
    qreal height = 2 * document->documentMargin();
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        // The empty paragraph after the last line break shows nothing.
        if (block.next().isValid() || !block.text().isEmpty())
            height += document->documentLayout()->blockBoundingRect(block).height();
    }
    return height;
}

void checkMultiLineBoxes(const QWidget *window, QStringList &faults)
{
    for (const MultiLineTextBox *box : window->findChildren<MultiLineTextBox *>()) {
        // A text with line breaks of its own is hard-wrapped: none of its lines may wrap again.
        if (box->text().contains(u'\n')) {
            for (QTextBlock block = box->document()->firstBlock(); block.isValid();
                 block = block.next()) {
                if (block.layout()->lineCount() > 1)
                    faults << QStringLiteral("%1: the line \"%2\" wraps again")
                                  .arg(box->objectName(), block.text());
            }
        }
        if (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
            && textHeight(box) > box->viewport()->height())
            faults << QStringLiteral("%1: the text is %2 px high, the box shows %3 px")
                          .arg(box->objectName())
                          .arg(textHeight(box))
                          .arg(box->viewport()->height());
    }
}

// The caption in the title bar, measured as the sub-window measures it before eliding it, in
// both the title bar's face and its bold cut, which styles may draw it in.
void checkTitleBar(const QMdiSubWindow *sub, QStringList &faults)
{
    QStyleOptionTitleBar option;
    option.initFrom(sub);
    option.titleBarFlags = sub->windowFlags();
    option.titleBarState = int(sub->windowState());
    option.subControls = QStyle::SC_All;
    option.icon = sub->windowIcon();
    option.text = sub->windowTitle();
    QFont face = QApplication::font("QMdiSubWindowTitleBar");
    option.fontMetrics = QFontMetrics(face);
    const QStyle *style = sub->style();
    const int border = 4; // as the sub-window draws a bordered title bar
    const int height = style->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
    option.rect = QRect(border, border, sub->width() - 2 * border, height - border);
    const int room
        = style->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, sub)
              .width();
    face.setBold(true);
    const int needed = std::max(option.fontMetrics.horizontalAdvance(sub->windowTitle()),
                                QFontMetrics(face).horizontalAdvance(sub->windowTitle()));
    if (needed > room)
        faults << tooWide(sub, sub->windowTitle(), needed, room);
}

QStringList textsTooBigFor(ChildWindow *window)
{
    QStringList faults;
    checkTitleBar(window->subWindow(), faults);
    checkLabels(window, faults);
    checkButtons(window, faults);
    checkFrameCaptions(window, faults);
    checkListItems(window, faults);
    checkLineEdits(window, faults);
    checkMultiLineBoxes(window, faults);
    return faults;
}

// Where two captions share an access key: "x: A, B".
QStringList repeatedAccessKeys(const QStringList &captions)
{
    QMultiMap<QChar, QString> byKey;
    for (const QString &caption : captions) {
        if (const QChar key = accessKey(caption); !key.isNull())
            byKey.insert(key, caption);
    }
    QStringList repeated;
    for (const QChar key : byKey.uniqueKeys()) {
        if (byKey.count(key) > 1)
            repeated << QString(key) + QStringLiteral(": ")
                    + QStringList(byKey.values(key)).join(QStringLiteral(", "));
    }
    return repeated;
}

QStringList captionsOf(const QList<QAction *> &actions)
{
    QStringList captions;
    for (const QAction *action : actions) {
        if (!action->isSeparator() && action->isVisible())
            captions << action->text();
    }
    return captions;
}

// A window's own access keys win over the menu bar's while it is active, so a key they share
// no longer opens the menu. English's Enter Name (Alt+E) against Edit is the English design.
bool mayShareKeyWithMenuBar(const QString &language, const QString &window, QChar key)
{
    return language == u"en" && window == u"Suggestion" && key == u'e';
}

// The commands of each right-click menu of a window's text boxes, which are Qt's.
QList<QStringList> rightClickMenus(const QWidget *window)
{
    QList<QStringList> menus;
    const auto add = [&](auto *box) {
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        menus << captionsOf(menu->actions());
    };
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        add(box);
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
        add(box);
    return menus;
}

// Every text a window shows or gives a screen reader, by the control that holds it.
QMap<QString, QString> textsOf(const ChildWindow *window)
{
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("(caption)"), window->subWindow()->windowTitle());
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"))
            continue;
        const auto add = [&](const char *what, const QString &text) {
            if (!text.isEmpty())
                texts.insert(name + u' ' + QString::fromLatin1(what), text);
        };
        add("tooltip", control->toolTip());
        add("accessible name", control->accessibleName());
        add("accessible description", control->accessibleDescription());
        if (const auto *label = qobject_cast<const QLabel *>(control))
            add("text", label->text());
        if (const auto *button = qobject_cast<const QPushButton *>(control))
            add("text", button->text());
        if (const auto *frame = qobject_cast<const QGroupBox *>(control))
            add("title", frame->title());
        if (const auto *list = qobject_cast<const QListWidget *>(control)) {
            for (int row = 0; row < list->count(); ++row)
                add(qPrintable(QStringLiteral("row %1").arg(row)), list->item(row)->text());
        }
        add("text", textOf(control));
    }
    return texts;
}

QMap<QString, QString> textsOfWindowIn(const QString &language, const QString &window)
{
    const LanguageInUse speaking(language);
    FrameFixture f;
    return textsOf(openWindowAsUser(*f.frame, window));
}

// Texts that read the same in the language as in English: names, addresses, numbers, and words
// that the languages share.
bool sameInEveryLanguage(const QString &text)
{
    static const QStringList shared = {
        QStringLiteral("OK"),
        QStringLiteral("&OK"),
        QStringLiteral("Velmora 2.0 - Kestrane"),
        applicationTitle(),
        QString::fromLatin1(InformationTexts::HomePageAddress),
    };
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    return shared.contains(text) || number.match(text).hasMatch();
}

// Words that German and English spell alike.
bool sameInGerman(const QString &text)
{
    static const QStringList shared
        = {QStringLiteral("Name"), QStringLiteral("April"), QStringLiteral("August"),
           QStringLiteral("September"), QStringLiteral("November")};
    return shared.contains(text);
}

} // namespace

void tst_translations::cleanup()
{
    useLanguage(QStringLiteral("en"));
    verifyNoTopLevelWindowLeft();
}

void tst_translations::textsFitTheirControls_data()
{
    addLanguageAndWindowRows({"en", "de", "fr"});
}

// No caption, label, button, list row or one-line box cuts its text off, no hard-wrapped line
// wraps again, and a box that cannot scroll shows its whole text.
void tst_translations::textsFitTheirControls()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    const LanguageInUse speaking(language);
    FrameFixture f;
    ChildWindow *opened = openWindowAsUser(*f.frame, window);
    QVERIFY(opened);
    flushEvents();
    const QStringList faults = textsTooBigFor(opened);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void tst_translations::suggestionsFitTheirBox_data()
{
    addLanguageRows({"en", "de", "fr"});
}

void tst_translations::suggestionsFitTheirBox()
{
    QFETCH(QString, language);
    const LanguageInUse speaking(language);
    FrameFixture f;
    auto *suggestion = static_cast<frmError *>(openWindowAsUser(*f.frame, "Suggestion"));
    QVERIFY(suggestion);
    for (const QString &message : {Readings::suggestionText(engine::FullNameWanted {}),
                                   Readings::suggestionText(engine::ShortNameWanted {})}) {
        suggestion->txtError->setText(message);
        flushEvents();
        const QStringList faults = textsTooBigFor(suggestion);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
}

void tst_translations::accessKeysStayUnique_data()
{
    addLanguageRows({"en", "de", "fr"});
}

// Among the menu titles, among each menu's commands (the window menu's included) and among
// each window's controls, no two captions share an access key; nor does a window's control
// share one with a menu title.
void tst_translations::accessKeysStayUnique()
{
    QFETCH(QString, language);
    const LanguageInUse speaking(language);
    FrameFixture f;
    QStringList repeated;
    const QList<QAction *> titles = f.frame->menuBar()->actions();
    repeated << repeatedAccessKeys(captionsOf(titles));
    QString menuBarKeys;
    for (const QString &title : captionsOf(titles))
        menuBarKeys += accessKey(title);
    for (const QAction *title : titles)
        repeated << repeatedAccessKeys(captionsOf(title->menu()->actions()));
    for (const QString &window : Windows) {
        ChildWindow *opened = openWindowAsUser(*f.frame, window);
        QVERIFY(opened);
        QStringList captions;
        for (const QPushButton *button : opened->findChildren<QPushButton *>())
            captions << button->text();
        for (const QLabel *label : opened->findChildren<QLabel *>())
            captions << label->text();
        for (const QGroupBox *frame : opened->findChildren<QGroupBox *>())
            captions << frame->title();
        for (const QString &key : repeatedAccessKeys(captions))
            repeated << window + u' ' + key;
        for (const QString &caption : captions) {
            const QChar key = accessKey(caption);
            if (!key.isNull() && menuBarKeys.contains(key)
                && !mayShareKeyWithMenuBar(language, window, key))
                repeated << window + QStringLiteral(" against the menu bar ") + key
                        + QStringLiteral(": ") + caption;
        }
        for (const QStringList &menu : rightClickMenus(opened)) {
            for (const QString &key : repeatedAccessKeys(menu))
                repeated << window + QStringLiteral(" right-click menu ") + key;
        }
        QMenu *windowMenu = opened->subWindow()->systemMenu();
        emit windowMenu->aboutToShow();
        for (const QString &key : repeatedAccessKeys(captionsOf(windowMenu->actions())))
            repeated << window + QStringLiteral(" window menu ") + key;
        opened->unload();
        flushEvents();
    }
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QStringLiteral("; "))));
}

void tst_translations::editCommandsHaveTheirKeysInEveryMenu_data()
{
    addLanguageRows({"en", "de", "fr"});
}

// Cut, Copy and Paste read alike, access keys included, in the Edit menu and in the right-click
// menus of both kinds of text box, which are Qt's.
void tst_translations::editCommandsHaveTheirKeysInEveryMenu()
{
    QFETCH(QString, language);
    const LanguageInUse speaking(language);
    FrameFixture f;
    QStringList editMenu;
    for (const char *command : {"mnuCut", "mnuCopy", "mnuPaste"})
        editMenu << menuCommand(*f.frame, command)->text();
    QStringList faults;
    QSet<QString> compared;
    for (const char *window : {"Entry", "Prediction"}) {
        for (const QStringList &menu : rightClickMenus(openWindowAsUser(*f.frame, window))) {
            for (const QString &item : menu) {
                const QString caption = item.section(u'\t', 0, 0); // less its shortcut
                // Qt's commands are known by their words, the access key left out.
                for (const QString &command : editMenu) {
                    if (shown(caption) != shown(command))
                        continue;
                    compared << command;
                    if (caption != command)
                        faults << caption + QStringLiteral(" against the Edit menu's ") + command;
                }
            }
        }
    }
    QCOMPARE(compared.size(), editMenu.size());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void tst_translations::everyShownTextIsTranslated_data()
{
    addLanguageAndWindowRows({"de", "fr"});
}

// Every text of every window, tooltips and screen-reader names included, reads differently from
// the English, but for the names, numbers and words the languages share.
void tst_translations::everyShownTextIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    const QMap<QString, QString> english = textsOfWindowIn(QStringLiteral("en"), window);
    const QMap<QString, QString> translated = textsOfWindowIn(language, window);
    QCOMPARE(translated.keys(), english.keys());
    QStringList untranslated;
    for (auto text = english.cbegin(); text != english.cend(); ++text) {
        const bool shared = sameInEveryLanguage(text.value())
            || (language == u"de" && sameInGerman(text.value()));
        if (translated.value(text.key()) == text.value() && !shared)
            untranslated << text.key() + QStringLiteral(" \"") + text.value() + u'"';
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("; "))));
}

void tst_translations::everyReadingIsTranslatedFromTheEnginesText_data()
{
    addLanguageRows({"de", "fr"});
}

// Each of the engine's readings is found under its id with the engine's English as it is now:
// a reading changed in the engine and not in the translations shows up here.
void tst_translations::everyReadingIsTranslatedFromTheEnginesText()
{
    QFETCH(QString, language);
    // Asked directly, a translator answers nothing for a text it does not hold.
    QTranslator translations;
    QVERIFY(translations.load(QStringLiteral("velmora_") + language, QStringLiteral(":/i18n")));
    QStringList untranslated;
    for (const ReadingCatalogue::Entry &entry : ReadingCatalogue::entries()) {
        const std::string english(entry.english);
        if (translations.translate("Reading", english.c_str(), entry.id.c_str()).isEmpty())
            untranslated << QString::fromStdString(entry.id);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(", "))));
}

void tst_translations::translationsKeepTheShapeOfTheEnglish_data()
{
    addLanguageRows({"de", "fr"});
}

// A one-line text stays one line; a hard-wrapped one ends every line with CR LF and keeps its
// paragraphs, each set apart by an empty line as in English.
void tst_translations::translationsKeepTheShapeOfTheEnglish()
{
    QFETCH(QString, language);
    QStringList englishTexts;
    for (const ReadingCatalogue::Entry &entry : ReadingCatalogue::entries())
        englishTexts << QString::fromLatin1(entry.english.data(),
                                            static_cast<qsizetype>(entry.english.size()));
    for (const char *text :
         {InformationTexts::About, InformationTexts::Disclaimer, InformationTexts::Numerology,
          InformationTexts::Bugs, InformationTexts::Comments})
        englishTexts << QString::fromLatin1(text);

    QStringList translated;
    {
        const LanguageInUse speaking(language);
        for (const ReadingCatalogue::Entry &entry : ReadingCatalogue::entries())
            translated << QCoreApplication::translate("Reading", std::string(entry.english).c_str(),
                                                      entry.id.c_str());
        for (const char *text :
             {InformationTexts::About, InformationTexts::Disclaimer, InformationTexts::Numerology,
              InformationTexts::Bugs, InformationTexts::Comments})
            translated << InformationTexts::translated(text);
    }

    const auto paragraphs
        = [](const QString &text) { return text.count(QStringLiteral("\r\n\r\n")); };
    QStringList faults;
    for (qsizetype i = 0; i < englishTexts.size(); ++i) {
        const QString &english = englishTexts[i];
        const QString &text = translated[i];
        const QString opening = english.left(40);
        if (!english.contains(u'\n')) {
            if (text.contains(u'\n') || text.contains(u'\r'))
                faults << opening + QStringLiteral(": breaks into lines");
            continue;
        }
        if (!text.endsWith(QStringLiteral("\r\n"))
            || text.count(u'\n') != text.count(QStringLiteral("\r\n"))
            || text.count(u'\r') != text.count(u'\n'))
            faults << opening + QStringLiteral(": a line does not end with CR LF");
        if (paragraphs(text) != paragraphs(english))
            faults << opening
                    + QStringLiteral(": %1 paragraphs, not %2")
                          .arg(paragraphs(text) + 1)
                          .arg(paragraphs(english) + 1);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void tst_translations::namesAndTitlesStayAsTheyAre_data()
{
    addLanguageRows({"en", "de", "fr"});
}

// The program's name and title, and the book's title, read as in English.
void tst_translations::namesAndTitlesStayAsTheyAre()
{
    QFETCH(QString, language);
    const LanguageInUse speaking(language);
    FrameFixture f;
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("Velmora 2.0 - Kestrane"));
    for (const char *window : {"Entry", "Prediction", "About", "CommentsBugs"}) {
        const QString caption = openWindowAsUser(*f.frame, window)->subWindow()->windowTitle();
        QVERIFY2(caption.contains(QStringLiteral("Velmora 2.0")), qPrintable(caption));
    }
    const QString about = menuCommand(*f.frame, "mnuAbout")->text();
    QVERIFY2(about.endsWith(QStringLiteral(" Velmora 2.0")), qPrintable(about));

    auto *aboutWindow = static_cast<frmAbout *>(openWindowAsUser(*f.frame, "About"));
    aboutWindow->cmdHomepage->click();
    QCOMPARE(f.platform.messageBoxes.size(), 1);
    QCOMPARE(f.platform.messageBoxes.first().title, QStringLiteral("Velmora 2.0"));
    const QString references = f.platform.messageBoxes.first().text;
    QVERIFY2(references.contains(QStringLiteral("Dravek's Numerology And Astrology")),
             qPrintable(references));
}

void tst_translations::messagesWriteNumbersAsTheLanguageDoes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("limit");
    QTest::newRow("en") << "en"
                        << "65,536";
    QTest::newRow("de") << "de"
                        << "65.536";
    QTest::newRow("fr") << "fr" << QStringLiteral("65\u202f536");
}

void tst_translations::messagesWriteNumbersAsTheLanguageDoes()
{
    QFETCH(QString, language);
    QFETCH(QString, limit);
    const LanguageInUse speaking(language);
    TestPlatform platform;
    tellTextTooLong(platform, nullptr, 65536);
    QCOMPARE(platform.messageBoxes.size(), 1);
    const QString message = platform.messageBoxes.first().text;
    QVERIFY2(message.contains(limit), qPrintable(message));
}

// Qt's own texts that the user meets come in the language too: the window menu and the
// right-click menus.
void tst_translations::qtsOwnTextsSpeakTheLanguage()
{
    const LanguageInUse speaking(QStringLiteral("de"));
    FrameFixture f;
    ChildWindow *window = openWindowAsUser(*f.frame, "Prediction");
    const QStringList windowMenu = captionsOf(window->subWindow()->systemMenu()->actions());
    QVERIFY2(windowMenu.contains(QStringLiteral("Wieder&herstellen")),
             qPrintable(windowMenu.join(u',')));

    // The name box's right-click menu takes its captions from the line edit's.
    QCOMPARE(QLineEdit::tr("Select All"), QStringLiteral("Alles auswählen"));
}

VELMORA_TEST_MAIN(tst_translations)
#include "tst_translations.moc"
