// Prints what the real-window test needs to know of the two windows, read from the windows
// themselves as the program lays them out (on the offscreen platform), one "key value" line each:
//   calculator_title TEXT   calculator_size WxH   about_button X Y (its centre, window pixels)
//   tenor_field X Y (the centre of the tenor list's text field, window pixels)
//   about_title TEXT        about_size WxH
//   about_link TEXT (one line for each of the About box's two links)
//   start_date_day X Y (the start date picker's first part, window pixels)

#include <QWidget>
#include <cstdio>
#include <string>

#include "app/application_setup.h"
#include "forms/DateForm.h"
#include "forms/KVAbout.h"
#include "gui/application.h"

namespace {

void printWindow(const char* name, const gui::TForm& form) {
    const QWidget* window = form.Handle();
    std::printf("%s_title %s\n", name, window->windowTitle().toStdString().c_str());
    std::printf("%s_size %dx%d\n", name, window->width(), window->height());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::TApplication application(argc, argv);
    setUpApplication(application);
    application.CreateForm(DateCalc);
    application.CreateForm(AboutBox);
    printWindow("calculator", *DateCalc);
    const QWidget* button = DateCalc->aboutButton->Handle();
    const QPoint centre = button->mapTo(DateCalc->Handle(), button->rect().center());
    std::printf("about_button %d %d\n", centre.x(), centre.y());
    const QWidget* field = DateCalc->tenorCB->Handle();
    const QPoint fieldCentre = field->mapTo(DateCalc->Handle(), field->rect().center());
    std::printf("tenor_field %d %d\n", fieldCentre.x(), fieldCentre.y());
    // The start date picker's first part, the day in a day-month-year format.
    const QWidget* picker = DateCalc->startDatePicker->Handle();
    const QPoint day = picker->mapTo(DateCalc->Handle(), QPoint(6, picker->height() / 2));
    std::printf("start_date_day %d %d\n", day.x(), day.y());
    printWindow("about", *AboutBox);
    for (const gui::TLabel* link : {AboutBox->aboutURLLabel, AboutBox->aboutMailLabel})
        std::printf("about_link %s\n", link->Caption().c_str());
    return 0;
}
