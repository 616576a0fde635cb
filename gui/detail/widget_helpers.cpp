#include "gui/detail/widget_helpers.h"

#include <QImageReader>

namespace gui {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont fontFor(const TFontSpec& design) {
    QFont font(toQString(design.name));
    // A negative height is the character height in pixels, which is what Qt calls pixel size.
    font.setPixelSize(design.height < 0 ? -design.height : design.height);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

// Naming the format spares Qt from loading every image plugin to find out.
QImage loadPicture(std::string_view path) {
    const QString name = toQString(path);
    QImageReader reader(name, name.section(u'.', -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace gui
