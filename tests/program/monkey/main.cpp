// The monkey test: installs the program from a build folder into a scratch
// folder, starts it on $DISPLAY with a copy of a small project, and plays
// random but plausible input at it for a while. It stops with status 1 and
// says why on a sanitizer's report, a crash or a window that stopped
// answering; each action is in the log, so the seed plays them again.
//
// monkey --build <folder> [--seconds N] [--seed S] [--log FILE] [--keep] [--gdb]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <iostream>
#include <string>
#include <unistd.h>

#include "tests/program/monkey/Monkey.h"

namespace {

struct Options {
    std::string build, log;
    double seconds = 60;
    uint64_t seed = 1;
    bool keep = false, gdb = false;
};

bool parse(int argc, char **argv, Options &o)
{
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        bool value = i + 1 < argc;
        if (a == "--build" && value)
            o.build = argv[++i];
        else if (a == "--log" && value)
            o.log = argv[++i];
        else if (a == "--seconds" && value)
            o.seconds = atof(argv[++i]);
        else if (a == "--seed" && value)
            o.seed = strtoull(argv[++i], nullptr, 10);
        else if (a == "--keep")
            o.keep = true;
        else if (a == "--gdb")
            o.gdb = true;
        else
            return false;
    }
    return !o.build.empty() && o.seconds > 0;
}

bool run(const std::string &command)
{
    return std::system(command.c_str()) == 0;
}

void removeTree(const std::string &folder)
{
    nftw(folder.c_str(), [](const char *path, const struct stat *, int, struct FTW *) { return remove(path); }, 16,
         FTW_DEPTH | FTW_PHYS);
}

// The last lines of the log.
std::string tail(const std::string &path, size_t lines)
{
    std::ifstream in(path);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    std::string text;
    for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); i++)
        text += all[i] + "\n";
    return text;
}

}  // namespace

int main(int argc, char **argv)
{
    // Ended from outside, the monkey still ends the program it started.
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        signal(s, [](int) { Monkey::stopSoon(); });
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: monkey --build <folder> [--seconds N] [--seed S] [--log FILE] [--keep] [--gdb]\n";
        return 2;
    }
    Desk screen;
    if (!screen.ok()) {
        std::cerr << "monkey: cannot open the display with XTest (DISPLAY=" << (getenv("DISPLAY") ?: "") << ")\n";
        return 2;
    }
    const char *tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qvl-monkey-XXXXXX";
    if (!mkdtemp(&pattern[0])) {
        perror("monkey: mkdtemp");
        return 2;
    }
    std::string scratch = pattern, home = scratch + "/install";
    chmod(scratch.c_str(), 0755);
    if (!run("cmake --install '" + o.build + "' --prefix '" + home + "' >'" + scratch + "/install.log' 2>&1")) {
        std::cerr << "monkey: cmake --install failed (" << scratch << "/install.log)\n";
        return 2;
    }
    if (o.log.empty())
        o.log = scratch + "/monkey.log";
    std::ofstream log(o.log);
    ProgramUnderTest program(scratch, home, o.gdb);
    // A small project of two interfaces to start from.
    const std::string fixtures = QUORVEL_SOURCE_DIR "/tests/fixtures/main/";
    if (!run("cp '" + fixtures + "shop.prj' '" + fixtures + "orders.i' '" + fixtures + "stock.i' '" + program.work() +
             "/'"))
        return 2;
    log << "# seed " << o.seed << ", " << o.seconds << " seconds, scratch folder " << scratch << std::endl;
    Monkey monkey(screen, program, o.seed, log);
    std::string failure = monkey.startProgram("shop.prj");
    if (failure.empty())
        failure = monkey.play(o.seconds);
    program.stop();
    std::cout << "monkey: seed " << o.seed << ": " << monkey.actions() << " actions, " << monkey.restarts()
              << " restarts after an exit; log " << o.log << "\n";
    if (!failure.empty()) {
        std::cout << "monkey: FAILED: " << failure << "\n--- the last actions ---\n"
                  << tail(o.log, 25) << program.printedTail(40) << "monkey: scratch folder kept: " << scratch
                  << "\n";
        return 1;
    }
    if (!o.keep)
        removeTree(scratch);
    return 0;
}
