/*
 * Builds a small fixed-size dialog that sends one local file to the results server. A picked path
 * and a typed one end in the same line edit, and the upload handler reads only that box, so both
 * go through the same checks. The handler then takes the place code from the tournament window,
 * has tournamentUploadPath turn file name and code into the remote path, and passes local and
 * remote path to uploadToResultsServer. A check that fails shows a notice and returns before
 * anything is sent.
 */
#include "maintenance/FormFTP.h"

#include "maintenance/TransferStatus.h"
#include "maintenance/UploadNames.h"
#include "platform/seams/Seams.h"
#include "platform/ui/Twips.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace maintenance {
namespace {

QPushButton* pictureButton(QWidget* parent, const char* name, const char* caption,
                           const char* toolTip)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(toolTip));
    return b;
}

} // namespace

FormFTP::FormFTP(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormFTP"));
    setWindowTitle(shell::Rut_Traducir_Texto(QStringLiteral("FTP Del Torneo")));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    text = new QLineEdit(this);
    text->setObjectName(QStringLiteral("text"));
    text->setMinimumWidth(platform::twips(5400));
    CmdSeleccionar = pictureButton(this, "CmdSeleccionar", "...", "Buscar");
    // Buttons in a dialog are auto-default, so with the focus here Enter would press this one;
    // turned off, Enter stays with Cmdftp.
    CmdSeleccionar->setAutoDefault(false);
    Label2 = new QLabel(
        shell::Rut_Traducir_Texto(QStringLiteral("[Seleccione el Archivo a Subir]")), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Cmdftp = pictureButton(this, "Cmdftp", "FTP", "Subir Archivo al Servidor");
    // Enter in the box sends the file named there.
    Cmdftp->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(text, 0, 0);
    layout->addWidget(CmdSeleccionar, 0, 1);
    layout->addWidget(Label2, 1, 0, 1, 2);
    layout->addWidget(Cmdftp, 2, 0, 1, 2, Qt::AlignHCenter);
    // Comes after the layout is filled, because the size hint is computed from the widgets in it.
    setFixedSize(sizeHint());

    connect(CmdSeleccionar, &QPushButton::clicked, this, &FormFTP::CmdSeleccionar_Click);
    connect(Cmdftp, &QPushButton::clicked, this, &FormFTP::Cmdftp_Click);
}

void FormFTP::CmdSeleccionar_Click()
{
    const QString chosen = platform::seams::fileDialogs().openFile(
        this, shell::Rut_Traducir_Texto(QStringLiteral("Elegir Archivo para subir al Servidor")),
        QDir::homePath(), shell::Rut_Traducir_Texto(QStringLiteral("Todos los archivos (*)")));
    if (!chosen.isEmpty() && QFileInfo(chosen).isFile())
        text->setText(chosen);
}

void FormFTP::Cmdftp_Click()
{
    // An empty box fails the isFile test below just as a missing file or a folder does.
    const QString path = text->text().trimmed();
    if (!QFileInfo(path).isFile()) {
        shell::notice(QStringLiteral("NO SE HA ENCONTRADO EL ARCHIVO"), path);
        return;
    }
    // Read from the tournament window's box at the click, so what stands there counts even if it
    // was edited since the window opened.
    const QString placeCode = tournaments::formTor().text[2]->text();
    if (placeCode.trimmed().isEmpty()) {
        shell::notice(QStringLiteral("El torneo no tiene siglas de lugar: no hay carpeta del "
                                     "servidor donde subir el archivo"));
        return;
    }
    // Only the last part of the path goes to the server: "/home/ana/a.pdf" is sent as "a.pdf".
    const QString fileName = QFileInfo(path).fileName();
    const std::optional<QStringList> remote = tournamentUploadPath(fileName, placeCode);
    if (!remote) {
        shell::notice(QString::fromUtf8("El nombre del archivo o las siglas del lugar no sirven "
                                        "como carpeta del servidor"),
                      placeCode + u'/' + fileName);
        return;
    }
    uploadToResultsServer(path, *remote);
}

void openFormFTP()
{
    FormFTP window(&tournaments::formTor());
    platform::seams::execModal(window);
}

} // namespace maintenance
