// The report window's output: a report run, the report file, the preview, the clipboard,
// "Guardar como..." and the mail recipients.
#include "reports/FormRep.h"

#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "athletes/Register.h"
#include "platform/seams/Seams.h"
#include "reports/ElapsedTime.h"
#include "reports/ReportActions.h"
#include "reports/ReportFile.h"
#include "reports/ReportModes.h"
#include "reports/ReportSource.h"
#include "reports/ReportTitle.h"
#include "reports/TextReportPreview.h"
#include "reports/TournamentTotals.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/Launchers.h"
#include "shell/Translation.h"
#include "tournaments/CurrentTournament.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QUrlQuery>

namespace reports {
namespace {

// The main window's status text, or an empty string while that window is not loaded.
QString statusLine()
{
    const auto* men = shell::FormMenWindow::loadedInstance();
    return men ? men->men2() : QString();
}

const QString kCannotSave = QStringLiteral("No se ha podido guardar");

// The file a save could not write and the system's reason, under "No se ha podido guardar".
QString cannotSaveDetail(const QString& path, const QString& why)
{
    const QString file = QDir::toNativeSeparators(path);
    return why.isEmpty() ? file : file + QStringLiteral(": ") + why;
}

} // namespace

// Collects the heading data and replaces the whole text with the title block, so it has to run
// before a report body appends its lines.
void FormRep::Rut_Titulo()
{
    TitleBlock title;
    title.mode = m_mode;
    title.tournament = tournaments::currentTournament();
    title.caption = windowTitle();
    // With the current record chosen, day and hours stay empty and the title names no time filter.
    if (m_mode == Results && !RegAct->isChecked()) {
        title.day = chosenDay();
        title.fromHour = TxtHorDes->text();
        title.toHour = TxtHorHas->text();
    }
    if (m_mode == AthleteMarks && m_source) {
        title.athleteBlock = m_source->athleteBlock();
        title.year = m_source->year();
    }
    title.listText = List_Rep->currentText();
    title.kindKey = reportKind();
    // Kept in a member so that the results body can use the same day line.
    if (m_mode == Results)
        Lin_Jornada = dayFilterLine(title.day, title.fromHour, title.toHour);
    setReportText(titleBlock(title));
}

// Runs one report from start to end: title, body, totals, file, preview. The body is chosen by
// mode and report kind and appends to the text through the shared helpers.
void FormRep::crearInformes()
{
    auto& men = shell::FormMen();
    men.AuxSolCroSer = 1; // the results window's lists are being walked
    men.AuxVisTxt = QStringLiteral("XXXXX");
    shell::setStatusLine(QStringLiteral("Creando el Informe- espere por favor.."));
    const QDateTime start = platform::seams::now();
    Rut_Titulo();
    CmdImp->setEnabled(true);
    CmdPre->setEnabled(true);
    // The report lines add to these counters, so without the reset a second run over 10 men would
    // report 20.
    Cont_Masc = Cont_Feme = 0;
    m_incomplete = false;
    men.AuxTabla.clear();

    // The log entry and the preview below take this caption; the title block was already written
    // with the earlier one.
    if ((m_mode == Results || m_mode == Entries) && m_source)
        setWindowTitle(m_source->caption());
    if (const ReportBody body = reportBody(m_mode, reportKind()))
        body(*this);
    // Only a report of every event counts the tournament's participants.
    if (m_mode == Results && TxtNum->text().isEmpty() && allDays() && !RegAct->isChecked() &&
        !soloseries->isChecked() && !m_incomplete) {
        QString error;
        // A failure here is only reported; the report is still saved and previewed.
        if (!storeParticipantTotals(Cont_Masc, Cont_Feme, &error))
            shell::noticeFilled(QStringLiteral("Error: %1"), {error});
    }

    moveCaret(QTextCursor::Start);
    shell::logEvent(QStringLiteral("Crea"), windowTitle());
    // Saving clears the modified mark, so the preview at the end does not write the file a second
    // time unless this save failed.
    saveReport();
    moveCaret(QTextCursor::Start);
    texto->setFocus();

    shell::setStatusLine(QStringLiteral("El informe se creó en:"));
    // Reads the line just set and adds the time taken, then holds it briefly before it is emptied.
    shell::setStatusLine(statusLine() + elapsedText(elapsedSeconds(start, platform::seams::now())));
    platform::seams::pause(1000);
    shell::setStatusLine(QString());
    Rut_Vis_Pre();
}

// Writes the text to the mode's file. `quietly` suits a save on focus loss, where a message box
// would interrupt the user.
bool FormRep::saveReport(bool quietly)
{
    if (m_reportPath.isEmpty())
        return true; // this kind of report has no file of its own
    QString why;
    if (!saveReportFile(m_reportPath, reportText(), &why)) {
        if (quietly)
            shell::setStatusLine(kCannotSave);
        else
            shell::notice(kCannotSave, cannotSaveDetail(m_reportPath, why));
        return false;
    }
    // Only a successful write clears the mark; after a failure the next focus loss, preview or
    // closing tries again.
    texto->document()->setModified(false);
    return true;
}

void FormRep::Rut_Vis_Pre()
{
    // Brings the file up to date before it is shown: hand edits are saved, and a missing file is
    // written anew.
    if (texto->document()->isModified() || !QFileInfo::exists(m_reportPath))
        saveReport();
    // The athlete window is asked only when it is loaded; otherwise the logo is chosen without a
    // photo.
    const QString photo =
        athletes::isFormAtleLoaded() ? athletes::formAtle().boxText(athletes::BoxPhoto) : QString();
    previewTextReport({windowTitle(), previewLogo(m_mode, photo, shell::FormMen().LogSis),
                       reportText(), m_reportPath});
}

void FormRep::vistaPreliminar()
{
    Rut_Vis_Pre();
}

// Reloads the saved report and previews it. If the file is neither read nor unreadable, the box
// keeps its text and that text is previewed.
void FormRep::abrirUltimoCreado()
{
    const LoadedReport saved = loadReportFile(m_reportPath);
    if (saved.status == LoadedReport::Unreadable) {
        // The box keeps its text, and the file is not written over.
        shell::notice(QStringLiteral("No se ha podido leer el archivo del informe"));
        return;
    }
    if (saved.status == LoadedReport::Read) {
        setReportText(saved.text);
        // The text now equals the file, so it must not count as a hand edit.
        texto->document()->setModified(false);
    }
    Rut_Vis_Pre();
}

void FormRep::copiarPortapapeles()
{
    texto->selectAll();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    // Goes through reportText() so that the clipboard gets the same CR LF line ends and no-break
    // spaces as the file.
    clipboard->setText(reportText());
}

// Writes a copy under a chosen name. m_reportPath and the modified mark stay as they are, so later
// saves still go to the mode's own file.
void FormRep::guardarComo()
{
    // The first dialog starts in the home folder, later ones at the name chosen last.
    const QString start = m_lastSaveAs.isEmpty() ? QDir::homePath() : m_lastSaveAs;
    const QString chosen = platform::seams::fileDialogs().saveFile(
        this, shell::Rut_Traducir_Texto(QStringLiteral("GUARDAR ARCHIVO COMO....")), start,
        shell::fileFilter({QStringLiteral("Archivos RTF (*.RTF *.rtf)"),
                           QStringLiteral("Archivos de texto (*.TXT *.txt)"),
                           QStringLiteral("Todos los archivos (*)")}));
    if (chosen.isEmpty())
        return; // cancelled: nothing to save
    m_lastSaveAs = chosen;
    const SaveAsTarget target = saveAsTarget(chosen);
    // The dialog asked about the name chosen; a name that gained ".RTF" is asked about here.
    if (target.path != chosen && QFileInfo::exists(target.path) &&
        !shell::question(QStringLiteral("El archivo ya existe. ¿Desea reemplazarlo?")))
        return;
    QString why;
    if (!saveReportAs(target, reportText(), &why))
        shell::notice(kCannotSave, cannotSaveDetail(target.path, why));
}

void FormRep::enviarEmail()
{
    shell::FormMen().AuxDat = 25;
    // No value means no choice was made; blank text is treated the same way, and no mail is
    // opened.
    const std::optional<QString> recipients = shell::pickReferenceValue(25);
    if (!recipients || recipients->trimmed().isEmpty())
        return;
    // The mail program composes the message; the report file is named for attaching. The
    // addresses come from the database: as the link's path they cannot add fields to it.
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    // Turns the semicolon list into the comma list a mail link uses and drops empty entries:
    // "a;;b" becomes "a,b".
    mail.setPath(recipients->split(u';', Qt::SkipEmptyParts).join(u','), QUrl::DecodedMode);
    QUrlQuery query;
    // Encoded first, so that a title like "A&B" goes in as "A%26B" and the "&" does not start a
    // new field.
    query.addQueryItem(QStringLiteral("subject"), QUrl::toPercentEncoding(windowTitle()));
    if (!m_reportPath.isEmpty())
        query.addQueryItem(QStringLiteral("body"), QUrl::toPercentEncoding(m_reportPath));
    mail.setQuery(query);
    platform::seams::urlOpener().open(mail);
}

} // namespace reports
