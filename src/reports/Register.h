#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace reports {

class ReportSource;

// Opens the report window in `mode` (FormMen().AuxPos is set to it) over `source`, the
// opener (nullptr: none), modally; returns when it is closed. The marks windows call it
// directly.
void openReportWindow(int mode, ReportSource* source = nullptr);

// The menu "Informes" of a window of a folder below this one: registered under
// `launcherName` in the shell's launchers, where that window looks it up ("FormAtle.CmdRep"
// for the athletes window; "FormIns.CmdRep" and "FormRes.CmdRep" are the names the
// entries and results windows use). `makeSource` builds the opener's view for each
// opening (empty: none). Modes 1 and 2 empty FormMen().AuxMarca first.
using SourceFactory = std::function<std::unique_ptr<ReportSource>()>;
void registerReportLauncher(const QString& launcherName, int mode, SourceFactory makeSource = {});

// "Informes" of the tournament window (mode 4) and of the athletes window (mode 5).
void registerWindows();

} // namespace reports
