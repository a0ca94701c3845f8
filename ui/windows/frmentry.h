#pragma once

#include "childwindow.h"
#include "namebox.h"

#include <optional>
#include <string_view>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class Platform;
class WindowSet;

namespace engine {
class CharacteristicKey;
}

// The data entry window: a name, a month and a day of birth, and the Predict command.
class frmEntry : public ChildWindow
{
    Q_OBJECT

public:
    frmEntry(WindowSet &windowSet, Platform &platform);

    QLabel *const lblName;
    NameBox *const txtName;
    QGroupBox *const frmDateOfBirth;
    QLabel *const lblMonth;
    QListWidget *const lstMonth;
    QLabel *const lblDate;
    QListWidget *const lstDate;
    QLabel *const lblNotNecessary;
    QPushButton *const cmdPredict;
    QLabel *const Image1;
    QLabel *const lblHomePageAddress;

    // The number of days the day list offers for a month selection: 29, 30 or 31.
    static int DayListFor(std::optional<int> monthIndex);

protected:
    void Load() override;
    void Unload() override;

private:
    void lstMonth_Click();
    void cmdPredict_Click();
    void showReading(engine::CharacteristicKey key);
    void showSuggestion(const QString &message);

    WindowSet &windows;
    Platform &services;
};
