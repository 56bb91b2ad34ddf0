#pragma once

#include <QString>

namespace shell {

// The casing of a message or a status line: every word title-cased (titleCase), except the
// words whose letters say what they are, which keep them as written:
// - a word with a capital past its first letter, in a text that also has small letters: a
//   code ("DNF", "IP"), a unit ("MB"), an extension (".LIF"), a format ("X.XX"), a name
//   joined by a hyphen or a slash ("Sigla-Lugar", "Y/O");
// - a unit right after a number or a value marker, or joined to its number ("600 mts",
//   "2.4 km", "%2 MB", "20Km", "10K");
// - a status code of a mark ("DNF", "DQ", "DNS", "NM", "FP"), even in a text in capitals.
// A text all in capitals (a heading on the status line) is title-cased otherwise whole.
QString messageCase(const QString& text);

} // namespace shell
