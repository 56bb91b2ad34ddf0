/*
 * Composes the opening lines of a report, choosing the content by the mode in the TitleBlock.
 * titleBlock starts with an empty line, lets the case of the mode append its text and closes with
 * a line of blanks. Fixed Spanish captions go through translation, while names, dates and texts
 * supplied by the caller are inserted as given.
 */
#include "reports/ReportTitle.h"

#include "reports/ReportLines.h"
#include "reports/ReportModes.h"
#include "shell/Translation.h"

namespace reports {
namespace {

QString T(const char* spanish)
{
    return shell::Rut_Traducir_Texto(QString::fromUtf8(spanish));
}

QString tournamentHeading(const QString& head, const tournaments::Tournament& t)
{
    const QString indent(16, u' ');
    const auto line = [&](const char* label, const QString& value) {
        return indent + T(label) + u' ' + value + u' ' + kLineEnd;
    };
    return head + u' ' + t.nombre + QStringLiteral("   ") + kLineEnd + kLineEnd +
           line("FECHA:", t.inicio + QStringLiteral(" -  ") + t.fin) +
           line("SIGLAS-LUGAR:", t.lugar) + line("PAIS:", t.pais) + line("ORGANIZA:", t.organiza) +
           line("FISCALIZA:", t.fiscaliza) + kLineEnd;
}

} // namespace

QString dayFilterLine(const QString& day, const QString& fromHour, const QString& toHour)
{
    // The single blank has no line end, so in a results title it joins the eight closing blanks
    // and that line holds nine.
    if (day.isEmpty())
        return QStringLiteral(" ");
    // The sentence is handed over with its placeholders and the values apart, so the text to
    // translate is the same for every day and hour.
    return QStringLiteral("   ") +
           shell::Rut_Traducir_Con(QStringLiteral("JORNADA DEL %1  DESDE LAS  %2 HASTA LAS %3"),
                                   {day, fromHour, toHour}) +
           u' ' + kLineEnd;
}

QString titleBlock(const TitleBlock& title)
{
    QString text = kLineEnd;
    const QString eight(8, u' ');
    switch (title.mode) {
    case Results:
        text += tournamentHeading(T("RESULTADOS DEL"), title.tournament) +
                dayFilterLine(title.day, title.fromHour, title.toHour);
        break;
    case Entries:
        text += tournamentHeading(T("INSCRIPCIONES DEL"), title.tournament);
        break;
    case Marks:
        text += QString(7, u' ') + title.caption + u' ' + kLineEnd;
        break;
    case AthleteMarks:
        // No line end is added after athleteBlock: the block must bring its own for the heading to
        // start a new line.
        text +=
            title.athleteBlock + eight + T("DETALLE POR PRUEBAS") + u'-' + title.year + kLineEnd;
        break;
    case Tournaments:
    case Athletes: {
        text += eight + T("INFORME:") + u' ' + title.listText;
        const QStringList& kinds = tournamentReportKinds();
        if (title.kindKey == kinds.value(1) || title.kindKey == kinds.value(2))
            text += QStringLiteral(" - ") + title.tournament.nombre;
        text += kLineEnd;
        break;
    }
    // An unlisted mode adds nothing, leaving the empty first line and the closing blanks.
    default:
        break;
    }
    return text + eight + kLineEnd;
}

} // namespace reports
