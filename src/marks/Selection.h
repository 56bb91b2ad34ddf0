#pragma once

#include <QString>
#include <optional>

namespace marks {

// The modes of the marks browser, as its opener sets them in FormMen().AuxMarca.
enum class Mode {
    Marks,            // "MARCAS": the marks list
    MarksFromResults, // "MARCASRESULTADOS": the marks list opened from the results window
    Records,          // "RECORDS": the best mark alone
    Ranking,          // "RANKING": the best mark of each athlete or relay team
    RankingComment,   // "RANKINGCOMENTARIO": the ranking without the wind rule
};

// The mode an FormMen().AuxMarca text names; nothing for any other text.
std::optional<Mode> modeOfAuxMarca(const QString& auxMarca);
QString auxMarcaOf(Mode mode);

// Everything a marks list, ranking or records query depends on, as the browser's
// selectors hold it. Texts are the Spanish keys the database stores, whatever the
// interface shows.
struct Selection {
    Mode mode = Mode::Marks;
    QString category = QStringLiteral("U23"); // "Mayores", "U23" .. "U12"
    QString sex = QStringLiteral("M");        // "M" or "F"
    QString event;                            // Spanish catalogue name ("100", "Largo")
    // The results window's event, in MarksFromResults: a long or triple jump there makes
    // the type "SALTO VIENTO".
    QString resultsEvent;
    // "Electronico" or "Manual"; nothing while the timing list is hidden (no timing rule).
    std::optional<QString> timing = QStringLiteral("Electronico");
    bool omitTiming = false; // "Omitir Cronometro"
    // "Anual": the marks of `year1` or `year2` (four digits each), with day and month as
    // the date; "Permanente" (false): every year, with the whole date.
    bool annual = true;
    QString year1, year2;
    QString count = QStringLiteral("20"); // "Nº": rows of a list or ranking, 1 to 999
    // "Filtrar Datos por": a fixed group ("SUDAMERICA", "MUNDIALES", a region), or the
    // name of a club, association or federation. A text that names nothing keeps the
    // scope of the last load.
    QString scopeText;
    bool subCategories = true; // "Incluir Sub-Categorias": younger athletes too
    bool indoor = false;       // "Pista Cubierta"
    // The hurdle height or implement weight chosen; nothing: the first the list proposes.
    // It applies only where the list is offered (heightsAndWeights).
    std::optional<QString> implement;
    bool operator==(const Selection&) const = default;
};

} // namespace marks
