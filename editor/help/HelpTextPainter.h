#ifndef QUORVEL_HELPTEXTPAINTER_H
#define QUORVEL_HELPTEXTPAINTER_H

#include <vector>

#include <Xm/Text.h>

#include "help/TextRuns.h"

// Draws the links and search hits of a help window's text widget in their
// own colours, over each line piece the widget draws; inside the widget's
// selection they show inverted. The widget keeps every other task (layout,
// I-beam, scrolling, selection).
class HelpTextPainter {
public:
    // What is drawn in colour: the links and hits of the text shown now.
    class Source {
    public:
        virtual ~Source() = default;
        virtual std::vector<TextRange> links() = 0;
        virtual std::vector<TextRange> hits() = 0;
    };

    // Joins the line drawing of text, a multi-line XmText, whose userData
    // it takes too.
    HelpTextPainter(Widget text, Pixel linkColour, Pixel hitColour, Source *source);
    // Leaves the widget's line drawing to the widget again.
    ~HelpTextPainter();
    HelpTextPainter(const HelpTextPainter &) = delete;
    HelpTextPainter &operator=(const HelpTextPainter &) = delete;

    // Draws the whole visible text anew.
    void redraw();

private:
    enum Context { link, inverseLink, hit, inverseHit, contexts };

    static void drawLine(XmTextWidget w, unsigned int line, XmTextPosition from, XmTextPosition to, XmHighlightMode mode);
    void draw(long from, long to, XmHighlightMode mode);
    void drawRun(const TextRun &run, const char *chars, const std::vector<long> &starts, long from, bool selected,
                 int rightEdge);
    void makeContexts();

    Widget text;
    Pixel linkColour;
    Pixel hitColour;
    Source *source;
    void *ownDraw;
    GC gc[contexts] = {};
    XFontSet fontSet = nullptr;  // the text's, when it has one; else a font
    short ascent = 0;
    short descent = 0;
};

#endif
