/*
 * Works out the texts, input checks and column layout of the marks browser from plain values,
 * without touching its widgets. The window passes in its mode, selectors and field names and
 * applies what comes back. The code lookups are chained: codeToolTip asks codeDescription, which
 * picks the place or team lookup by column number and may find nothing, and a translated notice
 * then takes the name's place. Those column numbers are positions in the marks layout of
 * gridLayout, so the query order, the layout and the lookups must change together.
 */
#include "marks/MarksBrowserRules.h"

#include "entries/TeamCodeNames.h"
#include "marks/MarkDetails.h"
#include "shell/Translation.h"

#include <span>

namespace marks {

QString browserTitle(const QString& auxMarca)
{
    if (auxMarca == QLatin1String("MARCAS") || auxMarca == QLatin1String("MARCASRESULTADOS"))
        return QStringLiteral("Marcas");
    if (auxMarca == QLatin1String("RANKING"))
        return QStringLiteral("Ranking");
    if (auxMarca == QLatin1String("RECORDS"))
        return QStringLiteral("Records");
    return {};
}

QString browserCaption(const QString& title, int position, int count)
{
    if (position <= 0)
        return title;
    return QStringLiteral("%1 %2/%3").arg(title).arg(position).arg(count);
}

QString selectionTitle(const QString& category, const QString& sex, const QString& event,
                       const std::optional<QString>& timing, const QString& scope,
                       const QString& subCategories, const QString& stadium)
{
    // Without a timing the scope text follows the event's "- " directly, as in " U20-M-100- " and
    // then the scope.
    QString title = u' ' + category + u'-' + sex + u'-' + event + QStringLiteral("- ");
    if (timing)
        title += *timing + u'-';
    return title + scope + subCategories + stadium;
}

bool yearTextAccepted(const QString& text)
{
    return text.size() == 4;
}

bool countTextAccepted(const QString& text)
{
    // Compares as text, not as a number: "9" and "10" pass, while "05" fails on its first
    // character.
    return QString::compare(text, QStringLiteral("1"), Qt::CaseSensitive) >= 0;
}

QString withoutCombinedPrefix(const QString& event)
{
    static const char* const prefixes[] = {"Decathlon-",  "Octathlon-", "Heptathlon-", "Exathlon-",
                                           "Tetrathlon-", "Triathlon-", "Pentathlon-"};
    for (const char* prefix : prefixes)
        if (event.startsWith(QLatin1String(prefix)))
            return event.mid(static_cast<qsizetype>(qstrlen(prefix)));
    return event;
}

QList<GridColumn> gridLayout(bool ranking, const QString& eventType, const QString& event,
                             const QStringList& columnNames)
{
    static const GridColumn r[] = {{1000}, {6200}, {300}, {300}, {500}, {0, true}};
    static const GridColumn rp[] = {{1300}, {8000}};
    static const GridColumn m[] = {{1000}, {600}, {3000},    {300},     {300},     {500},    {700},
                                   {700},  {700}, {700},     {1500},    {1100},    {800},    {1000},
                                   {700},  {200}, {0, true}, {0, true}, {0, true}, {0, true}};
    // For a non-relay event the span stops at 16 entries, dropping the four hidden ones, so a
    // column at position 16 would be shown with its width unchanged.
    std::span<const GridColumn> layout = m;
    if (ranking)
        layout = eventType == QLatin1String("Posta") ? std::span<const GridColumn>(rp)
                                                     : std::span<const GridColumn>(r);
    else if (!event.contains(QLatin1String("Posta")))
        layout = layout.first(16);
    QList<GridColumn> columns;
    for (qsizetype i = 0; i < columnNames.size(); ++i) {
        // Columns past the layout's end get the default entry: shown, width 0.
        GridColumn c =
            static_cast<size_t>(i) < layout.size() ? layout[static_cast<size_t>(i)] : GridColumn{};
        // Constant columns: the engine names them so ("ExprViento", "ExprDia" ...).
        if (columnNames[i].contains(QLatin1String("Expr"), Qt::CaseSensitive))
            c.hidden = true;
        columns << c;
    }
    return columns;
}

bool isCodeColumn(int column)
{
    return column >= 6 && column <= 10;
}

std::optional<QString> codeDescription(int column, const QString& code)
{
    // Place is handled before the cast below, which turns columns 6 to 9 into 0 to 3; TeamCode's
    // order must match those columns.
    if (column == 10)
        return placeDescription(code);
    if (!isCodeColumn(column))
        return std::nullopt;
    return entries::teamCodeName(static_cast<entries::TeamCode>(column - 6), code);
}

QString codeToolTip(int column, const QString& code)
{
    if (const std::optional<QString> name = codeDescription(column, code))
        return *name;
    return shell::Rut_Traducir_Texto(QStringLiteral("No se encontro la descripcion de la sigla "));
}

} // namespace marks
