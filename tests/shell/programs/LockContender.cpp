// A start's single-instance lock tried from a process of its own, as a second copy of the
// program tries it: the base folder is its argument; each line "try" on its input tries the
// lock and answers "held", "running", "elsewhere" or "impossible", each line "release" lets
// it go and answers "released". Whatever it holds is kept until then, or until its input
// ends.
#include "shell/ModuleState.h"
#include "shell/SecondCopyLock.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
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
