#include "gui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include "gui/detail/widget_helpers.h"

namespace gui {

namespace {

TOpenDialog::TChooser chooserForTesting;

// "Name (*.a)|*.a|Other|*.b" as the toolkit writes it: "Name (*.a);;Other (*.b)". A description
// that already shows its patterns keeps them as they are.
QString nameFilters(const std::string& filter) {
    const QStringList parts = toQString(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        filters << (parts[i].contains(u'(') ? parts[i] : parts[i] + " (" + patterns + ")");
    }
    return filters.join(";;");
}

}  // namespace

bool TOpenDialog::Execute() {
    std::optional<std::string> chosen;
    if (chooserForTesting) {
        chosen = chooserForTesting(*this);
    } else {
        const QString name = QFileDialog::getOpenFileName(
            QApplication::activeWindow(), toQString(Title), QString(), nameFilters(Filter));
        if (!name.isEmpty()) chosen = name.toStdString();
    }
    if (!chosen) return false;
    FileName = *chosen;
    return true;
}

void TOpenDialog::SetChooserForTesting(TChooser chooser) {
    chooserForTesting = std::move(chooser);
}

}  // namespace gui
