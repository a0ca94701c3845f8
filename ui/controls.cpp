#include "controls.h"

#include "appearance.h"
#include "informationtexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

namespace {

constexpr QChar ParagraphSeparator(0x2029);

template <class Control> Control *placed(Control *control, const char *name, QRect place)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// The document turns every line break into a paragraph break. Each paragraph keeps, as its user
// state, the index here of the break that opened it, so that the text comes out with the breaks
// it went in with. A paragraph the user opens with Enter has no state: the program's own CR LF.
const QString LineBreaks[] = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"),
                              QString(ParagraphSeparator)};

int lineBreakAt(const QString &text, qsizetype at)
{
    if (text[at] == u'\r')
        return at + 1 < text.size() && text[at + 1] == u'\n' ? 0 : 2;
    if (text[at] == u'\n')
        return 1;
    return text[at] == ParagraphSeparator ? 3 : -1;
}

const QString &lineBreakOpening(const QTextBlock &paragraph)
{
    const int state = paragraph.userState();
    return state > 0 && state < int(std::size(LineBreaks)) ? LineBreaks[state] : LineBreaks[0];
}

// Inserts at the cursor, each line break as a paragraph break that remembers it.
void insertWithLineBreaks(QTextCursor &cursor, const QString &text)
{
    qsizetype line = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const int lineBreak = lineBreakAt(text, at);
        if (lineBreak < 0)
            continue;
        cursor.insertText(text.mid(line, at - line));
        cursor.insertBlock();
        cursor.block().setUserState(lineBreak);
        at += LineBreaks[lineBreak].size() - 1;
        line = at + 1;
    }
    cursor.insertText(text.mid(line));
}

// The document's text from a paragraph on, each paragraph break back to the line break it was.
QString withLineBreaks(const QString &documentText, QTextBlock paragraph)
{
    QString text;
    text.reserve(documentText.size());
    for (const QChar character : documentText) {
        if (character == ParagraphSeparator) {
            paragraph = paragraph.next();
            text += lineBreakOpening(paragraph);
        } else {
            text += character;
        }
    }
    return text;
}

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget *parent, ScrollBar scrollBar)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrollBar == ScrollBar::Vertical ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

QString MultiLineTextBox::text() const
{
    return withLineBreaks(document()->toRawText(), document()->firstBlock());
}

void MultiLineTextBox::setText(const QString &text)
{
    // The program's text, not an edit the user could undo.
    setPlainText(QString());
    const bool undo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    insertWithLineBreaks(cursor, text);
    document()->setUndoRedoEnabled(undo);
    moveCursor(QTextCursor::Start);
}

QString MultiLineTextBox::selectedText() const
{
    const QTextCursor cursor = textCursor();
    return withLineBreaks(cursor.selectedText(), document()->findBlock(cursor.selectionStart()));
}

void MultiLineTextBox::insert(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertWithLineBreaks(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void MultiLineTextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    return placed(new QLabel(caption, parent), name, place);
}

QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    return placed(new QGroupBox(caption, parent), name, place);
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    return placed(new QPushButton(caption, parent), name, place);
}

QListWidget *makeList(QWidget *parent, const char *name, QRect place)
{
    auto *list = placed(new QListWidget(parent), name, place);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

QLineEdit *makeTextBox(QWidget *parent, const char *name, QRect place)
{
    auto *box = placed(new QLineEdit(parent), name, place);
    useDefaultTextColour(box);
    return box;
}

MultiLineTextBox *makeMultiLineTextBox(QWidget *parent, const char *name, QRect place,
                                       MultiLineTextBox::ScrollBar scrollBar)
{
    auto *box = placed(new MultiLineTextBox(parent, scrollBar), name, place);
    useDefaultTextColour(box);
    return box;
}

QLabel *makeHomePageLabel(QWidget *parent, const char *name, QRect place)
{
    QLabel *label
        = makeLabel(parent, name, QString::fromLatin1(InformationTexts::HomePageAddress), place);
    label->setFont(arial(14.25));
    setTextColour(label, Colours::Blue);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QLabel *makeIconPicture(QWidget *parent, const char *name, QRect place)
{
    auto *picture = placed(new QLabel(parent), name, place);
    picture->setPixmap(programIcon().pixmap(32, 32));
    picture->setScaledContents(true);
    picture->setFrameShape(QFrame::Box);
    picture->setLineWidth(1);
    picture->setAccessibleName(QStringLiteral("Program icon"));
    picture->setAccessibleDescription(QStringLiteral("A white pentagram on black"));
    return picture;
}
