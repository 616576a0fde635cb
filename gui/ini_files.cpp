#include "gui/ini_files.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace gui {

TIniFile::TIniFile(const std::string& fileName) : fileName_(fileName) {}

TIniFile::~TIniFile() = default;

QSettings& TIniFile::Settings() const {
    if (!settings_)
        settings_ =
            std::make_unique<QSettings>(QString::fromStdString(fileName_), QSettings::IniFormat);
    return *settings_;
}

// A value that another program wrote as a list ("a,b") is no text of ours: it reads as unset.
std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const {
    if (!settings_ && !QFile::exists(QString::fromStdString(fileName_))) return defaultValue;
    const QVariant value = Settings().value(QString::fromStdString(section + '/' + ident));
    if (value.typeId() != QMetaType::QString) return defaultValue;
    return value.toString().toStdString();
}

void TIniFile::WriteString(const std::string& section, const std::string& ident,
                           const std::string& value) {
    Settings().setValue(QString::fromStdString(section + '/' + ident),
                        QString::fromStdString(value));
}

bool TIniFile::UpdateFile() {
    Settings().sync();
    return Settings().status() == QSettings::NoError;
}

std::string UserSettingsFileName(const std::string& program) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString name = QString::fromStdString(program);
    return (folder + '/' + name + '/' + name + ".ini").toStdString();
}

}  // namespace gui
