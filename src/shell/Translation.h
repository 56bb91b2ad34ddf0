#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

// Every text the program shows is written in Spanish and translated when shown,
// through the file "Idioma.txt" of the base folder: one entry per line, fields cut at
// each comma: 0 Spanish key, 1 English, 2 second Spanish variant, 3 Portuguese.
// Fields are trimmed; keys compare without regard to case; the first line with a
// non-empty field for the language wins. A missing file or entry leaves the text as is.

// The entries of the file's text: per line, its fields trimmed.
QList<QStringList> translationEntries(const QString& text);

// Spanish key -> text in the interface language (Rut_Traducir_Texto).
QString Rut_Traducir_Texto(const QString& spanish);
// Shown text -> its Spanish key (Rut_Traducir_Esp).
QString Rut_Traducir_Esp(const QString& shown);
// The column of the second Spanish variant for the next look-ups when `text` is not blank.
void Rut_Col_Idioma(const QString& text);

// True when the interface language is Spanish ("Español" in any case and spacing).
bool isSpanishInterface();

// First character and every character after a blank upper case, all others lower case.
QString titleCase(const QString& text);

} // namespace shell
