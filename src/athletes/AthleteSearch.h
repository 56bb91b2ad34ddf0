#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace athletes {

// The record sources of the athletes window's list, each a SELECT over `atleta` with
// its bound values, ordered by name as a Spanish reader expects. Names are found as a
// search box finds them: accents and letter case ignored, "nunez" finding "Núñez"; the
// letter buttons keep "ñ" a letter of its own.
struct ListQuery {
    QString sql;
    QVariantList params;
};

// A list without athletes (the list at load and after a search without result).
ListQuery emptyListQuery();
// Athletes whose name begins with `letter` ("C" also finds "CH...", "A" finds "Álvarez",
// "N" does not find "Ñáñez").
ListQuery alphabetQuery(const QString& letter);
// Athletes whose column number `column` contains `text`, or whose key ends in "-" and
// `text` (the document number). An index outside the columns searches `nombre`.
ListQuery columnSearchQuery(int column, const QString& text);
// True when a search of this text in this column was a search by document number (the
// document column, or a text without letters): "Agregar" then proposes the text as the
// new athlete's document number.
bool searchedByDocument(int column, const QString& text);

// The entries window's name search: athletes whose name begins with `beginning`
// (every character literal) and whose country is not empty.
ListQuery nameBeginsQuery(const QString& beginning);

// The athletes with these keys (a caller's own choice of candidates); none for no key.
ListQuery keysQuery(const QStringList& keys);

// The one athlete with this key.
ListQuery singleAthleteQuery(const QString& key);

// Captions of the alphabet buttons, in order.
const QStringList& alphabetCaptions();

} // namespace athletes
