#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

// Every text the program shows is written in Spanish and translated when shown,
// through the file "Idioma.txt" of the base folder: one entry per line, fields cut at
// each comma: 0 Spanish key, 1 English, 2 second Spanish variant, 3 Portuguese.
// Fields are trimmed; keys compare without regard to case; the first line with a
// non-empty field for the language wins. What that file does not answer, the file the
// program ships answers; a text neither holds stays as it is. In Spanish every text shows
// as the program writes it, whatever the file's spelling of the key.

// While one lives, the file is checked for changes once, at the first look-up, and not at
// every look-up after it: a run that looks up thousands of texts (a report's lines) opens
// one, and an edit of the file takes effect at the next run. Scopes nest; the outermost
// one counts.
class TranslationScope {
public:
    TranslationScope();
    ~TranslationScope();
    TranslationScope(const TranslationScope&) = delete;
    TranslationScope& operator=(const TranslationScope&) = delete;
};

// The entries of the file's text: per line, its fields trimmed.
QList<QStringList> translationEntries(const QString& text);

// Spanish key -> text in the interface language (Rut_Traducir_Texto).
QString Rut_Traducir_Texto(const QString& spanish);
// Shown text -> its Spanish key (Rut_Traducir_Esp).
QString Rut_Traducir_Esp(const QString& shown);
// The column of the second Spanish variant for the next look-ups when `text` is not blank.
void Rut_Col_Idioma(const QString& text);

// A text that carries values (a path, a name, a row number, a count): `key` holds %1, %2 ...
// where they go. The key alone is looked up, so one line of the file serves every value; the
// values are put in afterwards, never translated nor re-cased, so paths and names keep their
// letters. Every message built with values goes through these.
QString Rut_Traducir_Con(const QString& key, const QStringList& values);
// A file dialog's filter in the interface language: each of `entries` ("Archivos RTF (*.RTF
// *.rtf)") looked up as a key of its own, the names in brackets as the file writes them,
// joined as the dialog takes them.
QString fileFilter(const QStringList& entries);
// The same as a message shows it: cased (messageCase), translated, cased again, then filled.
QString messageText(const QString& key, const QStringList& values = {});
// `text` with %1 .. %99 replaced by `values` in one pass: a value holding "%2" stays as it is.
// A marker without its value is left as it stands.
QString filled(const QString& text, const QStringList& values);

// A message kept as its key and the values of its %1, %2 ... until a window shows it: the
// notices a rule gathers for the window that called it. A plain key converts to one
// without values.
struct FilledText {
    QString key;
    QStringList values;

    FilledText() = default;
    FilledText(const QString& key, const QStringList& values = {}) : key(key), values(values) {}
    // The text as the program writes it, values in place (logs, tests, joined reasons).
    QString spanish() const { return filled(key, values); }
    // As a message shows it (messageText).
    QString shown() const { return messageText(key, values); }
    // Translated, values in place, without a message's casing (Rut_Traducir_Con).
    QString translated() const { return Rut_Traducir_Con(key, values); }
    bool isEmpty() const { return key.isEmpty(); }
    bool operator==(const FilledText&) const = default;
};
using FilledTexts = QList<FilledText>;
// The Spanish texts of `texts`, in order.
QStringList spanishTexts(const FilledTexts& texts);

// The caption a grid shows over a column read from the database, in the interface
// language: the words a secretary reads for a field whose name is written as the program
// spells it ("ser_semi_final" is "Serie", "MarcaMin" "Marca"), else the field's name.
QString columnCaption(const QString& field);

// True when the interface language is Spanish ("Español" in any case and spacing).
bool isSpanishInterface();

// First character and every character after a blank upper case, all others lower case.
QString titleCase(const QString& text);

} // namespace shell
