#include "gui/control_factory.h"

#include <QImageReader>

#include "gui/com_ctrls.h"
#include "gui/ext_ctrls.h"
#include "gui/std_ctrls.h"

namespace gui {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont FontFor(const TFontSpec& spec) {
    QFont font(ToQString(spec.name));
    // A negative height is the character height in pixels, which is what Qt calls pixel size.
    font.setPixelSize(spec.height < 0 ? -spec.height : spec.height);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

// Naming the format spares Qt from loading every image plugin to find out.
QImage LoadPicture(std::string_view path) {
    const QString name = ToQString(path);
    QImageReader reader(name, name.section(u'.', -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

std::unique_ptr<TControl> CreateControl(const TControlSpec& spec, QWidget* parent) {
    switch (spec.kind) {
        case TControlKind::Panel:
            return std::make_unique<TPanel>(spec, parent);
        case TControlKind::Label:
            return std::make_unique<TLabel>(spec, parent);
        case TControlKind::Edit:
            return std::make_unique<TEdit>(spec, parent);
        case TControlKind::ComboBox:
            return std::make_unique<TComboBox>(spec, parent);
        case TControlKind::Button:
            return std::make_unique<TButton>(spec, parent);
        case TControlKind::DateTimePicker:
            return std::make_unique<TDateTimePicker>(spec, parent);
        case TControlKind::StatusBar:
            return std::make_unique<TStatusBar>(spec, parent);
        case TControlKind::Image:
            return std::make_unique<TImage>(spec, parent);
    }
    return nullptr;
}

}  // namespace gui
