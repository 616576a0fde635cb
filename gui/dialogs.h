#pragma once

#include <functional>
#include <optional>
#include <string>

#include "gui/classes.h"

namespace gui {

// The desktop's dialog for choosing one existing file to open.
class TOpenDialog : public TObject {
public:
    std::string Title;
    // Pairs of a description and its patterns, each part ended by '|':
    // "iCalendar files (*.ics)|*.ics|Text files (*.txt)|*.txt".
    std::string Filter;
    // The file chosen, after Execute answered true.
    std::string FileName;

    // Shows the dialog over the active window and waits; true when the user chose a file.
    bool Execute();

    // Replaces the dialog, e.g. by a scripted answer in tests; an empty function restores it.
    using TChooser = std::function<std::optional<std::string>(const TOpenDialog& dialog)>;
    static void SetChooserForTesting(TChooser chooser);
};

}  // namespace gui
