#include "gui/ext_ctrls.h"

#include <qdrawutil.h>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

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

}  // namespace

TPanel::TPanel(const TControlDesign& design, QWidget* parent)
    : TControl(design, new BevelPanel(parent, design.bevelOuter, design.bevelInner)) {}

TImage::TImage(const TControlDesign& design, QWidget* parent)
    : TControl(design, new QLabel(parent)) {
    auto* label = static_cast<QLabel*>(Handle());
    label->setPixmap(QPixmap::fromImage(loadPicture(design.picture)));
    label->setScaledContents(design.stretch);
}

}  // namespace gui
