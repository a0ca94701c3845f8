#include "frmentry.h"

#include "appearance.h"
#include "controls.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "informationtexts.h"
#include "platform.h"
#include "reading.h"
#include "twips.h"
#include "windowset.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

std::optional<int> selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return list->row(selected.first());
}

void fillDays(QListWidget *list, int days)
{
    list->clear();
    for (int day = 1; day <= days; ++day)
        list->addItem(QString::number(day));
}

template <class... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
// GCC deduces the handlers from an aggregate's initialisers; Clang 14 needs to be told.
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// The engine's texts are plain ASCII.
QString toQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

frmEntry::frmEntry(WindowSet &windowSet, Platform &platform)
    : ChildWindow(QStringLiteral("Data Entry Form - Velmora 2.0 "), Twips::size(5550, 4110),
                  Border::Fixed)
    , lblName(makeLabel(this, "lblName", QStringLiteral("Name"), Twips::rect(360, 360, 975, 375)))
    , txtName(
          placeTextBox(new NameBox(platform, this), "txtName", Twips::rect(1440, 360, 2055, 375)))
    , frmDateOfBirth(makeFrame(this, "frmDateOfBirth", QStringLiteral("Date Of Birth Information"),
                               Twips::rect(360, 960, 4335, 2175)))
    , lblMonth(makeLabel(frmDateOfBirth, "lblMonth", QStringLiteral("Month"),
                         Twips::rect(240, 600, 735, 375)))
    , lstMonth(makeList(this, "lstMonth", Twips::rect(1440, 1440, 1695, 540)))
    , lblDate(makeLabel(frmDateOfBirth, "lblDate", QStringLiteral("Date"),
                        Twips::rect(240, 1320, 615, 375)))
    , lstDate(makeList(this, "lstDate", Twips::rect(1440, 2160, 615, 540)))
    , lblNotNecessary(makeLabel(frmDateOfBirth, "lblNotNecessary",
                                QStringLiteral("Year Of Birth Is Not Necessary"),
                                Twips::rect(1920, 1800, 2295, 255)))
    , cmdPredict(makeButton(this, "cmdPredict", QStringLiteral("&Predict"),
                            Twips::rect(3600, 3480, 1815, 495)))
    , Image1(makeIconPicture(this, "Image1", Twips::rect(4560, 120, 840, 705), IconFit::Stretched))
    , lblHomePageAddress(makeHomePageLabel(this, "lblHomePageAddress",
                                           InformationTexts::HomePageAddress,
                                           Twips::rect(240, 3480, 3252, 492)))
    , windows(windowSet)
    , services(platform)
{
    setObjectName(QStringLiteral("frmEntry"));

    for (QWidget *control : std::initializer_list<QWidget *> {
             lblName, txtName, frmDateOfBirth, lblMonth, lblDate, lstMonth, lstDate, cmdPredict})
        control->setFont(msSansSerif(9.75));
    setTextColour(lblName, Colours::Brown);
    setTextColour(frmDateOfBirth, Colours::Brown);
    setTextColour(lblMonth, highlightColour());
    setTextColour(lblDate, highlightColour());
    lblNotNecessary->setFont(font()); // the window's own, not its frame's
    setTextColour(lblNotNecessary, Colours::Red);

    txtName->setToolTip(QStringLiteral("Please enter your name here"));
    frmDateOfBirth->setToolTip(QStringLiteral("Please enter your date of birth information here"));
    lstMonth->setAccessibleName(lblMonth->text());
    lstDate->setAccessibleName(lblDate->text());

    // Each label names its control for a screen reader (the lists take their names as well, as
    // Qt's account of a list ignores its label); the captions give them no access keys.
    lblName->setBuddy(txtName);
    lblMonth->setBuddy(lstMonth);
    lblDate->setBuddy(lstDate);

    // The lists lie over the frame, drawn in front of it.
    drawInFrontOf(lstMonth, frmDateOfBirth);
    drawInFrontOf(lstDate, frmDateOfBirth);

    for (const char *month : {"January", "February", "March", "April", "May", "June", "July",
                              "August", "September", "October", "November", "December"})
        lstMonth->addItem(QString::fromLatin1(month));
    fillDays(lstDate, 31);

    setFocusOrder({txtName, lstMonth, lstDate, cmdPredict});

    connect(lstMonth, &QListWidget::itemSelectionChanged, this, &frmEntry::lstMonth_Click);
    connect(cmdPredict, &QPushButton::clicked, this, &frmEntry::cmdPredict_Click);
    connect(txtName, &NameBox::textTooLong, this, [this](qsizetype length) {
        tellTextTooLong(services, this, txtName->maxLength(), length);
    });
}

int frmEntry::DayListFor(std::optional<int> monthIndex)
{
    switch (monthIndex.value_or(-1)) {
    case 3: // April
    case 5: // June
    case 8: // September
    case 10: // November
        return 30;
    case 1: // February, in any year
        return 29;
    default:
        return 31;
    }
}

void frmEntry::Load()
{
    windows.mnuNew->setEnabled(false);
    lblNotNecessary->setToolTip(lblNotNecessary->text());
    lblHomePageAddress->setToolTip(lblHomePageAddress->text());
    lstMonth->setCurrentRow(0); // runs the month rule
    lstDate->setCurrentRow(0);
}

void frmEntry::Unload()
{
    windows.mnuNew->setEnabled(true);
}

// The month rule: the day list follows the month, and the day goes back to 1.
void frmEntry::lstMonth_Click()
{
    fillDays(lstDate, DayListFor(selectedRow(lstMonth)));
    lstDate->setCurrentRow(0);
}

void frmEntry::cmdPredict_Click()
{
    subWindow()->hide();

    const QString name = txtName->text();
    const engine::NameVerdict verdict = engine::ClassifyNameTotal(engine::NameTotal(
        std::u16string_view(QStringView(name).utf16(), static_cast<std::size_t>(name.size()))));
    windows.mnuNew->setEnabled(false); // already so since Load; a reading is now in progress

    std::visit(Overloaded {
                   [this](engine::CharacteristicKey key) { showReading(key); },
                   [this](auto wanted) { showSuggestion(engine::SuggestionText(wanted)); },
               },
               verdict);

    // From here on none of this window's controls may be touched: unloading it has closed it.
    // Its Unload handler enables New, which the result window just opened needs disabled.
    unload();
    windows.mnuNew->setEnabled(false);
}

void frmEntry::showReading(engine::CharacteristicKey key)
{
    windows.prediction.show();
    windows.prediction->txtNamePrediction->setText(toQString(engine::CharacteristicText(key)));

    engine::DateSelection date;
    if (const auto month = selectedRow(lstMonth))
        date.monthIndex = static_cast<engine::Int16>(*month);
    if (const auto day = selectedRow(lstDate))
        date.dayIndex = static_cast<engine::Int16>(*day);
    const engine::BirthReading &reading = engine::BirthReadingFor(engine::BirthNumber(date));

    windows.prediction->txtBirthNumber->setText(toQString(reading.birthNumber));
    windows.prediction->txtPeriods->setText(toQString(reading.periods));
    windows.prediction->txtLuckyColours->setText(toQString(reading.luckyColours));
    windows.prediction->txtLuckyDays->setText(toQString(reading.luckyDays));
    windows.prediction->txtJewels->setText(toQString(reading.jewels));
    windows.prediction->txtDOBPrediction->setText(toQString(reading.dobPrediction));
}

void frmEntry::showSuggestion(std::string_view message)
{
    windows.suggestion.show();
    windows.suggestion->txtError->setText(toQString(message));
}
