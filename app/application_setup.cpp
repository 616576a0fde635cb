#include "app/application_setup.h"

#include "gui/application.h"
#include "kelvarn/kelvarn.h"
#include "kv_build_info.h"

void setUpApplication(gui::TApplication& application) {
    application.Initialize();
    application.AddExceptionText<kelvarn::KVException>(
        [](const kelvarn::KVException& e) { return e.message(); });
    application.SetTitle(kv::kApplicationTitle);
}
