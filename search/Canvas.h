#pragma once

#include <string_view>

#include "search/Rgb.h"

namespace lettrix {

// The window's persistent drawing surface: texts and rectangles that lie
// under the controls and survive repaints. Coordinates are twips from the
// top-left corner of the client area; font sizes are points.
class Canvas {
  public:
    struct Point {
        double x = 0;
        double y = 0;
    };

    virtual ~Canvas() = default;

    // Erases everything and moves the text cursor to (0, 0).
    virtual void clear() = 0;
    virtual void moveTo(Point cursor) = 0;
    virtual Point cursor() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;
    // Draws text with its top-left corner at the cursor. Without a line end
    // the cursor then stands just after the text; with one it moves to x = 0,
    // one text line down.
    virtual void print(std::string_view text, bool lineEnd) = 0;
    // A filled rectangle between two corners; the cursor moves to `to`.
    virtual void rectangle(Point from, Point to, Rgb colour) = 0;
};

}  // namespace lettrix
