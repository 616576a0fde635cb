// KV Date Calculator: start-up and the run of the program.

#include "app/application_setup.h"
#include "forms/DateForm.h"
#include "forms/KVAbout.h"
#include "gui/application.h"
#include "rtl/exceptions.h"

int main(int argc, char* argv[]) {
    gui::TApplication application(argc, argv);
    try {
        setUpApplication(application);
        application.CreateForm(DateCalc);
        application.CreateForm(AboutBox);
        application.Run();
    } catch (const rtl::Exception& e) {
        application.ShowException(e.Message());
    }
    return 0;
}
