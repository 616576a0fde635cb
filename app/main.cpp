// KV Date Calculator: start-up and the run of the program.

#include "forms/DateForm.h"
#include "forms/KVAbout.h"
#include "gui/application.h"
#include "gui/exceptions.h"
#include "kelvarn/kelvarn.h"

int main(int argc, char* argv[]) {
    gui::TApplication application(argc, argv);
    try {
        gui::Application->Initialize();
        gui::Application->AddExceptionText<kelvarn::KVException>(
            [](const kelvarn::KVException& e) { return e.message(); });
        gui::Application->SetTitle("Kelvarn Date Calculator");
        gui::Application->CreateForm(DateCalc);
        gui::Application->CreateForm(AboutBox);
        gui::Application->Run();
    } catch (const gui::Exception& e) {
        gui::Application->ShowException(e.Message());
    }
    return 0;
}
