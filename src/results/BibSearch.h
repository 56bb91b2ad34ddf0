#pragma once

#include <QString>
#include <QStringList>

namespace results {

// Finding a runner of the results grid by the bib typed in "Cargar Marcas Por Numeros".
enum class BibOutcome {
    NotDigits, // the typed bib is empty or holds other than digits
    NotFound,
    Several, // more than one row answers the bib: none is taken
    Found,
};
struct BibSearch {
    BibOutcome outcome = BibOutcome::NotFound;
    int row = -1; // when found: its index in `bibs`
    bool operator==(const BibSearch&) const = default;
};

// Searches `bibs`, the bibs of every row the grid shows in the grid's order, for `typed`.
// A bib stored exactly as typed is taken first; otherwise bibs are compared as numbers,
// so "7" finds "007".
BibSearch findBib(const QString& typed, const QStringList& bibs);

} // namespace results
