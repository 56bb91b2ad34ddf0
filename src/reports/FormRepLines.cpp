// The report window's text and the routines the report bodies share to write it.
#include "reports/FormRep.h"

#include "reports/ReportLines.h"
#include "reports/ReportModes.h"
#include "reports/ReportSource.h"
#include "shell/FormMenWindow.h"
#include "tournaments/CurrentTournament.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace reports {

// textCursor() returns a copy, so the moved caret has to be set back to take effect.
void FormRep::moveCaret(QTextCursor::MoveOperation where)
{
    QTextCursor caret = texto->textCursor();
    caret.movePosition(where);
    texto->setTextCursor(caret);
}

QString FormRep::reportText() const
{
    // The raw text: the plain-text form would turn no-break spaces into blanks.
    QString text = texto->document()->toRawText();
    // The raw text marks paragraph ends and line breaks with two different Unicode separators;
    // both become CR LF.
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

void FormRep::setReportText(const QString& text)
{
    texto->setPlainText(text); // CR LF ends a paragraph
}

// Writes through a cursor of its own, so text the user has selected is not replaced. The insertion
// marks the document as modified, which later triggers a save.
void FormRep::appendText(const QString& text)
{
    QTextCursor end(texto->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

void FormRep::Rut_Lin()
{
    appendText(separatorLine());
}

// Passes on the counts the report lines have gathered; the day is named only for results limited
// to one day.
void FormRep::Rut_Tot_Par()
{
    ParticipantTotals totals;
    if (m_mode == Results && !allDays())
        totals.day = List_Fec->currentText();
    totals.male = Cont_Masc;
    totals.female = Cont_Feme;
    totals.onlyShownSex = RegAct->isChecked();
    totals.shownSex = m_source ? m_source->sex() : QString();
    appendText(participantTotals(totals));
}

// Prints once per group: sena_cat blocks further titles until it is set back to 0.
void FormRep::Rut_Tit_Cat()
{
    if (sena_cat != 0)
        return;
    appendText(categoryTitleLine(m_source ? m_source->category() : QString(),
                                 m_source ? m_source->sex() : QString()));
    sena_cat = 1;
}

// Works on a copy of the team columns and takes the first three back; Txt_Fed_Nac keeps its value.
void FormRep::Rut_Inf()
{
    TeamColumns columns{Txt_Club, Txt_Aso, Txt_Fed_Pro, Txt_Fed_Nac};
    blankTeamColumns(columns, sheets::teamLevel(tournaments::currentTournament().tipo_equipo));
    Txt_Club = columns.club;
    Txt_Aso = columns.association;
    Txt_Fed_Pro = columns.provincialFederation;
}

void FormRep::Rut_Men_Form()
{
    moveCaret(QTextCursor::End);
    // The range test relies on the numeric order of the modes.
    if (m_source && m_mode >= Marks && m_mode <= AthleteMarks)
        shell::setStatusLine(m_source->progressText());
    // Paints at once, since a running report does not return to the event loop.
    repaint();
    moveCaret(QTextCursor::End);
}

} // namespace reports
