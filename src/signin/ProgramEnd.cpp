/*
 * Holds one replaceable handler, empty at first; while it is empty, endProgram() falls back to
 * quitting the Qt application.
 */
#include "signin/ProgramEnd.h"

#include <QCoreApplication>

namespace signin {
namespace {

std::function<void()>& programEnd()
{
    static std::function<void()> end;
    return end;
}

} // namespace

void endProgram()
{
    if (programEnd())
        programEnd()();
    else
        QCoreApplication::exit(0);
}

void setProgramEnd(std::function<void()> end)
{
    programEnd() = std::move(end);
}

} // namespace signin
