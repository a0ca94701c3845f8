#include "frmentry.h"

#include "appearance.h"
#include "awaitedpaste.h"
#include "controls.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "informationtexts.h"
#include "platform.h"
#include "reading.h"
#include "readings.h"
#include "twips.h"
#include "windowset.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>

#include <type_traits>

namespace {

// The month list's rows, in the language the program speaks.
// clang-format off
constexpr const char *MonthNames[] = {
    QT_TRANSLATE_NOOP("frmEntry", "January"), QT_TRANSLATE_NOOP("frmEntry", "February"),
    QT_TRANSLATE_NOOP("frmEntry", "March"), QT_TRANSLATE_NOOP("frmEntry", "April"),
    QT_TRANSLATE_NOOP("frmEntry", "May"), QT_TRANSLATE_NOOP("frmEntry", "June"),
    QT_TRANSLATE_NOOP("frmEntry", "July"), QT_TRANSLATE_NOOP("frmEntry", "August"),
    QT_TRANSLATE_NOOP("frmEntry", "September"), QT_TRANSLATE_NOOP("frmEntry", "October"),
    QT_TRANSLATE_NOOP("frmEntry", "November"), QT_TRANSLATE_NOOP("frmEntry", "December"),
};
// clang-format on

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

} // namespace

frmEntry::frmEntry(WindowSet &windowSet, Platform &platform)
    : ChildWindow(tr("Data Entry Form - Velmora 2.0 "), Twips::size(5550, 4110), Border::Fixed)
    , lblName(makeLabel(this, "lblName", tr("Name"), Twips::rect(360, 360, 975, 375)))
    , txtName(
          placeTextBox(new NameBox(platform, this), "txtName", Twips::rect(1440, 360, 2055, 375)))
    , frmDateOfBirth(makeFrame(this, "frmDateOfBirth", tr("Date Of Birth Information"),
                               Twips::rect(360, 960, 4335, 2175)))
    , lblMonth(makeLabel(frmDateOfBirth, "lblMonth", tr("Month"), Twips::rect(240, 600, 735, 375)))
    , lstMonth(makeList(this, "lstMonth", Twips::rect(1440, 1440, 1695, 540)))
    , lblDate(makeLabel(frmDateOfBirth, "lblDate", tr("Date"), Twips::rect(240, 1320, 615, 375)))
    , lstDate(makeList(this, "lstDate", Twips::rect(1440, 2160, 615, 540)))
    , lblNotNecessary(makeLabel(frmDateOfBirth, "lblNotNecessary",
                                tr("Year Of Birth Is Not Necessary"),
                                Twips::rect(1920, 1800, 2295, 255)))
    , cmdPredict(makeButton(this, "cmdPredict", tr("&Predict"), Twips::rect(3600, 3480, 1815, 495)))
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

    txtName->setToolTip(tr("Please enter your name here"));
    frmDateOfBirth->setToolTip(tr("Please enter your date of birth information here"));
    lstMonth->setAccessibleName(lblMonth->text());
    lstDate->setAccessibleName(lblDate->text());

    // Each label names its control for a screen reader (the lists take their names as well, as
    // Qt's account of a list ignores its label); the captions give them no access keys.
    lblName->setBuddy(txtName);
    lblMonth->setBuddy(lstMonth);
    lblDate->setBuddy(lstDate);

    for (const char *month : MonthNames)
        lstMonth->addItem(tr(month));
    fillDays(lstDate, 31);

    setFocusOrder({txtName, lstMonth, lstDate, cmdPredict});

    connect(lstMonth, &QListWidget::itemSelectionChanged, this, &frmEntry::lstMonth_Click);
    connect(cmdPredict, &QPushButton::clicked, this, &frmEntry::cmdPredict_Click);
    connect(txtName, &NameBox::textTooLong, this,
            [this] { tellTextTooLong(services, this, txtName->maxLength()); });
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

    // One handler that tells the answers apart, not an overload set built on a variadic base
    // class: Qt 6.4's lupdate reads such a base (struct X : Handlers...) as a class of its own and
    // files this window's texts under it.
    std::visit(
        [this](auto answer) {
            if constexpr (std::is_same_v<decltype(answer), engine::CharacteristicKey>)
                showReading(answer);
            else
                showSuggestion(Readings::suggestionText(answer));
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
    windows.prediction->txtNamePrediction->setText(Readings::characteristicText(key));

    engine::DateSelection date;
    if (const auto month = selectedRow(lstMonth))
        date.monthIndex = static_cast<engine::Int16>(*month);
    if (const auto day = selectedRow(lstDate))
        date.dayIndex = static_cast<engine::Int16>(*day);
    const Readings::BirthTexts reading = Readings::birthTexts(engine::BirthNumber(date));

    windows.prediction->txtBirthNumber->setText(reading.birthNumber);
    windows.prediction->txtPeriods->setText(reading.periods);
    windows.prediction->txtLuckyColours->setText(reading.luckyColours);
    windows.prediction->txtLuckyDays->setText(reading.luckyDays);
    windows.prediction->txtJewels->setText(reading.jewels);
    windows.prediction->txtDOBPrediction->setText(reading.dobPrediction);
}

void frmEntry::showSuggestion(const QString &message)
{
    windows.suggestion.show();
    windows.suggestion->txtError->setText(message);
}
