#include "tests/support/PrivateXServer.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

PrivateXServer::PrivateXServer()
{
    int number[2];
    if (pipe2(number, O_CLOEXEC) != 0)
        return;
    std::string log = folder.file("Xvfb.log");
    server = fork();
    if (server == 0) {
        // The server writes its display number to descriptor 3; audit level
        // 2 logs each client's connection. Without -noreset the server
        // starts anew when its last client leaves, and with screens of two
        // depths it then crashes.
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0 || dup2(number[1], 3) < 0)
            _exit(97);
        if (number[1] == 3)
            fcntl(3, F_SETFD, 0);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-screen", "1",
               "1280x1024x8", "-nolisten", "tcp", "-noreset",
               "-audit", "2", static_cast<char *>(nullptr));
        _exit(96);
    }
    close(number[1]);
    std::string digits;
    pollfd waiting = {number[0], POLLIN, 0};
    char c;
    while (server > 0 && poll(&waiting, 1, 30000) == 1 && read(number[0], &c, 1) == 1 && c != '\n')
        digits += c;
    close(number[0]);
    if (!digits.empty())
        displayName = ":" + digits;
    else
        stop();
}

PrivateXServer::~PrivateXServer()
{
    stop();
}

void PrivateXServer::stop()
{
    if (server <= 0)
        return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    server = -1;
}

int PrivateXServer::connectionsOf(pid_t pid) const
{
    // "AUDIT: <time>: <server pid>: client 2 connected from local host ( uid=1000 gid=1000 pid=4711 )"
    // "AUDIT: <time>: <server pid>: client 2 disconnected"
    std::istringstream lines(readText(folder.file("Xvfb.log")));
    std::string line, mark = " pid=" + std::to_string(pid) + " )";
    std::set<std::string> open;  // the clients' numbers
    const std::string client = ": client ";
    while (std::getline(lines, line)) {
        size_t at = line.find(client);
        if (at == std::string::npos)
            continue;
        std::istringstream words(line.substr(at + client.size()));
        std::string number, event;
        words >> number >> event;
        if (event == "connected" && line.find(mark) != std::string::npos)
            open.insert(number);
        else if (event == "disconnected")
            open.erase(number);
    }
    return (int)open.size();
}
