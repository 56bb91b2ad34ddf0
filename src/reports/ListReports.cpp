// The list reports' bodies: each reads the report window's filters, writes its lines
// and hands them to the window.
#include "reports/ListReports.h"

#include "athletes/AgeCategories.h"
#include "platform/seams/Seams.h"
#include "reports/EntryList.h"
#include "reports/FormRep.h"
#include "reports/RecordCounter.h"
#include "reports/ReportActions.h"
#include "reports/ReportModes.h"
#include "reports/TeamAthletes.h"
#include "reports/TournamentAthletes.h"
#include "reports/TournamentListing.h"
#include "reports/YearBoxes.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "signin/SignedIn.h"
#include "tournaments/CurrentTournament.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace reports {
namespace {

void appendListing(FormRep& window, const ListingText& listing)
{
    if (!listing.error.isEmpty()) {
        shell::noticeFilled(QStringLiteral("No se pudo crear el informe: %1"), {listing.error});
        return;
    }
    window.appendText(listing.text);
    // A listing that writes nothing leaves the running number where it was.
    if (!listing.text.isEmpty())
        ContReg() = listing.lastNumber;
}

// Rut_Ins: the entry lists of the current tournament and their participant totals.
void entryList(FormRep& window)
{
    if (window.RegAct->isChecked())
        return;
    EntryListRequest request{tournaments::currentTournament(), signin::signedInProfile().Per,
                             [&window](const QString& progress) {
                                 shell::setStatusLine(progress);
                                 window.repaint();
                             }};
    const EntryListText report = entryListReport(request);
    window.appendText(report.text);
    window.Cont_Masc += report.male;
    window.Cont_Feme += report.female;
    if (!report.error.isEmpty()) {
        shell::noticeFilled(QString::fromUtf8("El informe de inscripciones quedó incompleto: %1"),
                            {report.error});
        return;
    }
    window.Rut_Tot_Par();
}

void tournamentAthletesOf(FormRep& window, TournamentAthletesKind kind)
{
    appendListing(window, tournamentAthletes(tournaments::currentTournament().id_tor, kind));
}

// Rep_Atl_Car: the athletes of the chosen team, in the period of the two year boxes when
// both hold one.
void teamListing(FormRep& window)
{
    TeamAthletesRequest request;
    request.teamName = window.List_Rep->currentText();
    const QString from = window.TxtAnioCom->text();
    const QString to = window.txtAnioFin->text();
    if (!from.isEmpty() && !to.isEmpty()) {
        const std::optional<int> first = athletes::fourDigitYear(from);
        const std::optional<int> last = athletes::fourDigitYear(to);
        if (!first || !last) {
            shell::notice(QStringLiteral("Escriba los años con cuatro cifras o deje uno vacío "
                                         "para ver todos los años"));
            return;
        }
        request.period = std::pair{*first, *last};
    }
    request.form =
        window.OpRes->isChecked() ? AthleteBlockForm::Summary : AthleteBlockForm::PersonalData;
    request.currentYear = platform::seams::now().date().year();
    appendListing(window, teamAthletes(request));
}

} // namespace

void registerListReports()
{
    registerReportBody(Entries, entryList);
    const QStringList& kinds = tournamentReportKinds();
    registerReportBody(
        Tournaments, [](FormRep& window) { appendListing(window, loadedTournaments()); },
        kinds.at(0));
    registerReportBody(
        Tournaments,
        [](FormRep& window) {
            tournamentAthletesOf(window, TournamentAthletesKind::Participations);
        },
        kinds.at(1));
    registerReportBody(
        Tournaments,
        [](FormRep& window) { tournamentAthletesOf(window, TournamentAthletesKind::Siglas); },
        kinds.at(2));
    registerReportBody(Athletes, teamListing);
}

} // namespace reports
