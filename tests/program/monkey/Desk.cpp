/*
 * Drives an X display for automated UI tests. It opens the default display only when the XTest
 * extension is present, and it lists viewable windows with their geometry, title and class names.
 * Pointer motion, button and key events are injected through XTest. Each injection flushes the
 * request buffer so the server gets it at once, while the query helpers and settle use XSync to
 * wait until the server has processed it. The destructor releases buttons 1 to 5 and the left
 * Shift, Control and Alt keys, so an interrupted gesture does not leave them held.
 */
#include "tests/program/monkey/Desk.h"

#include <chrono>
#include <thread>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "tests/support/CloseRequest.h"

namespace {

// Windows come and go while they are looked at: their errors are expected.
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

std::string text(const char *s)
{
    return s ? s : "";
}

}  // namespace

Desk::Desk()
{
    display = XOpenDisplay(nullptr);
    int event, error, major, minor;
    // Without XTest no input can be injected, so the display is closed and left null, and the
    // destructor then does nothing.
    if (display && !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        display = nullptr;
    }
    if (display)
        XSetErrorHandler(ignoreError);
}

Desk::~Desk()
{
    if (display) {
        releaseAll();
        XCloseDisplay(display);
    }
}

int Desk::width() const
{
    return DisplayWidth(display, DefaultScreen(display));
}

int Desk::height() const
{
    return DisplayHeight(display, DefaultScreen(display));
}

std::vector<Desk::TopWindow> Desk::windows()
{
    std::vector<TopWindow> found;
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    // Only direct children of the root are examined; their x and y are therefore already in root
    // coordinates.
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned i = 0; i < count; i++) {
        XWindowAttributes a;
        // Unmapped, hidden and InputOnly windows are skipped because nothing visible can be
        // clicked there.
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable || a.c_class != InputOutput)
            continue;
        TopWindow t{children[i], a.x, a.y, a.width, a.height, a.override_redirect == True, "", "", ""};
        char *title = nullptr;
        if (XFetchName(display, children[i], &title))
            t.title = text(title);
        XFree(title);
        XClassHint hint{};
        if (XGetClassHint(display, children[i], &hint)) {
            t.name = text(hint.res_name);
            t.className = text(hint.res_class);
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        found.push_back(t);
    }
    XFree(children);
    return found;
}

// Walks depth-first, adding each viewable child before its own descendants, with the position
// translated to the root so it can be passed straight to moveTo.
std::vector<Desk::TopWindow> Desk::descendants(Window w)
{
    std::vector<TopWindow> found;
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, w, &root, &parent, &children, &count))
        return found;
    for (unsigned i = 0; i < count; i++) {
        XWindowAttributes a;
        Window child;
        int x, y;
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable ||
            !XTranslateCoordinates(display, children[i], root, 0, 0, &x, &y, &child))
            continue;
        found.push_back({children[i], x, y, a.width, a.height, false, "", "", ""});
        for (const TopWindow &inner : descendants(children[i]))
            found.push_back(inner);
    }
    XFree(children);
    return found;
}

void Desk::moveTo(int x, int y)
{
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XFlush(display);
}

void Desk::button(unsigned number, bool press)
{
    XTestFakeButtonEvent(display, number, press, CurrentTime);
    XFlush(display);
}

void Desk::hold(KeySym sym, bool press)
{
    // A symbol with no keycode in the current keymap is silently dropped, but the buffer is still
    // flushed.
    if (KeyCode code = XKeysymToKeycode(display, sym))
        XTestFakeKeyEvent(display, code, press, CurrentTime);
    XFlush(display);
}

void Desk::key(KeySym sym, unsigned mods)
{
    KeyCode code = XKeysymToKeycode(display, sym);
    if (!code)
        return;
    // The symbol in the key's second column needs Shift.
    if (XkbKeycodeToKeysym(display, code, 0, 0) != sym && XkbKeycodeToKeysym(display, code, 0, 1) == sym)
        mods |= ShiftMask;
    // Modifiers go down before the key and come up after it, in reverse order.
    if (mods & ControlMask)
        hold(XK_Control_L, true);
    if (mods & ShiftMask)
        hold(XK_Shift_L, true);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (mods & ShiftMask)
        hold(XK_Shift_L, false);
    if (mods & ControlMask)
        hold(XK_Control_L, false);
    XFlush(display);
}

void Desk::type(const std::string &text)
{
    for (char c : text) {
        char name[2] = {c, 0};
        // XStringToKeysym expects keysym names such as "slash", not the characters themselves, so
        // these punctuation marks are mapped by hand. Letters and digits have names equal to the
        // character.
        KeySym sym = c == '/' ? XK_slash : c == '.' ? XK_period : c == ' ' ? XK_space : c == '-' ? XK_minus
                   : c == '_' ? XK_underscore : XStringToKeysym(name);
        key(sym);
        settle(5);
    }
}

void Desk::releaseAll()
{
    // Buttons 1 to 5 include the wheel buttons, so a half-finished scroll is also released.
    for (unsigned b = 1; b <= 5; b++)
        XTestFakeButtonEvent(display, b, False, CurrentTime);
    for (KeySym sym : {XK_Shift_L, XK_Control_L, XK_Alt_L})
        hold(sym, false);
    XSync(display, False);
}

void Desk::requestClose(Window w)
{
    ::requestClose(display, w);
}

bool Desk::pointerHeld()
{
    Window root = DefaultRootWindow(display);
    // AlreadyGrabbed means another client holds an active pointer grab. A grab that succeeds is
    // released at once, so the probe leaves no grab behind.
    int result = XGrabPointer(display, root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    if (result == GrabSuccess)
        XUngrabPointer(display, CurrentTime);
    XSync(display, False);
    return result == AlreadyGrabbed;
}

void Desk::poke(Window w)
{
    // The message carries no data, only its interned type, and an empty mask sends it to the
    // window's owning client.
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(display, "QUORVEL_MONKEY_PROBE", False);
    e.xclient.format = 32;
    XSendEvent(display, w, False, NoEventMask, &e);
    XSync(display, False);
}

void Desk::settle(int ms)
{
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Desk::move(Window w, int x, int y)
{
    XMoveWindow(display, w, x, y);
    XFlush(display);
}
