#include "darkscheme.h"
#include "frmabout.h"
#include "frmaboutnumero.h"
#include "frmcommentsbugs.h"
#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

// Every text of every window, drawn offscreen in a light and in a dark scheme, and measured the
// way WCAG measures contrast: between the colour a text is drawn in and the colour behind it,
// both read from the pixels drawn. Run under a desktop's own platform theme (on an X server, as
// GTK's needs one), the same is measured in the palette and faces that theme gives, each text
// smoothed as it is shown there.
class tst_legibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextIsLegible_data();
    void everyTextIsLegible();
    void lightSchemeColoursAreExact_data();
    void lightSchemeColoursAreExact();
    void lightSchemeKeepsTheDesktopsSelectionColours();
    void captionsKeepClearOfLinesAndControls_data();
    void captionsKeepClearOfLinesAndControls();
};

namespace {

// WCAG 2.2's relative luminance and contrast ratio, worked out here on their own.
double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel))
        + 0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The palette the platform theme gave at the start.
QPalette desktopPalette;

// Under a desktop's platform theme the windows are measured in its scheme alone.
bool underDesktopTheme()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME");
}

void useScheme(const QString &scheme)
{
    if (scheme == u"desktop") {
        QApplication::setPalette(desktopPalette);
        return;
    }
    // The light scheme is the default palette of the style in use. "dark, grey white" is the
    // dark scheme with the selected text a shade off white (238, 239, 239), as a desktop drew
    // it: the selection must be deepened against the text colour really given.
    QPalette palette = QApplication::style()->standardPalette();
    if (scheme.startsWith(u"dark"))
        palette = adwaitaDarkScheme();
    if (scheme == u"dark, grey white") {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::HighlightedText, QColor(238, 239, 239));
    }
    QApplication::setPalette(palette);
}

// Opens a window as the user would and gives what to draw; the REFERENCES box is measured while
// it is shown, through `inBox`.
QWidget *openWindow(FrameFixture &f, const QString &window)
{
    MDIForm1 &frame = *f.frame;
    if (window == u"frame")
        return &frame;
    WindowSet &windows = frame.windows();
    if (window.startsWith(u"entry")) {
        frame.findChild<QAction *>("mnuNew")->trigger();
        windows.entry->txtName->setText(QStringLiteral("Ann Example"));
        windows.entry->lstMonth->setCurrentRow(2);
        // A keyboard user's focus on a list draws its focus frame over the selected item.
        if (window == u"entry, day list focused")
            windows.entry->lstDate->setFocus(Qt::TabFocusReason);
        return &*windows.entry;
    }
    if (window == u"predictions" || window == u"suggestion") {
        frame.findChild<QAction *>("mnuNew")->trigger();
        windows.entry->txtName->setText(window == u"predictions" ? QStringLiteral("Ann Example")
                                                                 : QString());
        windows.entry->cmdPredict->click();
        if (window == u"suggestion")
            return &*windows.suggestion;
        return &*windows.prediction;
    }
    if (window == u"about")
        return &*windows.about;
    if (window == u"numerology")
        return &*windows.aboutNumero;
    return &*windows.commentsBugs;
}

// A place where text is drawn: a control, or one item of a list.
struct TextArea
{
    QString name;
    QWidget *control;
    QRect rect; // within the control
    bool selected = false;
};

QList<TextArea> textAreasOf(QWidget *window)
{
    QList<TextArea> areas;
    const auto add = [&areas](QWidget *control) {
        areas.append({control->objectName(), control, control->rect()});
    };
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible())
            continue;
        if (auto *list = qobject_cast<QListWidget *>(control)) {
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem *item = list->item(row);
                const QRect rect = list->visualItemRect(item).intersected(list->viewport()->rect());
                if (!rect.isEmpty())
                    areas.append(
                        {QStringLiteral("%1 item %2").arg(list->objectName(), item->text()),
                         list->viewport(), rect, item->isSelected()});
            }
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            if (!label->text().isEmpty())
                add(label);
        } else if (qobject_cast<QGroupBox *>(control) || qobject_cast<QAbstractButton *>(control)
                   || qobject_cast<QLineEdit *>(control) || qobject_cast<QMenuBar *>(control)) {
            add(control);
        } else if (auto *box = qobject_cast<QPlainTextEdit *>(control)) {
            areas.append({box->objectName(), box->viewport(), box->viewport()->rect()});
        }
    }
    // A menu draws its items itself.
    if (qobject_cast<QMenu *>(window))
        add(window);
    return areas;
}

bool hasText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return !label->text().isEmpty();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return !frame->title().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return !button->text().isEmpty();
    if (const auto *line = qobject_cast<const QLineEdit *>(control))
        return !line->text().isEmpty();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(control->parentWidget()))
        return !box->toPlainText().isEmpty();
    return true;
}

QImage drawn(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window drawn twice: with one control's text in plain pixels of its own colour (smoothed
// edges would only blend it with the background), or smoothed as the desktop shows it, and
// without that text, its text colours made transparent.
struct Drawn
{
    QImage with;
    QImage without;
};

enum class Smoothing { Off, AsShown };

Drawn drawnWithAndWithoutText(QWidget *window, QWidget *control,
                              Smoothing smoothing = Smoothing::Off)
{
    QWidget *owner = qobject_cast<QAbstractScrollArea *>(control->parentWidget())
        ? control->parentWidget()
        : control;
    const QFont keptFont = owner->font();
    QFont plain = keptFont;
    if (smoothing == Smoothing::Off)
        plain.setStyleStrategy(QFont::NoAntialias);
    owner->setFont(plain);
    Drawn drawnTwice;
    drawnTwice.with = drawn(window);

    const QPalette keptPalette = owner->palette();
    QPalette clear = keptPalette;
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::HighlightedText, QPalette::PlaceholderText})
        clear.setColor(role, Qt::transparent);
    owner->setPalette(clear);
    drawnTwice.without = drawn(window);
    owner->setPalette(keptPalette);
    owner->setFont(keptFont);
    return drawnTwice;
}

// The pixels of an area that are the control's own: not those of the controls inside it, which
// are measured on their own.
QRegion ownPixels(QWidget *window, const TextArea &area)
{
    const QPoint origin = area.control->mapTo(window, QPoint());
    QRegion own(area.rect.translated(origin));
    for (const QWidget *inner : area.control->findChildren<QWidget *>()) {
        const auto *scrolling = qobject_cast<const QAbstractScrollArea *>(area.control);
        if (inner->isVisible() && !(scrolling && inner == scrolling->viewport()))
            own -= QRect(inner->mapTo(window, QPoint()), inner->size());
    }
    return own;
}

// The text's contrast: the colour it is drawn in (the pixel that stands out most from what is
// behind it) against the background wherever a pixel is drawn in that colour, at its worst, as
// backgrounds with a sheen differ from top to bottom.
struct Measured
{
    double ratio = 0;
    QRgb text = 0;
    QRgb background = 0;
    int pixels = 0; // how many pixels the text changes
};

template <class Visit>
void forEachTextPixel(const Drawn &drawnTwice, const QRegion &region, Visit visit)
{
    for (const QRect &rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb text = drawnTwice.with.pixel(x, y);
                const QRgb behind = drawnTwice.without.pixel(x, y);
                if (text != behind)
                    visit(QPoint(x, y), text, behind);
            }
        }
    }
}

Measured measure(const Drawn &drawnTwice, const QRegion &region)
{
    Measured measured;
    double strongest = 0;
    forEachTextPixel(drawnTwice, region, [&](QPoint, QRgb text, QRgb behind) {
        ++measured.pixels;
        if (const double ratio = contrast(text, behind); ratio > strongest) {
            strongest = ratio;
            measured.text = text;
        }
    });
    measured.ratio = strongest;
    forEachTextPixel(drawnTwice, region, [&](QPoint, QRgb text, QRgb behind) {
        if (text == measured.text) {
            if (const double ratio = contrast(text, behind); ratio <= measured.ratio) {
                measured.ratio = ratio;
                measured.background = behind;
            }
        }
    });
    return measured;
}

// A window's title, measured as the text that goes when the title is emptied.
Measured measureTitle(QMdiSubWindow *sub)
{
    flushEvents();
    const QString title = sub->windowTitle();
    Drawn drawnTwice;
    drawnTwice.with = drawn(sub);
    sub->setWindowTitle(QString());
    drawnTwice.without = drawn(sub);
    sub->setWindowTitle(title);
    const int titleBar = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    return measure(drawnTwice, QRect(0, 0, sub->width(), titleBar));
}

bool isLargeText(const QFont &font)
{
    // WCAG's large text: 18 pt (24 px) and up, or 14 pt (18.66 px) and up in bold.
    const double pixels = QFontInfo(font).pixelSize();
    return pixels >= 24 || (font.bold() && pixels >= 18.66);
}

// The texts whose exact colours cannot reach 4.5:1 in the light scheme (red, the highlight
// colour) and selected list items in the scheme's own selection colours: 3:1 there.
bool mayBeThreeToOne(const QString &scheme, const QString &window, const TextArea &area)
{
    if (scheme != u"light")
        return false;
    static const QStringList lowContrast = {
        "entry/lblMonth", "entry/lblDate", "entry/lblNotNecessary",    "suggestion/frmSuggestion",
        "about/Frame1",   "about/Frame2",  "commentsbugs/frmComments", "commentsbugs/frmBugs",
    };
    return area.selected || lowContrast.contains(window.section(u',', 0, 0) + u'/' + area.name);
}

QString describe(const Measured &m)
{
    return QStringLiteral("%1:1, %2 on %3 (%4 pixels)")
        .arg(m.ratio, 0, 'f', 2)
        .arg(QColor(m.text).name(), QColor(m.background).name())
        .arg(m.pixels);
}

const QStringList Windows
    = {"frame",      "entry",       "entry, day list focused", "predictions", "suggestion", "about",
       "numerology", "commentsbugs"};

// Each window in each scheme.
void addSchemeAndWindowRows(const QStringList &windows)
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("window");
    const QStringList schemes = underDesktopTheme()
        ? QStringList {"desktop"}
        : QStringList {"light", "dark", "dark, grey white"};
    for (const QString &scheme : schemes) {
        for (const QString &window : windows)
            QTest::addRow("%s %s", qPrintable(scheme), qPrintable(window)) << scheme << window;
    }
}

} // namespace

void tst_legibility::initTestCase()
{
    desktopPalette = QApplication::palette();
    // A dark theme asked for and not given means the platform theme is missing.
    if (underDesktopTheme() && qEnvironmentVariable("GTK_THEME").endsWith(u":dark")) {
        const QRgb window = desktopPalette.color(QPalette::Window).rgb();
        QVERIFY2(contrast(window, qRgb(0, 0, 0)) < contrast(window, qRgb(255, 255, 255)),
                 "no dark palette from the GTK platform theme (qt6-gtk-platformtheme)");
    }
}

void tst_legibility::cleanup()
{
    verifyNoTopLevelWindowLeft();
    useScheme(QStringLiteral("light"));
}

void tst_legibility::everyTextIsLegible_data()
{
    addSchemeAndWindowRows(Windows + QStringList {"menus", "references"});
}

void tst_legibility::everyTextIsLegible()
{
    QFETCH(QString, scheme);
    QFETCH(QString, window);
    useScheme(scheme);
    FrameFixture f;

    QStringList failures;
    int measured = 0;
    const auto check = [&](QWidget *surface) {
        flushEvents();
        for (const TextArea &area : textAreasOf(surface)) {
            // Thin strokes, smoothed, fall short of their colour: as the desktop shows them, the
            // faintest middle of a stroke must still be legible.
            const Smoothing smoothing = scheme == u"desktop" ? Smoothing::AsShown : Smoothing::Off;
            const Measured m = measure(drawnWithAndWithoutText(surface, area.control, smoothing),
                                       ownPixels(surface, area));
            if (m.pixels == 0) {
                if (hasText(area.control))
                    failures << area.name + QStringLiteral(": its text does not show");
                continue;
            }
            ++measured;
            const QWidget *fontOwner = area.control;
            const double needed
                = isLargeText(fontOwner->font()) || mayBeThreeToOne(scheme, window, area) ? 3.0
                                                                                          : 4.5;
            if (m.ratio < needed)
                failures << area.name + QStringLiteral(": ") + describe(m);
        }
    };

    if (window == u"references") {
        f.platform.whileMessageBoxShown = [&](QMessageBox &box) {
            box.show();
            check(&box);
            box.hide();
        };
        f.frame->windows().about->cmdHomepage->click();
        QCOMPARE(f.platform.messageBoxes.size(), 1);
    } else if (window == u"menus") {
        for (QAction *title : f.frame->menuBar()->actions()) {
            QMenu *menu = title->menu();
            menu->popup(f.frame->mapToGlobal(QPoint(0, 0)));
            check(menu);
            menu->hide();
        }
    } else {
        QWidget *opened = openWindow(f, window);
        check(opened);
        if (auto *child = qobject_cast<ChildWindow *>(opened)) {
            const auto checkTitle = [&](const QString &state) {
                const Measured m = measureTitle(child->subWindow());
                ++measured;
                // The title bar is drawn in the scheme's selection colours while it is active.
                const double needed = scheme == u"light" && state == u"active" ? 3.0 : 4.5;
                if (m.ratio < needed)
                    failures << state + QStringLiteral(" title: ") + describe(m);
            };
            checkTitle(QStringLiteral("active"));
            // Another window in front.
            f.frame->findChild<QAction *>(window == u"about" ? "mnuCommentsBugs" : "mnuAbout")
                ->trigger();
            flushEvents();
            checkTitle(QStringLiteral("inactive"));
        }
    }
    QVERIFY(measured > 0);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

void tst_legibility::lightSchemeColoursAreExact_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("colour");

    const QColor brown(128, 64, 0), red(255, 0, 0), darkRed(192, 0, 0), blue(0, 0, 255),
        green(0, 128, 0);
    const QColor highlight = QApplication::style()->standardPalette().color(QPalette::Highlight);
    const auto row = [](const char *window, const char *control, const QColor &colour) {
        QTest::addRow("%s %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << colour;
    };
    row("entry", "lblName", brown);
    row("entry", "frmDateOfBirth", brown);
    row("entry", "lblMonth", highlight);
    row("entry", "lblDate", highlight);
    row("entry", "lblNotNecessary", red);
    row("entry", "lblHomePageAddress", blue);
    for (const char *frame : {"frmNamePrediction", "frmLuckyInfo", "frmDateOfBirthPrediction"})
        row("predictions", frame, darkRed);
    for (const char *frame :
         {"frmBirthNumber", "frmLuckyColors", "frmLuckyDays", "frmLuckyRocks", "frmPeriod"})
        row("predictions", frame, blue);
    row("predictions", "lblHomePageAddress", blue);
    row("suggestion", "frmSuggestion", highlight);
    row("suggestion", "lblHomePageAddress", blue);
    row("about", "Frame1", highlight);
    row("about", "Frame2", highlight);
    row("numerology", "Frame1", darkRed);
    row("numerology", "Text1", green);
    row("numerology", "lblWebLink", blue);
    row("commentsbugs", "frmComments", red);
    row("commentsbugs", "frmBugs", red);
    row("commentsbugs", "Label1", blue);
}

void tst_legibility::lightSchemeColoursAreExact()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QColor, colour);
    useScheme(QStringLiteral("light"));
    FrameFixture f;
    QWidget *surface = openWindow(f, window);
    flushEvents();
    auto *found = surface->findChild<QWidget *>(control);
    QVERIFY(found);
    auto *scrolling = qobject_cast<QAbstractScrollArea *>(found);
    const TextArea area {control, scrolling ? scrolling->viewport() : found,
                         scrolling ? scrolling->viewport()->rect() : found->rect()};
    const Measured m
        = measure(drawnWithAndWithoutText(surface, area.control), ownPixels(surface, area));
    QVERIFY2(m.pixels > 0, "no text drawn");
    QCOMPARE(QColor(m.text), colour);
}

void tst_legibility::lightSchemeKeepsTheDesktopsSelectionColours()
{
    useScheme(QStringLiteral("light"));
    FrameFixture f;
    QWidget *entry = openWindow(f, QStringLiteral("entry"));
    flushEvents();
    const QList<TextArea> areas = textAreasOf(entry);
    const auto selected = std::ranges::find_if(areas, &TextArea::selected);
    QVERIFY(selected != areas.end());
    const Measured m
        = measure(drawnWithAndWithoutText(entry, selected->control), ownPixels(entry, *selected));
    const QPalette light = QApplication::style()->standardPalette();
    QCOMPARE(QColor(m.text), light.color(QPalette::HighlightedText));
    QCOMPARE(QColor(m.background), light.color(QPalette::Highlight));
}

void tst_legibility::captionsKeepClearOfLinesAndControls_data()
{
    addSchemeAndWindowRows(Windows);
}

// Around each frame's caption, one pixel out, lies nothing but the caption's own background: no
// line of another frame or its own, no other control.
void tst_legibility::captionsKeepClearOfLinesAndControls()
{
    QFETCH(QString, scheme);
    QFETCH(QString, window);
    useScheme(scheme);
    FrameFixture f;
    QWidget *surface = openWindow(f, window);
    flushEvents();

    QStringList failures;
    for (QGroupBox *frame : surface->findChildren<QGroupBox *>()) {
        const Drawn drawnTwice = drawnWithAndWithoutText(surface, frame);
        const QImage &without = drawnTwice.without;
        QRect caption;
        forEachTextPixel(drawnTwice,
                         ownPixels(surface, {frame->objectName(), frame, frame->rect()}),
                         [&](QPoint at, QRgb, QRgb) { caption |= QRect(at, QSize(1, 1)); });
        QVERIFY2(!caption.isEmpty(), qPrintable(frame->objectName()));
        const QRect around = caption.adjusted(-1, -1, 1, 1);
        const QRgb background = without.pixel(around.topLeft());
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                if (without.pixel(x, y) != background) {
                    failures << QStringLiteral("%1: %2 at %3,%4 next to its caption")
                                    .arg(frame->objectName(), QColor(without.pixel(x, y)).name())
                                    .arg(x)
                                    .arg(y);
                    y = around.bottom();
                    break;
                }
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

VELMORA_TEST_MAIN(tst_legibility)
#include "tst_legibility.moc"
