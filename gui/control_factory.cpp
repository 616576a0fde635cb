#include "gui/control_factory.h"

#include <QImageReader>

#include "gui/com_ctrls.h"
#include "gui/ext_ctrls.h"
#include "gui/std_ctrls.h"

namespace gui {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont FontFor(const TFontSpec& design) {
    QFont font(ToQString(design.name));
    // A negative height is the character height in pixels, which is what Qt calls pixel size.
    font.setPixelSize(design.height < 0 ? -design.height : design.height);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

// Naming the format spares Qt from loading every image plugin to find out.
QImage LoadPicture(std::string_view path) {
    const QString name = ToQString(path);
    QImageReader reader(name, name.section(u'.', -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

std::unique_ptr<TControl> CreateControl(const TControlSpec& design, QWidget* parent) {
    switch (design.kind) {
        case TControlKind::Panel:
            return std::make_unique<TPanel>(design, parent);
        case TControlKind::Label:
            return std::make_unique<TLabel>(design, parent);
        case TControlKind::Edit:
            return std::make_unique<TEdit>(design, parent);
        case TControlKind::ComboBox:
            return std::make_unique<TComboBox>(design, parent);
        case TControlKind::Button:
            return std::make_unique<TButton>(design, parent);
        case TControlKind::DateTimePicker:
            return std::make_unique<TDateTimePicker>(design, parent);
        case TControlKind::StatusBar:
            return std::make_unique<TStatusBar>(design, parent);
        case TControlKind::Image:
            return std::make_unique<TImage>(design, parent);
    }
    return nullptr;
}

}  // namespace gui
