#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

#include "search/Canvas.h"

namespace lettrix::ui {

// The main window's drawing surface. It lies under every control and keeps
// what was drawn as a display list in twips, replayed on every paint, so the
// drawing survives repaints, follows the screen's scale and can be read back
// by tests.
class CanvasWidget : public QWidget, public lettrix::Canvas {
    Q_OBJECT
  public:
    struct TextItem {
        Point at;  // top-left corner, twips
        double fontSize = 0;
        QString text;
    };
    struct RectItem {
        Point from;
        Point to;
        QColor colour;
    };

    explicit CanvasWidget(QWidget* parent);

    void clear() override;
    void moveTo(Point cursor) override { cursor_ = cursor; }
    Point cursor() const override { return cursor_; }
    void setFontSize(double points) override { fontSize_ = points; }
    double fontSize() const override { return fontSize_; }
    void print(std::string_view text, bool lineEnd) override;
    void rectangle(Point from, Point to, Rgb colour) override;

    const std::vector<TextItem>& texts() const { return texts_; }
    const std::vector<RectItem>& rectangles() const { return rectangles_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Repaints only what an item covers: the canvas lies under every
    // control, and repainting all of them at each progress point of a run
    // would cost far more than the run itself.
    void updateItem(const TextItem& item);
    void updateItem(const RectItem& item);
    // The canvas font at a size, and its metrics, made once per size: a run
    // prints at every progress point.
    const QFont& fontOf(double points) const;
    const QFontMetricsF& metricsOf(double points) const;
    double textWidthInTwips(const QString& text) const;
    double lineHeightInTwips() const;

    std::vector<TextItem> texts_;
    std::vector<RectItem> rectangles_;
    Point cursor_;
    double fontSize_ = 14;
    mutable std::map<double, std::pair<QFont, QFontMetricsF>> fonts_;
};

}  // namespace lettrix::ui
