#include "entries/FormCarNumeros.h"

#include "entries/BibNumbers.h"
#include "entries/FormIns.h"
#include "platform/ui/NamedWidgets.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/InputFilters.h"
#include "signin/SignedIn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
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

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Numero"), this), 0, 0);
    g->addWidget(num, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Sigla"), this), 1, 0);
    g->addWidget(sigla, 1, 1);
    g->addWidget(desde_800, 2, 0, 1, 2);
    g->addWidget(no_campo, 3, 0, 1, 2);
    g->addWidget(cmdCargar, 4, 0, 1, 2);
    g->addWidget(note, 5, 0, 1, 2);
    connect(cmdCargar, &QPushButton::clicked, this, &FormCarNumeros::cmdCargar_Click);
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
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

    shell::setStatusLine(QStringLiteral("Actualizando"));
    const BibLoadResult result = loadBibNumbers(m_entries.tournament(), options);
    shell::setStatusLine(QString());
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
