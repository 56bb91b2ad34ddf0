#pragma once

#include <QString>
#include <QStringList>

namespace reports {

// The report window serves six openers, each with its mode in FormMen().AuxPos:
//   0 marks browser, 1 results window, 2 entries window, 3 an athlete's marks history,
//   4 tournament window, 5 athletes window.
enum ReportMode {
    Marks = 0,
    Results = 1,
    Entries = 2,
    AthleteMarks = 3,
    Tournaments = 4,
    Athletes = 5
};

// What the window's load sets for a mode.
struct ReportModeSetup {
    // The caption before the window's captions are translated (a marks report kind is
    // translated here already, as it stands in front of the browser's caption).
    QString caption;
    // The report file of the mode in the base folder; empty: the mode names none.
    QString fileName;
    bool currentRecordSelected = false; // "Registro actual"
    bool resetsCounters = false;        // the participant counters start at 0
    QStringList shownControls;          // the controls the mode shows, by name
};

// `marksMode` is the marks browser's mode (FormMen().AuxMarca), `sourceCaption` the
// caption the opener hands over (mode 0: built from the browser's filters; mode 3: the
// marks-history window's title).
ReportModeSetup reportModeSetup(int mode, const QString& marksMode, const QString& sourceCaption);

// The report kinds of mode 4, as Spanish keys, in the order the list offers them.
const QStringList& tournamentReportKinds();
// The report file of a report kind of mode 4; empty for any other text.
QString reportKindFile(const QString& kindKey);

// The all-days item of the results day list.
inline const QString kAllDays = QStringLiteral("TODAS");

} // namespace reports
