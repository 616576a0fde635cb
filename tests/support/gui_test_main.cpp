// Test entry point for everything that needs the application object: the offscreen platform
// unless another is asked for, British English, a configuration folder of its own, one
// application for the whole run, error boxes recorded.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/application_setup.h"
#include "gui/application.h"
#include "tests/support/error_boxes.h"

std::vector<RecordedError> RecordedErrors;

void RecordError(const std::string& title, const std::string& text) {
    RecordedErrors.push_back({title, text});
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // British English whatever the machine's settings, so that shown texts can be compared;
    // tests of other settings set them explicitly.
    qputenv("LC_ALL", "en_GB.UTF-8");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
    // The windows remember choices in the user's configuration folder: never the real one.
    QTemporaryDir configDir;
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    gui::TApplication application(argc, argv);
    setUpApplication(application);
    application.SetErrorPresenter(RecordError);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
