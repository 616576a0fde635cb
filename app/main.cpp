// KV Date Calculator: start-up and the run of the program.

#include <cstdio>
#include <optional>
#include <string>

#include "app/application_setup.h"
#include "app/command_line.h"
#include "forms/DateForm.h"
#include "gui/application.h"
#include "rtl/exceptions.h"

int main(int argc, char* argv[]) {
    if (const std::optional<std::string> text = helpOrVersion(argc, argv)) {
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    gui::TApplication application(argc, argv);
    try {
        setUpApplication(application);
        // The toolkit has taken its own options out of argv; the rest are the program's.
        std::optional<kelvarn::HolidayChoice> holidays;
        try {
            holidays = holidaysOfCommandLine(argc, argv);
        } catch (const CommandLineError& e) {
            application.ShowException(e.message);
        }
        application.CreateForm(DateCalc);  // the About box is made when first asked for
        // A file that can't be read shows its error box; the remembered holidays stay.
        if (holidays) application.Dispatch([&] { DateCalc->useHolidays(*holidays); });
        application.Run();
    } catch (const rtl::Exception& e) {
        application.ShowException(e.Message());
    }
    return 0;
}
