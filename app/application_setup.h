#pragma once

namespace gui {
class TApplication;
}

// The program's start-up before any window exists, shared by the entry point, the tests and the
// benchmarks: initialises the application object, teaches its error box to read the date
// library's exceptions and gives it the program's title.
void setUpApplication(gui::TApplication& application);
