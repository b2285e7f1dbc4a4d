#include "ui/CanvasWidget.h"

#include <QByteArrayView>
#include <QFontMetricsF>
#include <QPainter>

#include "ui/Twips.h"
#include "ui/WindowFont.h"

namespace lettrix::ui {
namespace {

QPointF toPixels(Canvas::Point point) {
    const double dpi = logicalDpi();
    return {point.x * dpi / kTwipsPerInch, point.y * dpi / kTwipsPerInch};
}

// A histogram bar for a few words is narrower than a pixel, and one for no
// word has no width at all; each is still drawn one device pixel wide, so
// that every length shows its stub. The display list keeps the true size.
QRectF atLeastOneDevicePixel(QRectF pixels, double devicePixelRatio) {
    const double least = 1.0 / devicePixelRatio;
    pixels = pixels.normalized();
    if (pixels.width() < least) pixels.setWidth(least);
    if (pixels.height() < least) pixels.setHeight(least);
    return pixels;
}

// The program's own texts are ASCII or UTF-8 (a file name in the status
// line); a text that is not valid UTF-8 comes from a name in another 8-bit
// encoding and shows as Latin-1, which maps every byte to a character.
QString decodeDrawnText(std::string_view text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("Canvas");
    // Clicks go to the window and its controls, never to the drawing.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void CanvasWidget::clear() {
    for (const TextItem& item : texts_)
        updateItem(item);
    for (const RectItem& item : rectangles_)
        updateItem(item);
    texts_.clear();
    rectangles_.clear();
    cursor_ = {};
}

const QFont& CanvasWidget::fontOf(double points) const {
    auto found = fonts_.find(points);
    if (found == fonts_.end()) {
        const QFont font = designFont(points);
        found = fonts_.emplace(points, std::make_pair(font, QFontMetricsF(font))).first;
    }
    return found->second.first;
}

const QFontMetricsF& CanvasWidget::metricsOf(double points) const {
    fontOf(points);
    return fonts_.find(points)->second.second;
}

void CanvasWidget::updateItem(const TextItem& item) {
    const QFontMetricsF& metrics = metricsOf(item.fontSize);
    const QRectF bounds(toPixels(item.at),
                        QSizeF(metrics.horizontalAdvance(item.text), metrics.height()));
    // A margin for glyphs that reach past their advance (italics, hinting).
    update(bounds.toAlignedRect().adjusted(-2, -2, 2, 2));
}

void CanvasWidget::updateItem(const RectItem& item) {
    update(QRectF(toPixels(item.from), toPixels(item.to))
               .normalized()
               .toAlignedRect()
               .adjusted(-1, -1, 1, 1));
}

void CanvasWidget::print(std::string_view text, bool lineEnd) {
    const QString shown = decodeDrawnText(text);
    if (!shown.isEmpty()) {
        texts_.push_back({cursor_, fontSize_, shown});
        updateItem(texts_.back());
    }
    if (lineEnd) {
        cursor_ = {0, cursor_.y + lineHeightInTwips()};
    } else {
        cursor_.x += textWidthInTwips(shown);
    }
}

void CanvasWidget::rectangle(Point from, Point to, Rgb colour) {
    rectangles_.push_back({from, to, QColor(colour.red, colour.green, colour.blue)});
    updateItem(rectangles_.back());
    cursor_ = to;
}

double CanvasWidget::textWidthInTwips(const QString& text) const {
    return pixelsToTwips(metricsOf(fontSize_).horizontalAdvance(text));
}

double CanvasWidget::lineHeightInTwips() const {
    return pixelsToTwips(metricsOf(fontSize_).lineSpacing());
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const RectItem& item : rectangles_)
        painter.fillRect(atLeastOneDevicePixel(QRectF(toPixels(item.from), toPixels(item.to)),
                                               devicePixelRatioF()),
                         item.colour);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const TextItem& item : texts_) {
        painter.setFont(fontOf(item.fontSize));
        const QPointF topLeft = toPixels(item.at);
        painter.drawText(topLeft + QPointF(0, metricsOf(item.fontSize).ascent()), item.text);
    }
}

}  // namespace lettrix::ui
