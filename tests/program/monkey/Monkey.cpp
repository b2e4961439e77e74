/*
 * Drives the program with random input through the Desk and judges it through ProgramUnderTest.
 * play loops over act, which draws ten numbers, lists the windows and moves any new ones apart. It
 * then may answer a file or message box, or else picks one action by r[0]. After each act, check
 * looks for a sanitizer line and for an ended program, restarting it after a clean end. Every two
 * seconds it also checks for a pointer held too long or a display socket left unread. Every action
 * writes its log line before its input is sent, and press, release and glide wait pace-based
 * pauses so the program can keep up.
 */
#include "tests/program/monkey/Monkey.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include <X11/keysym.h>

namespace {

// What the program's file boxes are given: only names in its working folder.
const char *const fileNames[] = {"shop.prj", "orders.i", "stock.i", "kinds.i", "new.prj",
                                 "copy.i",   "more.pal", "notes.hlp", "odd",     "shop.prj"};

// The keys of the keys action; with Control or Shift at times.
const KeySym keySyms[] = {XK_Return, XK_Escape, XK_Tab,   XK_Up,     XK_Down, XK_Left, XK_Right, XK_Delete,
                          XK_BackSpace, XK_space, XK_Home, XK_End,   XK_F1,   XK_F10,  XK_Page_Down, XK_a,
                          XK_c,      XK_v,      XK_x,     XK_z,      XK_s,    XK_o,    XK_n,     XK_q};

// Characters typed into whatever has the keyboard: no '/' or '.', so that
// a name typed anywhere stays a name in the program's folder.
const char typedCharacters[] = "abcdefghijklmnopqrstuvwxyz0123456789 _-ABCXYZ";

const int pace = 60;  // ms after each step of input, for the program to follow

// Milliseconds on a steady clock, used only for differences (timeouts, elapsed time), so where it
// starts does not matter.
long long nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Gives a log label: "menu" for an override-redirect window, else the instance name and quoted
// title, then WxH+X+Y; %+d keeps the sign, so a window at x=-5, y=10 shows as 300x200-5+10.
std::string describe(const Desk::TopWindow &w)
{
    char at[64];
    snprintf(at, sizeof at, " %dx%d%+d%+d", w.width, w.height, w.x, w.y);
    std::string name = w.overrideRedirect ? "menu" : w.name + " \"" + w.title + "\"";
    return name + at;
}

// Maps a fraction in [0,1) to an element: f=0.6 over 5 windows gives index 3. windows must not be
// empty, which every caller checks first.
const Desk::TopWindow &choose(const std::vector<Desk::TopWindow> &windows, double f)
{
    return windows[(size_t)(f * windows.size()) % windows.size()];
}

// Same mapping for a fixed array, its size taken from the type: r[2]=0.37 over the ten file names
// gives index 3, "kinds.i"; "shop.prj" is listed twice, so it comes 2 times in 10.
template <typename T, size_t N>
size_t pick(const T (&)[N], double f)
{
    return (size_t)(f * N) % N;
}

}  // namespace

// Set by stopSoon and read by play only between actions.
volatile sig_atomic_t Monkey::stopping = 0;

Monkey::Monkey(Desk &screen, ProgramUnderTest &program, uint64_t seed, std::ostream &log)
    : screen(screen), program(program), state(seed), log(log)
{
}

// Advances state and divides the top 53 bits of the mixed value by 2^53, giving a double in [0,1)
// that the double holds exactly.
double Monkey::unit()
{
    // splitmix64: the same stream for a seed on every system.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return (double)(z >> 11) / (double)(1ull << 53);
}

// Fills every slot before the action looks at the screen, so the stream moves by the same ten
// numbers per action whichever branch runs or returns early; this is what lets a seed replay.
void Monkey::draw()
{
    for (double &v : r)
        v = unit();
}

// Each line is the action count, seconds elapsed to a tenth, then the text, tab separated;
// std::endl flushes, so the line is in the log before the input it describes is sent.
void Monkey::note(const std::string &what)
{
    char head[48];
    snprintf(head, sizeof head, "%ld\t%.1f\t", count, elapsed);
    log << head << what << std::endl;
}

// Windows of 4 px or less in either direction are dropped as well, because pointIn keeps 2 px off
// each side and would get no span inside them.
std::vector<Monkey::Win> Monkey::targets(const std::vector<Win> &all) const
{
    std::vector<Win> found;
    for (const Win &w : all)
        if (!w.overrideRedirect && !isFileBox(w) && w.width > 4 && w.height > 4)
            found.push_back(w);
    return found;
}

bool Monkey::isFileBox(const Win &w)
{
    // The shells of the program's file selection dialogs.
    static const char *const names[] = {"FileBoxShell",          "saveProjectDialog_popup", "loadProjectDialog_popup",
                                        "loadInterfaceDialog_popup", "PSPaletteFileSB_popup", "PSSourceDirFileSB_popup",
                                        "exportDialog_popup",    "fileImportDialog_popup",  "fileExportDialog_popup"};
    for (const char *name : names)
        if (w.name == name)
            return true;
    return false;
}

// Windows come lowest first, so the last one containing the point is the topmost; right and bottom
// edges are outside.
const Monkey::Win *Monkey::under(const std::vector<Win> &all, int x, int y)
{
    const Win *top = nullptr;
    for (const Win &w : all)
        if (x >= w.x && y >= w.y && x < w.x + w.width && y < w.y + w.height)
            top = &w;
    return top;
}

// Keeps 2 px off each edge: fx=0.5 on a window at x=100, 204 wide, gives 100+2+100=202. A point
// covered by an ordinary window still counts; only a file box on top refuses it.
bool Monkey::pointIn(const std::vector<Win> &all, const Win &w, double fx, double fy, int &x, int &y) const
{
    x = w.x + 2 + (int)(fx * (w.width - 4));
    y = w.y + 2 + (int)(fy * (w.height - 4));
    const Win *top = under(all, x, y);
    return !top || !isFileBox(*top);
}

// Tries the action's own numbers in pairs, (r[0],r[1]) up to (r[8],r[9]): at most five points and
// no extra draws; false when all five land on windows.
bool Monkey::emptyPoint(const std::vector<Win> &all, int &x, int &y) const
{
    for (int i = 0; i + 1 < draws; i += 2) {
        x = (int)(r[i] * screen.width());
        y = (int)(r[i + 1] * screen.height());
        if (!under(all, x, y))
            return true;
    }
    return false;
}

// Moves first and waits half a pace, so the program sees the pointer arrive before the button
// changes, then waits a full pace after.
void Monkey::press(unsigned button, int x, int y)
{
    screen.moveTo(x, y);
    screen.settle(pace / 2);
    screen.button(button, true);
    screen.settle(pace);
}

void Monkey::release(unsigned button, int x, int y)
{
    screen.moveTo(x, y);
    screen.settle(pace / 2);
    screen.button(button, false);
    screen.settle(pace);
}

// Integer steps that skip the start and land exactly on the end at i == steps: 0 to 90 in 3 steps
// visits 30, 60, 90.
void Monkey::glide(int fromX, int fromY, int toX, int toY, int steps)
{
    for (int i = 1; i <= steps; i++) {
        screen.moveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
        screen.settle(pace / 2);
    }
}

// Shares of r[0]: menu bar 16%, click 14%, double click 3%, button 1 drag 8%, rubber band 4%,
// button 2 drag 10%, popup 8%, keys 8%, typing 6%, placement 13%, close 2%, and the last 8% keys
// or a click.
void Monkey::act()
{
    draw();
    std::vector<Win> all = screen.windows();
    // Runs before boxes are looked at and rewrites the moved entries of all, so every choice below
    // aims at where the windows stand after the move.
    placeNewWindows(all);
    // A box on the screen is answered at times first, as a user answers
    // what asks.
    for (auto w = all.rbegin(); w != all.rend() && r[9] < 0.5; ++w) {
        // Scans from the topmost window down in half of the actions (r[9] never changes inside the
        // loop); the first box found is answered and ends the action.
        if (isFileBox(*w))
            return answerFileBox(*w);
        if (isMessageBox(*w))
            return answerMessageBox(*w);
    }
    double a = r[0];
    if (a < 0.16)
        menuBar(all);
    else if (a < 0.30)
        click(all, 1, 1);
    else if (a < 0.33)
        click(all, 1, 2);
    else if (a < 0.41)
        drag(all, 1, false);
    else if (a < 0.45)
        drag(all, 1, true);
    else if (a < 0.55)
        drag(all, 2, false);
    else if (a < 0.63)
        click(all, 3, 1);
    else if (a < 0.71)
        keys();
    else if (a < 0.77)
        typing(all);
    else if (a < 0.90)
        place(all);
    else if (a < 0.92)
        close(all);
    else if (all.empty() || r[1] < 0.5)
        keys();
    else
        click(all, 1, 1);
}

// placed is replaced by the ids seen now, so a window that goes away is forgotten and an id that
// shows again later is placed anew.
void Monkey::placeNewWindows(std::vector<Win> &all)
{
    std::vector<Window> now;
    double f = r[8];
    for (Win &w : all) {
        now.push_back(w.id);
        bool known = false;
        for (Window p : placed)
            known = known || p == w.id;
        // The boxes centre themselves; the main window stays where it starts.
        if (known || w.overrideRedirect || isMessageBox(w) || w.title.rfind("Quorvel", 0) == 0)
            continue;
        // Each new window takes the fractional part of f times 5.77: r[8]=0.5 gives 0.885, so a
        // 400 px window on a 1280 px screen goes to x=778, and y uses 1-f, near the top; max(1,
        // ...) keeps the span positive for a window larger than the screen.
        f = f * 5.77 - (int)(f * 5.77);
        w.x = (int)(f * std::max(1, screen.width() - w.width));
        w.y = (int)((1 - f) * std::max(1, screen.height() - w.height));
        note("window manager: " + describe(w));
        screen.move(w.id, w.x, w.y);
    }
    placed = now;
}

void Monkey::answerFileBox(const Win &box)
{
    // The text field of the selection is the lowest wide and short window.
    const Win *selection = nullptr;
    std::vector<Win> inside = screen.descendants(box.id);
    for (const Win &w : inside)
        if (w.height >= 18 && w.height <= 48 && w.width * 2 >= box.width && (!selection || w.y > selection->y))
            selection = &w;
    // The pointer is put over the box before either answer is given.
    screen.moveTo(box.x + box.width / 2, box.y + box.height / 2);
    // Cancels one time in four, and every time no field fits.
    if (!selection || r[1] < 0.25) {
        note("file box " + describe(box) + ": Cancel (Escape)");
        screen.settle(pace / 2);
        screen.key(XK_Escape);
        screen.settle(pace * 3);
        return;
    }
    // A folder where the box asks for one.
    std::string path = program.work();
    // A box whose shell name holds "Dir" gets the work folder itself or, half the time, its src;
    // every other box gets a name from fileNames, joined to the work folder.
    if (box.name.find("Dir") == std::string::npos)
        path += std::string("/") + fileNames[pick(fileNames, r[2])];
    else if (r[2] < 0.5)
        path += "/src";
    note("file box " + describe(box) + ": " + path);
    // Clicks 10 px into the field at mid-height; Home then Shift+End select what it holds, so the
    // typed path replaces it.
    screen.moveTo(selection->x + 10, selection->y + selection->height / 2);
    screen.settle(pace / 2);
    screen.button(1, true);
    screen.button(1, false);
    screen.settle(pace);
    screen.key(XK_Home);
    screen.key(XK_End, ShiftMask);
    screen.type(path);
    screen.settle(pace);
    screen.key(XK_Return);
    // Five paces for the program to read or write the file before the next action.
    screen.settle(pace * 5);
}

// Aims anywhere across the width, 4 px in from each side, and 12 to 27 px above the bottom edge
// (r[2]=0.5 gives 20 px); one time in five it presses Return or Escape instead.
void Monkey::answerMessageBox(const Win &box)
{
    // The buttons stand in a row along the bottom.
    int x = box.x + 4 + (int)(r[1] * (box.width - 8));
    int y = box.y + box.height - 12 - (int)(r[2] * 16);
    if (r[3] < 0.2) {
        KeySym sym = r[4] < 0.5 ? XK_Return : XK_Escape;
        note("box " + describe(box) + ": key " + XKeysymToString(sym));
        screen.moveTo(box.x + box.width / 2, box.y + box.height / 2);
        screen.settle(pace / 2);
        screen.key(sym);
    } else {
        note("box " + describe(box) + ": click " + std::to_string(x) + "," + std::to_string(y));
        press(1, x, y);
        release(1, x, y);
    }
    screen.settle(pace * 3);
}

// Counts only override-redirect windows that were not in before and are larger than 8x8; the last
// of them, the topmost, is taken as the menu and aimed at with a 4 px margin.
void Monkey::pickEntry(const std::vector<Win> &before, double fx, double fy)
{
    std::vector<Win> now = screen.windows();
    const Win *menu = nullptr;
    for (const Win &w : now) {
        bool old = false;
        for (const Win &b : before)
            old = old || b.id == w.id;
        if (w.overrideRedirect && !old && w.width > 8 && w.height > 8)
            menu = &w;
    }
    if (!menu)
        return;
    int x = menu->x + 4 + (int)(fx * (menu->width - 8));
    int y = menu->y + 4 + (int)(fy * (menu->height - 8));
    note("  entry of " + describe(*menu) + " at " + std::to_string(x) + "," + std::to_string(y));
    press(1, x, y);
    release(1, x, y);
    screen.settle(pace * 3);
}

// Clicks a strip 6 to 19 px below a target's top edge, where a menu bar sits; if a file box covers
// the point, the action ends with no log line.
void Monkey::menuBar(const std::vector<Win> &all)
{
    std::vector<Win> windows = targets(all);
    if (windows.empty())
        return keys();
    const Win &w = choose(windows, r[1]);
    int x = w.x + 4 + (int)(r[2] * (w.width - 8));
    int y = w.y + 6 + (int)(r[3] * 14);
    if (const Win *top = under(all, x, y))
        if (isFileBox(*top))
            return;
    note("menu bar of " + describe(w) + " at " + std::to_string(x) + "," + std::to_string(y));
    press(1, x, y);
    release(1, x, y);
    screen.settle(pace * 2);
    if (r[4] < 0.1) {
        note("  Escape");
        screen.key(XK_Escape);
        return;
    }
    // Both calls compare with all, read before the bar click: the second finds a cascade stacked
    // above the first menu, or the first menu again if it is still up.
    pickEntry(all, r[5], r[6]);
    // A cascade shows its own menu.
    pickEntry(all, r[7], r[8]);
}

// A double click puts 20 ms between its clicks; after button 3, an entry of the popup is picked
// 80% of the time and Escape sent otherwise.
void Monkey::click(const std::vector<Win> &all, unsigned button, int times)
{
    std::vector<Win> windows = targets(all);
    if (windows.empty())
        return keys();
    const Win &w = choose(windows, r[1]);
    int x, y;
    if (!pointIn(all, w, r[2], r[3], x, y))
        return note("no click: a file box covers the point");
    note("button " + std::to_string(button) + (times > 1 ? " double click" : " click") + " in " + describe(w) +
         " at " + std::to_string(x) + "," + std::to_string(y));
    screen.moveTo(x, y);
    screen.settle(pace / 2);
    for (int i = 0; i < times; i++) {
        screen.button(button, true);
        screen.button(button, false);
        screen.settle(20);
    }
    screen.settle(pace * 2);
    if (button == 3 && r[4] < 0.8)
        pickEntry(all, r[5], r[6]);
    else if (button == 3)
        screen.key(XK_Escape);
}

// A rubber band starts on empty background and ends 20 to 219 px right and 20 to 169 px down;
// other drags stay inside one window 60% of the time, else end in a second target.
void Monkey::drag(const std::vector<Win> &all, unsigned button, bool toEmpty)
{
    std::vector<Win> windows = targets(all);
    if (windows.empty())
        return keys();
    int x0, y0, x1, y1;
    if (toEmpty) {
        // A rubber band on the screen's background.
        if (!emptyPoint(all, x0, y0))
            return note("no rubber band: the screen is full");
        x1 = x0 + 20 + (int)(r[8] * 200);
        y1 = y0 + 20 + (int)(r[9] * 150);
    } else {
        const Win &from = choose(windows, r[1]);
        const Win &to = r[4] < 0.6 ? from : choose(windows, r[5]);
        if (!pointIn(all, from, r[2], r[3], x0, y0) || !pointIn(all, to, r[6], r[7], x1, y1))
            return note("no drag: a file box covers a point");
    }
    // Control is held only during button 2 drags: pressed after the button goes down and let go
    // after it comes up, so it is down for the whole motion.
    bool control = button == 2 && r[8] < 0.3;
    note("button " + std::to_string(button) + (control ? " drag with Control" : " drag") + " from " +
         std::to_string(x0) + "," + std::to_string(y0) + " to " + std::to_string(x1) + "," + std::to_string(y1));
    press(button, x0, y0);
    if (control)
        screen.hold(XK_Control_L, true);
    glide(x0, y0, x1, y1, 3 + (int)(r[9] * 6));
    release(button, x1, y1);
    if (control)
        screen.hold(XK_Control_L, false);
    screen.settle(pace * 3);
}

// With no WidgetPalette shell the menu bar is used instead. After the palette click the windows
// are read again, and a rubber band on the background (35%) or a click in a target follows.
void Monkey::place(const std::vector<Win> &all)
{
    const Win *palette = nullptr;
    for (const Win &w : all)
        if (w.name == "WidgetPalette")
            palette = &w;
    if (!palette)
        return menuBar(all);
    int x, y;
    if (!pointIn(all, *palette, r[2], r[3], x, y))
        return note("no place: a file box covers the palette");
    note("palette click at " + std::to_string(x) + "," + std::to_string(y));
    press(1, x, y);
    release(1, x, y);
    screen.settle(pace * 2);
    std::vector<Win> now = screen.windows();
    if (r[4] < 0.35)
        return drag(now, 1, true);
    click(now, 1, 1);
}

void Monkey::keys()
{
    KeySym sym = keySyms[pick(keySyms, r[2])];
    // Control one time in five and Shift one in ten, drawn apart, so both can come together.
    unsigned mods = (r[3] < 0.2 ? ControlMask : 0) | (r[4] < 0.1 ? ShiftMask : 0);
    note(std::string("key ") + (mods & ControlMask ? "Control+" : "") + (mods & ShiftMask ? "Shift+" : "") +
         XKeysymToString(sym));
    screen.key(sym, mods);
    screen.settle(pace * 2);
}

// Length 1 to 8. Each character comes from the fractional part of f times 7.31, and the size minus
// one keeps the terminating NUL out. It clicks first half the time and presses Return after 30% of
// texts.
void Monkey::typing(const std::vector<Win> &all)
{
    std::vector<Win> windows = targets(all);
    if (windows.empty())
        return keys();
    const Win &w = choose(windows, r[1]);
    int x, y;
    if (!pointIn(all, w, r[2], r[3], x, y))
        return note("no typing: a file box covers the point");
    std::string text;
    int length = 1 + (int)(r[4] * 8);
    double f = r[5];
    for (int i = 0; i < length; i++) {
        f = f * 7.31 - (int)(f * 7.31);
        text += typedCharacters[(size_t)(f * (sizeof typedCharacters - 1))];
    }
    bool click = r[6] < 0.5;
    note((click ? "click and type \"" : "type \"") + text + "\" in " + describe(w) + " at " + std::to_string(x) +
         "," + std::to_string(y));
    screen.moveTo(x, y);
    screen.settle(pace / 2);
    if (click) {
        screen.button(1, true);
        screen.button(1, false);
        screen.settle(pace);
    }
    screen.type(text);
    if (r[7] < 0.3)
        screen.key(XK_Return);
    screen.settle(pace * 2);
}

// Whether the window goes is up to the program; if the program ends, the next check sees it.
void Monkey::close(const std::vector<Win> &all)
{
    std::vector<Win> windows = targets(all);
    if (windows.empty())
        return keys();
    const Win &w = choose(windows, r[1]);
    note("close " + describe(w));
    screen.requestClose(w.id);
    screen.settle(pace * 3);
}

// Counts each start, so restarts() is the count past the first. Polls every 100 ms for a window
// titled from "Quorvel", giving up after 60 s or as soon as the process ends.
std::string Monkey::startProgram(const std::string &args)
{
    starts++;
    note("start the program: quorvel " + args);
    if (!program.start(args))
        return "the program could not be started";
    long long until = nowMs() + 60000;
    while (nowMs() < until) {
        for (const Win &w : screen.windows())
            if (w.title.rfind("Quorvel", 0) == 0)
                return "";
        if (!program.running())
            return "the program ended at its start: " + program.ended();
        screen.settle(100);
    }
    return "the program's main window did not come within a minute";
}

// A sanitizer line fails the run even after the program has ended. An end with a good status
// restarts from shop.prj after all input is let go. Only probe calls go on to the pointer and
// display checks.
std::string Monkey::check(bool probe)
{
    std::string report = program.sanitizerReport();
    if (!report.empty())
        return "sanitizer: " + report;
    if (!program.running()) {
        if (!program.endedWell())
            return "the program ended: " + program.ended();
        note("the program ended as a user ends it (" + program.ended() + ")");
        screen.releaseAll();
        return startProgram("shop.prj");
    }
    if (!probe)
        return "";
    // A program that holds the pointer waits for a gesture to end (a
    // placement for its click) and reads only what the gesture needs: the
    // monkey's next clicks end it. Held for minutes, it hangs.
    if (screen.pointerHeld()) {
        if (!heldSince)
            heldSince = nowMs();
        if (nowMs() - heldSince > 120000)
            return "the program has held the pointer for two minutes";
        return "";
    }
    // A release resets the two-minute count.
    heldSince = 0;
    std::vector<Win> windows = targets(screen.windows());
    if (windows.empty())
        return "";
    std::string why;
    // The lowest target window is poked, and the program gets 30 s to read what arrives.
    Window w = windows.front().id;
    if (!program.readsDisplay([&] { screen.poke(w); }, 30000, why))
        return why;
    return "";
}

// Checks once before the first action, then after each one; probe is true at most once every 2 s.
// The stop flag and the time limit are seen only between actions.
std::string Monkey::play(double seconds)
{
    long long start = nowMs(), lastProbe = start;
    std::string failure = check(false);
    while (failure.empty() && elapsed < seconds && !stopping) {
        count++;
        act();
        long long now = nowMs();
        elapsed = (now - start) / 1000.0;
        bool probe = now - lastProbe > 2000;
        if (probe)
            lastProbe = now;
        failure = check(probe);
    }
    screen.releaseAll();
    // The error file is read again after stop, to catch a report written while the program shut
    // down.
    if (failure.empty()) {
        program.stop();
        failure = program.sanitizerReport().empty() ? "" : "sanitizer: " + program.sanitizerReport();
    }
    note(failure.empty() ? "done" : "FAILED: " + failure);
    return failure;
}
