#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The messages this layer words for the user itself (a workbook that cannot be read, a file
// that cannot be written): each a Spanish key with %1, %2 ... and the values that go there.
// The program installs how such a message is shown (translated, then filled, so that a path
// keeps its letters); until then the values are put into the key as it stands.
using MessageFiller = QString (*)(const QString& key, const QStringList& values);
void installMessageFiller(MessageFiller filler);

// `text` with %1 .. %99 replaced by `values` in one pass: a value holding "%2" stays as it is.
// A marker without its value is left as it stands.
QString filledText(const QString& text, const QStringList& values);

// The message of `key` with `values`, as the installed filler shows it.
QString messageFilled(const QString& key, const QStringList& values);

// A text this layer shows as it is, not as a message (a file dialog's filter), in the
// interface language as the program installs its look-up; until then as it stands.
using TextLookUp = QString (*)(const QString& text);
void installTextLookUp(TextLookUp lookUp);
QString lookedUp(const QString& text);

} // namespace platform
