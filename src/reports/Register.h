#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace reports {

class ReportSource;

// Opens the report window in `mode` (FormMen().AuxPos is set to it; modes 1 and 2 empty
// FormMen().AuxMarca) over `source`, the opener (nullptr: none), modally; returns when it
// is closed. Windows of folders above this one (marks) call it directly; those below
// reach it through what this folder registers for them.
void openReportWindow(int mode, ReportSource* source = nullptr);

// The menu "Informes" of a window of a folder below this one that looks its openers up
// in the shell's launchers, registered there under `launcherName` ("FormAtle.CmdRep" for
// the athletes window). `makeSource` builds the opener's view for each opening (empty:
// none).
using SourceFactory = std::function<std::unique_ptr<ReportSource>()>;
void registerReportLauncher(const QString& launcherName, int mode, SourceFactory makeSource = {});

// "Informes" of the tournament window (mode 4), the athletes window (mode 5), the results
// window (mode 1) and the entries window (mode 2); the results report's detail lines of
// combined events; the results window's team-points and medal-table workbooks.
void registerWindows();

} // namespace reports
