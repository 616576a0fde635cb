#include "gui/ext_ctrls.h"

#include <qdrawutil.h>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <string>
#include <string_view>
#include <utility>

#include "gui/detail/widget_helpers.h"

namespace gui {

namespace {

// A panel draws its outer bevel, then its inner bevel one pixel further in; each bevel that is
// drawn narrows the area left to docked children by one pixel on every side.
class BevelPanel : public QWidget {
public:
    BevelPanel(QWidget* parent, TBevelCut outer, TBevelCut inner)
        : QWidget(parent), outer_(outer), inner_(inner) {
        const int width = (outer != TBevelCut::bvNone) + (inner != TBevelCut::bvNone);
        setContentsMargins(width, width, width, width);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QRect area = rect();
        for (TBevelCut bevel : {outer_, inner_}) {
            if (bevel == TBevelCut::bvNone) continue;
            qDrawShadePanel(&painter, area, palette(), bevel == TBevelCut::bvLowered, 1);
            area.adjust(1, 1, -1, -1);
        }
    }

private:
    TBevelCut outer_;
    TBevelCut inner_;
};

// A picture that is read when its window is first shown: a window that stays hidden costs no
// picture.
class PictureLabel : public QLabel {
public:
    PictureLabel(QWidget* parent, std::string_view picture) : QLabel(parent), picture_(picture) {}

protected:
    void showEvent(QShowEvent* event) override {
        if (!picture_.empty())
            setPixmap(QPixmap::fromImage(loadPicture(std::exchange(picture_, {}))));
        QLabel::showEvent(event);
    }

private:
    std::string picture_;
};

}  // namespace

TPanel::TPanel(const Design& design, QWidget* parent)
    : TControl(design, new BevelPanel(parent, design.bevelOuter, design.bevelInner)) {}

TImage::TImage(const Design& design, QWidget* parent)
    : TControl(design, new PictureLabel(parent, design.picture)) {
    static_cast<QLabel*>(Handle())->setScaledContents(design.stretch);
}

}  // namespace gui
