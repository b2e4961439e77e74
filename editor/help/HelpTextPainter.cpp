/*
 * Lays link and hit colours over a Motif text widget by swapping its output record's Draw
 * procedure for drawLine. The original procedure is kept in ownDraw, and the painter stores itself
 * in the widget's XmNuserData, which is the only way the static drawLine finds it again. Each
 * drawn piece is first drawn by the widget, then draw fetches its characters, asks source for link
 * and hit runs, and drawRun paints those runs with graphics contexts that are made on first use.
 * The destructor puts the original Draw back unless the widget is being destroyed.
 */
#include "editor/help/HelpTextPainter.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <Xm/Text.h>
#include <Xm/TextOutP.h>
#include <Xm/TextP.h>
#include <Xm/XmP.h>

#include "framework/core/LocaleText.h"

namespace {

// Reaches into the widget's private record to get the output record whose Draw pointer is swapped.
OutputRec *output(Widget text) { return ((XmTextWidget)text)->text.output; }

}  // namespace

HelpTextPainter::HelpTextPainter(Widget text, Pixel linkColour, Pixel hitColour, Source *source)
    : text(text), linkColour(linkColour), hitColour(hitColour), source(source),
      ownDraw((void *)output(text)->Draw)
{
    // userData is set before Draw is swapped, so drawLine finds the painter from the very first
    // call; the widget's userData resource belongs to the painter while it lives.
    XtVaSetValues(text, XmNuserData, (XtPointer)this, nullptr);
    output(text)->Draw = drawLine;
}

HelpTextPainter::~HelpTextPainter()
{
    // During the widget's destruction its record is left alone; otherwise the original Draw and a
    // null userData are put back so later drawing goes straight to the widget.
    if (!text->core.being_destroyed) {
        output(text)->Draw = (DrawProc)ownDraw;
        XtVaSetValues(text, XmNuserData, (XtPointer) nullptr, nullptr);
    }
    // Contexts are made only on the first draw, so entries that were never made are skipped.
    for (GC g : gc)
        if (g)
            XFreeGC(XtDisplay(text), g);
}

void HelpTextPainter::redraw()
{
    // A zero width and height clear the whole window, and True makes the server send Expose, so
    // the widget redraws every line and the overlays with it.
    if (XtIsRealized(text))
        XClearArea(XtDisplay(text), XtWindow(text), 0, 0, 0, 0, True);
}

// The text widget's Draw procedure: one line piece, drawn by the widget
// (which also keeps its I-beam and selection right), then its links and
// hits drawn over it in their colours.
void HelpTextPainter::drawLine(XmTextWidget w, unsigned int line, XmTextPosition from, XmTextPosition to,
                               XmHighlightMode mode)
{
    XtPointer data = nullptr;
    XtVaGetValues((Widget)w, XmNuserData, &data, nullptr);
    HelpTextPainter *painter = (HelpTextPainter *)data;
    // With userData cleared nothing is drawn, not even the widget's own text.
    if (!painter)
        return;
    ((DrawProc)painter->ownDraw)(w, line, from, to, mode);
    // An empty piece is widened to the position MeasureLine reports, with PASTENDPOS counting as
    // nothing to draw. For example, from = to = 40 and a reported end of 52 give an overlay over
    // 40 to 52.
    if (from == to) {
        XmTextPosition end = to;
        w->text.output->MeasureLine(w, line, from, &end, nullptr);
        to = end == PASTENDPOS ? from : end;
    }
    painter->draw(from, to, mode);
}

// Four contexts on the text's font: link and hit colours, each also
// inverted for the selection. A font set (the fonts of a multibyte locale)
// draws each character with the font of its charset.
void HelpTextPainter::makeContexts()
{
    Display *display = XtDisplay(text);
    XmFontList fonts = nullptr;
    Pixel background;
    XtVaGetValues(text, XmNfontList, &fonts, XmNbackground, &background, nullptr);
    XFontStruct *font = nullptr;
    // The rendition of the default tag tells whether the text's font is a font set; it is a copy,
    // so it is freed once read.
    if (XmRendition r = fonts ? XmRenderTableGetRendition(fonts, (XmStringTag)XmFONTLIST_DEFAULT_TAG) : nullptr) {
        XtPointer loaded = nullptr;
        XmFontType type = XmFONT_IS_FONT;
        Arg args[2];
        XtSetArg(args[0], XmNfont, &loaded);
        XtSetArg(args[1], XmNfontType, &type);
        XmRenditionRetrieve(r, args, 2);
        if (type == XmFONT_IS_FONTSET && loaded)
            fontSet = (XFontSet)loaded;
        XmRenditionFree(r);
    }
    if (fontSet) {
        XRectangle ink, logical;
        // The sample characters have high and low parts, so ascent plus descent spans the full
        // line and the selection fill covers it.
        XmbTextExtents(fontSet, "WyYg", 4, &ink, &logical);
        ascent = (short)-ink.y;
        descent = (short)(ink.height + ink.y);
    } else {
        // Without a usable default font the server's "fixed" font is loaded; if font is still
        // null, the contexts are made without a font.
        if (!fonts || !XmeRenderTableGetDefaultFont(fonts, &font) || !font)
            font = XLoadQueryFont(display, "fixed");
        int direction, fontAscent, fontDescent;
        XCharStruct extent;
        XTextExtents(font, "WyYg", 4, &direction, &fontAscent, &fontDescent, &extent);
        ascent = (short)extent.ascent;
        descent = (short)extent.descent;
    }
    // Each inverted pair sits right after its normal one, and drawRun relies on that when it uses
    // gc[kind + 1] for selected text.
    struct {
        Pixel fg, bg;
    } colours[contexts] = {{linkColour, background}, {background, linkColour}, {hitColour, background},
                           {background, hitColour}};
    for (int i = 0; i < contexts; i++) {
        XGCValues values;
        values.foreground = colours[i].fg;
        values.background = colours[i].bg;
        values.font = font ? font->fid : None;
        gc[i] = XCreateGC(display, XtWindow(text), GCForeground | GCBackground | (font ? GCFont : 0), &values);
    }
}

void HelpTextPainter::draw(long from, long to, XmHighlightMode mode)
{
    // Nothing is drawn before the window exists or for an empty piece. The length limit keeps (to
    // - from) * MB_CUR_MAX + 1 within int for XmTextGetSubstring; for example, with MB_CUR_MAX 6,
    // pieces longer than about INT_MAX / 6 - 1 characters are skipped.
    if (!XtIsRealized(text) || to <= from || to - from > INT_MAX / (long)MB_CUR_MAX - 1)
        return;
    // gc[link] doubles as the sign that the contexts exist.
    if (!gc[link])
        makeContexts();
    Dimension width, marginWidth, shadow, highlight;
    XtVaGetValues(text, XmNwidth, &width, XmNmarginWidth, &marginWidth, XmNshadowThickness, &shadow,
                  XmNhighlightThickness, &highlight, nullptr);
    // This is where a piece whose end lies on another line is filled to. For example, width 400
    // with shadow 2, margin 5 and highlight 1 gives 392.
    int rightEdge = width - (shadow + marginWidth + highlight);
    // The widget counts characters; a character of the locale may take
    // several bytes.
    std::vector<char> chars((to - from) * MB_CUR_MAX + 1);
    if (XmTextGetSubstring(text, from, (int)(to - from), (int)chars.size(), chars.data()) != XmCOPY_SUCCEEDED)
        return;
    // Where each character of the piece starts in chars.
    std::vector<long> starts(to - from + 1, 0);
    // starts[i] is the byte offset of character i in chars. For example, "aé" in UTF-8 gives 0, 1,
    // 3, and byteAt in drawRun maps text positions through it.
    for (long i = 0; i < to - from; i++)
        starts[i + 1] = starts[i] + LocaleText::bytes(chars.data() + starts[i], 1);
    // Plain runs are skipped and keep the look the widget gave them.
    for (const TextRun &run : textRuns(from, to, source->links(), source->hits()))
        if (run.kind != TextRun::plain)
            drawRun(run, chars.data(), starts, from, mode == XmHIGHLIGHT_SELECTED, rightEdge);
}

// A run in pieces between tabs and newlines, each placed where the widget
// lays it out.
void HelpTextPainter::drawRun(const TextRun &run, const char *chars, const std::vector<long> &starts, long from,
                              bool selected, int rightEdge)
{
    Display *display = XtDisplay(text);
    Window window = XtWindow(text);
    // kind picks the normal context of the run; kind + 1 is its inverted twin.
    Context kind = run.kind == TextRun::link ? link : hit;
    auto byteAt = [&](long position) { return chars + starts[position - from]; };
    auto drawString = [&](GC g, Position x, Position y, const char *piece, int length) {
        if (fontSet)
            XmbDrawString(display, window, fontSet, g, x, y, piece, length);
        else
            XDrawString(display, window, g, x, y, piece, length);
    };
    for (long a = run.begin; a < run.end;) {
        long b = a;
        // Tabs and newlines end a piece, because the widget places text after a tab or newline
        // itself, so each piece starts where XmTextPosToXY reports.
        while (b < run.end && *byteAt(b) != '\t' && *byteAt(b) != '\n')
            b++;
        Position x, y, endX, endY;
        if (b > a && XmTextPosToXY(text, a, &x, &y)) {
            // When the end has no position or lies on another line, as with wrapped text, the fill
            // runs to rightEdge.
            int right = XmTextPosToXY(text, b, &endX, &endY) && endY == y ? endX : rightEdge;
            const char *piece = byteAt(a);
            int length = (int)(byteAt(b) - piece);
            // Selected text is shown inverted: first a fill in the link or hit colour, then the
            // characters in the background colour over it.
            if (selected) {
                XFillRectangle(display, window, gc[kind], x, y - ascent - 1, std::max(right - x, 0),
                               ascent + descent + 2);
                drawString(gc[kind + 1], x, y, piece, length);
            } else {
                drawString(gc[kind], x, y, piece, length);
            }
        }
        // This steps over the tab or newline that ended the piece; once b reaches run.end, the
        // loop stops.
        a = b < run.end ? b + 1 : b;
    }
}
