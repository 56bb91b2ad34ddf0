// A start's single-instance lock tried from a process of its own, as a second copy of the
// program tries it: the base folder is its argument; each line "try" on its input tries the
// lock and answers "held", "running", "elsewhere" or "impossible", each line "release" lets
// it go and answers "released". Whatever it holds is kept until then, or until its input
// ends. A second argument "no-system-lock" makes every system lock fail, as on a share whose
// lock service does not run.
#include "shell/ModuleState.h"
#include "shell/SecondCopyLock.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool g_noSystemLock = false;

const char* answer(shell::SecondCopyLock result)
{
    switch (result) {
    case shell::SecondCopyLock::Held:
        return "held";
    case shell::SecondCopyLock::HeldByAnotherCopy:
        return "running";
    case shell::SecondCopyLock::HeldOnAnotherMachine:
        return "elsewhere";
    case shell::SecondCopyLock::Impossible:
        break;
    }
    return "impossible";
}

} // namespace

// The system lock the lock takes, in place of the C library's: refused as a file system
// without a lock service refuses it, or passed on to the system.
extern "C" int flock(int fd, int operation) noexcept
{
    if (g_noSystemLock) {
        errno = ENOLCK;
        return -1;
    }
    return int(::syscall(SYS_flock, fd, operation));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[2], "no-system-lock") == 0))
        return 2;
    g_noSystemLock = argc == 3;
    shell::mod().Ruta_Base = QString::fromLocal8Bit(argv[1]);
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "try") {
            std::puts(answer(shell::lockAgainstSecondCopy()));
        } else if (line == "release") {
            shell::releaseSecondCopyLock();
            std::puts("released");
        }
        std::fflush(stdout);
    }
    // What it still holds goes at its end, as the program's own end lets it go.
    return 0;
}
