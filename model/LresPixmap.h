#ifndef QUORVEL_LRESPIXMAP_H
#define QUORVEL_LRESPIXMAP_H

#include "model/Lresource.h"

// A pixmap resource: the text names an XPM file, the value is the pixmap
// read from it on the test display (XmUNSPECIFIED_PIXMAP when there is none).
// With "load", the program reads the file when it runs; with "include", the
// file's data is compiled into the sources.
class LresPixmap : public Lresource {
public:
    enum { TEXT_SIZE = 256 };

    // Takes the display and root window of the test shell, if set.
    explicit LresPixmap(const XtResource &r);

    // Takes the file name (at most 255 characters, else refused with a
    // message) and reads the file. With "load", in force until another
    // attribute is chosen, the name is looked up along the X file search path
    // of the type "pixmaps" first; otherwise, or when nothing is found
    // there, the name is the path. The pixmap this resource made before is
    // freed.
    void setString(const char *text) override;
    // A text that fits the field.
    bool accepts(const char *text, std::string &why) override
    {
        return textFits(text, TEXT_SIZE, why);
    }
    char *getString(char *buf, unsigned &len) override;
    const char *getClassName() override { return "LresPixmap"; }
    // "include": createPixmapFromData(<identifier of the file's data>);
    // otherwise createPixmapFromFile("<file name>"); XmUNSPECIFIED_PIXMAP
    // without a file name.
    char *getCodeString(char *buf, unsigned &len) override;

    static char isValid(const char *typeName);

protected:
    const LresAttribute *const *offered() const override;

private:
    Pixmap readPixmap() const;

    LresText text;
    Display *display = nullptr;
    Window root = 0;
    Pixmap own = 0;  // made here, so freed here; a fetched one is the widget's
};

#endif
