#ifndef QUORVEL_CANVASPICTURES_H
#define QUORVEL_CANVASPICTURES_H

#include <X11/Intrinsic.h>

#include <memory>
#include <string>
#include <vector>

// The pictures of one item canvas, composed once per picture file and shared
// by every item that shows it: a tree of thousands of rows of one kind needs
// two images, not two per row. Each is the picture with a drop shadow, and
// pressed: one pixel lower and to the right, without it.
class CanvasPictures {
public:
    struct Picture {
        std::string file;
        Pixmap plain = 0;
        Pixmap pressed = 0;
        // The picture's size plus 2.
        unsigned short width = 0;
        unsigned short height = 0;
    };

    // Composed for the drawing area with the canvas's two graphics contexts.
    CanvasPictures(Widget area, GC foregroundGC, GC backgroundGC);
    ~CanvasPictures();
    CanvasPictures(const CanvasPictures &) = delete;
    CanvasPictures &operator=(const CanvasPictures &) = delete;

    // The composed picture of file, or null when it cannot be read.
    const Picture *get(const char *file);

private:
    bool compose(Picture &p);

    Widget area;
    Display *display;
    GC foregroundGC;
    GC backgroundGC;
    std::vector<std::unique_ptr<Picture>> pictures;
};

#endif
