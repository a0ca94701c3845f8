// The floor Velmora is measured against: a bare Qt frame with the same size, place and menus as
// Velmora's, whose commands open empty sub-windows of the client sizes of Velmora's windows.
// Run with --probe it times itself (uiprobe.h); without, it is there to be looked at.

#include "twips.h"
#include "uiprobe.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

namespace {

// Client sizes, in twips, of Velmora's windows.
constexpr QSize EntrySize = Twips::size(5550, 4110);
constexpr QSize PredictionsSize = Twips::size(7695, 7965);
constexpr QSize SuggestionSize = Twips::size(4815, 3015);
constexpr QSize AboutNumeroSize = Twips::size(6975, 5520);
constexpr QSize AboutSize = Twips::size(5730, 3555);
constexpr QSize CommentsBugsSize = Twips::size(5430, 4305);

class BareFrame : public QMainWindow, public ProbedProgram
{
public:
    BareFrame()
    {
        setWindowTitle(QStringLiteral("Bare frame"));
        setCentralWidget(area);

        QMenu *file = addMenu("mnuFile", QStringLiteral("&File"));
        addCommand(file, "mnuNew", QStringLiteral("&New"),
                   [this] { entry = openEmpty(EntrySize); });
        addCommand(file, "mnuExit", QStringLiteral("E&xit"), [] { QCoreApplication::quit(); });
        QMenu *edit = addMenu("mnuEdit", QStringLiteral("&Edit"));
        addCommand(edit, "mnuCut", QStringLiteral("Cu&t"), [] {});
        addCommand(edit, "mnuCopy", QStringLiteral("&Copy"), [] {});
        addCommand(edit, "mnuPaste", QStringLiteral("&Paste"), [] {});
        QMenu *help = addMenu("mnuHelp", QStringLiteral("&Help"));
        addCommand(help, "mnuAboutNumero", QStringLiteral("&What Is Numerology?"),
                   [this] { openEmpty(AboutNumeroSize); });
        addCommand(help, "mnuAbout", QStringLiteral("&About Velmora 2.0"),
                   [this] { openEmpty(AboutSize); });
        addCommand(help, "mnuCommentsBugs", QStringLiteral("&Comments And Bugs"),
                   [this] { openEmpty(CommentsBugsSize); });

        const QSize clientArea = Twips::size(8985, 6765);
        resize(clientArea.width(), clientArea.height() + menuBar()->sizeHint().height());
        if (const QScreen *screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }

    QMainWindow &frame() override { return *this; }

    // As Velmora's Predict does: the entry window goes, and the window of the outcome opens.
    void predict(Outcome outcome) override
    {
        if (entry)
            entry->close();
        openEmpty(outcome == Outcome::Reading ? PredictionsSize : SuggestionSize);
    }

private:
    QMenu *addMenu(const char *name, const QString &caption)
    {
        QMenu *menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    }

    template <class Command>
    void addCommand(QMenu *menu, const char *name, const QString &caption, Command command)
    {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, command);
    }

    QMdiSubWindow *openEmpty(QSize clientSize)
    {
        auto *window = new QWidget;
        window->setFixedSize(clientSize);
        QMdiSubWindow *sub = area->addSubWindow(window);
        sub->show();
        return sub;
    }

    QMdiArea *const area = new QMdiArea(this);
    QPointer<QMdiSubWindow> entry;
};

} // namespace

int main(int argc, char *argv[])
{
    ProbeApplication app(argc, argv);
    BareFrame frame;
    return app.exec(frame);
}
