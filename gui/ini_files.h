#pragma once

#include <memory>
#include <string>

#include "gui/classes.h"

class QSettings;

namespace gui {

// Settings in an INI file: sections of "name=value" lines. Values are read as they were
// written, whatever characters they hold; a missing or unreadable file, section or value
// reads as the default. Writes reach the file at UpdateFile and when the object goes.
class TIniFile : public TObject {
public:
    explicit TIniFile(const std::string& fileName);
    ~TIniFile() override;

    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& defaultValue) const;
    void WriteString(const std::string& section, const std::string& ident,
                     const std::string& value);
    // Writes what changed to the file, creating its folder when needed; false when it could not.
    bool UpdateFile();

private:
    QSettings& Settings() const;

    std::string fileName_;
    // Made at the first write, or the first read of a file that exists: a program that finds
    // no settings file reads its defaults without loading the settings machinery.
    mutable std::unique_ptr<QSettings> settings_;
};

// The program's own settings file in the user's configuration folder, as the desktop's rules
// place it: $XDG_CONFIG_HOME/<program>/<program>.ini, by default ~/.config/<program>/.
std::string UserSettingsFileName(const std::string& program);

}  // namespace gui
