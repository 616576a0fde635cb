#pragma once

#include <functional>

namespace gui {

// Work that would hold the window still (reading a large file) runs on a thread of its own,
// and its outcome comes back to the window's thread as an event: `done` runs there, inside the
// application's dispatch boundary, like any event handler. While work runs, the pointer shows
// that the program is busy. `work` must not throw and touches no control; the application
// waits for running work before it goes.
void RunInBackground(std::function<void()> work, std::function<void()> done);

// Waits for the work started so far, then runs the `done` of each that has come back: for the
// application as it goes, and for tests that need the outcome.
void FinishBackgroundWork();

}  // namespace gui
