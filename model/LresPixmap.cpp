/*
 * Pixmap resources read an XPM file named by their text into a server pixmap owned by the
 * resource. Generated code either loads the file at run time or builds the pixmap from data
 * compiled in. The display and root window come from the test shell at construction; without a
 * shell, no pixmap is ever read. setString frees the previously owned pixmap before keeping the
 * new one.
 */
#include "model/LresPixmap.h"

#include <X11/xpm.h>
#include <Xm/Xm.h>

#include "framework/XpmColors.h"
#include "framework/XpmFile.h"
#include "model/CSourceText.h"

const LresAttribute *const *LresPixmap::offered() const
{
    static const LresAttribute *const list[] = {&LresAttribute::attrLoad, &LresAttribute::attrInclude, nullptr};
    return list;
}

LresPixmap::LresPixmap(const XtResource &r) : Lresource(r)
{
    if (Widget shell = getTestShell()) {
        display = XtDisplay(shell);
        root = RootWindowOfScreen(XtScreen(shell));
    }
}

void LresPixmap::setString(const char *newText)
{
    if (!copyText(text, TEXT_SIZE, newText))
        return;
    // Empty text and a read failure both yield XmUNSPECIFIED_PIXMAP. own never keeps that value,
    // so it is never freed later.
    Pixmap pixmap = !text.empty() ? readPixmap() : XmUNSPECIFIED_PIXMAP;
    if (own)
        XFreePixmap(display, own);
    own = pixmap != XmUNSPECIFIED_PIXMAP ? pixmap : 0;
    setValue(static_cast<long>(pixmap));
}

Pixmap LresPixmap::readPixmap() const
{
    if (!display)
        return XmUNSPECIFIED_PIXMAP;
    char *resolved = nullptr;
    // Only the load attribute searches the pixmaps path; when nothing is found there, or with
    // include, the text is read as given.
    if (effectiveAttribute() == &LresAttribute::attrLoad)
        resolved = XtResolvePathname(display, "pixmaps", text, "", nullptr, nullptr, 0, nullptr);
    XpmAttributes attributes;
    attributes.valuemask = XpmReturnPixels;
    // The colours the program's own pictures share: most are asked once.
    XpmColors::use(attributes);
    Pixmap pixmap = 0;
    Pixmap mask = 0;
    int status = XpmFile::read(display, root, resolved ? resolved : text, &pixmap, &mask, &attributes);
    XtFree(resolved);
    if (status != XpmSuccess)
        return XmUNSPECIFIED_PIXMAP;
    // The mask is not used, so it is freed at once.
    XpmFreeAttributes(&attributes);
    if (mask)
        XFreePixmap(display, mask);
    return pixmap;
}

char *LresPixmap::getString(char *buf, unsigned &len)
{
    return giveText(text, buf, len);
}

char *LresPixmap::getCodeString(char *buf, unsigned &len)
{
    if (text.empty())
        return giveText("XmUNSPECIFIED_PIXMAP", buf, len);
    if (effectiveAttribute() == &LresAttribute::attrInclude)
        return giveText("createPixmapFromData(" + cIdentifierOfFile(text) + ")", buf, len);
    return giveText("createPixmapFromFile(" + cStringLiteral(text) + ")", buf, len);
}

char LresPixmap::isValid(const char *typeName)
{
    static const char *const types[] = {
        "Pixmap", "HighlightPixmap", "TopShadowPixmap", "BottomShadowPixmap",
        "ManHighlightPixmap", "ManTopShadowPixmap", "ManBottomShadowPixmap",
        "PrimForegroundPixmap", "DynamicPixmap", "XmBackgroundPixmap", nullptr};
    return typeIn(typeName, types);
}
