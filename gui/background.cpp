#include "gui/background.h"

#include <QApplication>
#include <QCursor>
#include <QMetaObject>
#include <map>
#include <thread>

#include "gui/application.h"

namespace gui {

namespace {

// The threads of the work started and not yet joined, by number; only the window's thread
// starts, joins and forgets them.
std::map<unsigned, std::thread>& running() {
    static std::map<unsigned, std::thread> threads;
    return threads;
}

void join(unsigned number) {
    const auto found = running().find(number);
    if (found == running().end()) return;
    found->second.join();
    running().erase(found);
}

}  // namespace

void RunInBackground(std::function<void()> work, std::function<void()> done) {
    static unsigned lastNumber = 0;
    const unsigned number = ++lastNumber;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    running().emplace(number, std::thread([number, work = std::move(work), done = std::move(done)] {
                          work();
                          // The thread has done all it does; the window's thread joins it before
                          // `done` runs.
                          QMetaObject::invokeMethod(
                              qApp,
                              [number, done] {
                                  join(number);
                                  QApplication::restoreOverrideCursor();
                                  if (Application != nullptr) Application->Dispatch(done);
                              },
                              Qt::QueuedConnection);
                      }));
}

void FinishBackgroundWork() {
    while (!running().empty()) join(running().begin()->first);
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
}

}  // namespace gui
