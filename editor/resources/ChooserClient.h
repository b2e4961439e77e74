#ifndef QUORVEL_CHOOSERCLIENT_H
#define QUORVEL_CHOOSERCLIENT_H

#include <string>

class Lobject;

// A text that a chooser (font, colour, text editor) edits for someone: the
// chooser starts from the client's text, hands the chosen text back, and
// dies when the client goes away. The resource editor's text rows are the
// clients; the choosers know them only through this.
class ChooserClient {
public:
    virtual ~ChooserClient();

    // The text the chooser starts from.
    virtual std::string chooserText() = 0;
    // The text chosen (OK in the chooser).
    virtual void setText(const char *text) = 0;
    // The object whose death is the client's going away: the chooser follows
    // it and dies with it.
    virtual Lobject *lifetime() = 0;
};

#endif
