#include "gui/go_to_web.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace gui {
namespace {

bool openWithDesktop(const std::string& address) {
    return QProcess::startDetached(QStringLiteral("xdg-open"),
                                   QStringList{QString::fromStdString(address)});
}

}  // namespace

bool TGoToWeb::OpenURL() const {
    return openWithDesktop(Url);
}

bool TGoToWeb::SendEMail() const {
    return openWithDesktop("mailto:" + EMail + "?subject=" + EMailSubject);
}

}  // namespace gui
