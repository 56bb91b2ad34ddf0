#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace tournaments {

// What the reference-table window does in each mode code its openers give it: which
// table it lists, under which title, which column its search box searches, which
// column "Seleccionar" hands back, whether it offers the find-and-replace of team
// codes, and how typing in its grid is limited.
struct ReferenceMode {
    int code = 0;
    QString table;   // a table of the working database
    QString columns; // the SELECT list: "*" or fixed column names
    QString orderBy; // fixed column
    QString title;   // Spanish, translated when shown
    int searchColumn = 1;
    int handBackColumn = 0;
    bool sends = false;      // "Seleccionar" reads "Enviar" and gathers mail recipients
    bool replaces = false;   // find-and-replace of team codes
    bool upperCase = true;   // lower-case letters typed into the grid become capitals
    QList<int> typingLimits; // per column; 0 or missing: any length
    QList<int> columnWidths; // twips, per column
    QString teamColumn;      // replace modes: the code column of entries and athletes

    QString selectSql() const; // the window's query
};

// The mode of `code`, or nullptr for a code no opener uses.
const ReferenceMode* referenceMode(int code);

// The reason, in words, why the database refused a row of the window: a code that
// another row holds, or a row without code; any other reason as the database gives it.
QString referenceRowRefusal(const QString& reason, const QString& code);

// The recipients gathered by "Enviar" from the rows of the mail table (columns:
// name, selection mark, address, text): the addresses of the marked rows, each followed
// by ";" unless fewer than two rows carry a mark (an empty mark counts here) or the row
// is the last of the table.
QString gatherMailRecipients(const QList<QVariantList>& rows);

} // namespace tournaments
