#include "gui/ini_files.h"

#include <QSettings>
#include <QStandardPaths>

namespace gui {

TIniFile::TIniFile(const std::string& fileName)
    : settings_(
          std::make_unique<QSettings>(QString::fromStdString(fileName), QSettings::IniFormat)) {}

TIniFile::~TIniFile() = default;

// A value that another program wrote as a list ("a,b") is no text of ours: it reads as unset.
std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const {
    const QVariant value = settings_->value(QString::fromStdString(section + '/' + ident));
    if (value.typeId() != QMetaType::QString) return defaultValue;
    return value.toString().toStdString();
}

void TIniFile::WriteString(const std::string& section, const std::string& ident,
                           const std::string& value) {
    settings_->setValue(QString::fromStdString(section + '/' + ident),
                        QString::fromStdString(value));
}

bool TIniFile::UpdateFile() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

std::string UserSettingsFileName(const std::string& program) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString name = QString::fromStdString(program);
    return (folder + '/' + name + '/' + name + ".ini").toStdString();
}

}  // namespace gui
