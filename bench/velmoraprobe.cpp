// Velmora's frame, set up as app/main.cpp sets it up, timed from inside (uiprobe.h). It keeps its
// command line, which the program itself ignores, for --probe. It reaches the controls it needs
// by their object names only.

#include "appearance.h"
#include "mdiform1.h"
#include "platform.h"
#include "uiprobe.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class ProbedVelmora : public ProbedProgram
{
public:
    explicit ProbedVelmora(QMainWindow &frame)
        : velmora(frame)
    { }

    QMainWindow &frame() override { return velmora; }

    void predict(Outcome outcome) override
    {
        // 11 and 53 or more: a characteristic reading, and a name too long for one.
        const QString name
            = outcome == Outcome::Reading ? QStringLiteral("Ann") : QStringLiteral("PPPPPPE");
        visibleChild<QLineEdit>("txtName")->setText(name);
        visibleChild<QPushButton>("cmdPredict")->click();
    }

private:
    // A window that has just been closed may still be waiting for its deletion.
    template <class Control> Control *visibleChild(const char *name) const
    {
        for (Control *control : velmora.findChildren<Control *>(QString::fromLatin1(name))) {
            if (control->isVisible())
                return control;
        }
        qFatal("no visible %s", name);
    }

    QMainWindow &velmora;
};

} // namespace

int main(int argc, char *argv[])
{
    ProbeApplication app(argc, argv);
    setUpApplication();

    DesktopPlatform platform;
    MDIForm1 frame(platform);
    ProbedVelmora probed(frame);
    return app.exec(probed);
}
