#include "entries/FormCarNumeros.h"

#include "entries/BibNumbers.h"
#include "entries/FormIns.h"
#include "platform/Pace.h"
#include "platform/ui/InputBlock.h"
#include "platform/ui/NamedWidgets.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/InputFilters.h"
#include "signin/SignedIn.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace entries {

FormCarNumeros::FormCarNumeros(FormIns& entries, QWidget* parent)
    : QDialog(parent), m_entries(entries)
{
    setObjectName(QStringLiteral("FormCarNumeros"));
    setWindowTitle(QStringLiteral("Cargar Numero de Atleta"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint & ~Qt::WindowMinimizeButtonHint);
    num = platform::namedLineEdit(this, "num", 4);
    shell::installKeyFilter(num, shell::Entrada_Numerica);
    sigla = platform::namedLineEdit(this, "sigla", 10);
    desde_800 = new QCheckBox(QStringLiteral("Asignar desde 600 mts"), this);
    desde_800->setObjectName(QStringLiteral("desde_800"));
    no_campo = new QCheckBox(QStringLiteral("No asignar al campo"), this);
    no_campo->setObjectName(QStringLiteral("no_campo"));
    cmdCargar = platform::namedButton(this, "cmdCargar", QString::fromUtf8("Cargar Números"));
    auto* note = new QLabel(
        QString::fromUtf8("Nota: si desea asignar solo los nº a un equipo especifica, "
                          "complete el campo sigla, de lo contrario se asignarán a todos "
                          "los equipos."),
        this);
    note->setWordWrap(true);
    Estado = new QLabel(this);
    Estado->setObjectName(QStringLiteral("Estado"));
    Barra = new QProgressBar(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setFormat(QStringLiteral("%v / %m"));

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Numero"), this), 0, 0);
    g->addWidget(num, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Sigla"), this), 1, 0);
    g->addWidget(sigla, 1, 1);
    g->addWidget(desde_800, 2, 0, 1, 2);
    g->addWidget(no_campo, 3, 0, 1, 2);
    g->addWidget(cmdCargar, 4, 0, 1, 2);
    g->addWidget(note, 5, 0, 1, 2);
    g->addWidget(Estado, 6, 0, 1, 2);
    g->addWidget(Barra, 7, 0, 1, 2);
    connect(cmdCargar, &QPushButton::clicked, this, &FormCarNumeros::cmdCargar_Click);
    // The dialog keeps the size of what it shows: it grows by the progress during a run.
    note->setMinimumWidth(340);
    g->setSizeConstraint(QLayout::SetFixedSize);
    Estado->hide();
    Barra->hide();
}

void FormCarNumeros::reject()
{
    if (!m_running)
        QDialog::reject();
}

void FormCarNumeros::closeEvent(QCloseEvent* event)
{
    if (m_running)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void FormCarNumeros::enableControls(bool enabled)
{
    // A disabled control gives its focus away: it comes back where the user left it.
    if (!enabled)
        m_focused = focusWidget();
    for (QWidget* control :
         std::initializer_list<QWidget*>{num, sigla, desde_800, no_campo, cmdCargar})
        control->setEnabled(enabled);
    if (enabled && m_focused)
        m_focused->setFocus();
}

void FormCarNumeros::showProgress(int done, int total)
{
    const QStringList values{QString::number(done), QString::number(total)};
    const QString key = QStringLiteral("Actualizando: %1 de %2 pruebas");
    Barra->setRange(0, total);
    Barra->setValue(done);
    Estado->setText(shell::Rut_Traducir_Con(key, values));
    shell::setStatusLineFilled(key, values);
    // Only painting and timers: the input block drops every key and click.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FormCarNumeros::cmdCargar_Click()
{
    bool isNumber = false;
    const int first = num->text().toInt(&isNumber);
    if (!isNumber || first < 1 || first > 9999) {
        shell::notice(QStringLiteral("Ingrese un numero del 1 al 9999"));
        num->setFocus();
        return;
    }
    if (!m_entries.savePendingEdit())
        return;
    BibLoadOptions options;
    options.first = first;
    options.teamCode = sigla->text();
    options.middleDistanceOnly = desde_800->isChecked();
    options.skipUntimed = no_campo->isChecked();
    options.category = m_entries.list_Cat->currentText();
    options.sex = m_entries.list_sex->currentText();
    options.profile = signin::signedInProfile().Per;

    BibLoadResult result;
    {
        m_running = true;
        enableControls(false);
        m_entries.holdGridLoads(true);
        Estado->show();
        Barra->show();
        const platform::UserInputBlock noInput;
        platform::Pace painting(kPaintEveryMs);
        result = loadBibNumbers(m_entries.tournament(), options, [&](int done, int total) {
            if (!painting.due())
                return;
            painting.happened();
            showProgress(done, total);
        });
        shell::setStatusLine(QString());
        Estado->hide();
        Barra->hide();
        m_entries.holdGridLoads(false);
        enableControls(true);
        m_running = false;
    }
    if (result.numbered > 0)
        num->setText(QString::number(result.lastGiven));
    // The entries window shows the bibs given.
    shell::FormMen().AuxTabla.clear();
    m_entries.Rut_Car_Dat();
    // One notice of the summary's sentences, each in the interface language.
    QStringList sentences;
    for (const shell::FilledText& sentence : bibLoadSummary(result))
        sentences << sentence.shown();
    shell::noticeMade(sentences.join(u' '));
}

} // namespace entries
