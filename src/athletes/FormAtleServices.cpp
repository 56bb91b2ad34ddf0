// The athletes window's use of outside services: the licence service (status check,
// fill-in, bulk update), the reference-code pickers and the mail button.
#include "athletes/AthletePhotos.h"
#include "athletes/FormAtle.h"
#include "athletes/LicenceBulkUpdate.h"
#include "athletes/LicenceService.h"
#include "platform/db/DataControl.h"
#include "platform/net/HttpRequest.h"
#include "platform/seams/Seams.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/Launchers.h"
#include "shell/MailLink.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace athletes {

bool FormAtle::licenceCallsPending() const
{
    return m_statusDelay->isActive() || m_statusCall || m_fillCall || m_photoCall || m_bulk;
}

// The status check of the athlete shown. The answer comes later; until then the athlete
// cannot be picked. A newer check (another athlete shown) replaces a pending one.
void FormAtle::cmdEstadoLicencia_Click()
{
    if (m_statusCall)
        m_statusCall->cancel();
    const QString country = boxText(BoxCountry);
    if (country != u"ARG" && !country.isEmpty()) {
        m_statusDelay->stop();
        showLicenceStatus(kOnlyArgentina, true);
        return;
    }
    if (!licenceServiceConfigured()) {
        // An installation without the service: licences are not checked, nobody is held back.
        m_statusDelay->stop();
        showLicenceStatus(kNotChecked, true);
        return;
    }
    CmdEle1->setEnabled(false);
    showApiStatus(kAsking);
    m_statusDelay->start();
}

void FormAtle::askLicenceStatus()
{
    LicenceVariables& v = licence();
    v.Dni_Consulta = boxText(BoxDocument);
    m_statusCall = askLicenceServiceLater(licenceStatusUrl(v.Dni_Consulta), this,
                                          [this](const std::optional<QString>& answer) {
                                              const QString reduced = reduceStatusAnswer(answer);
                                              showLicenceStatus(reduced, reduced == u"ok");
                                          });
}

void FormAtle::showApiStatus(const QString& text, const QStringList& values)
{
    // The service's own answers show as they come; this window's texts in the interface
    // language.
    showStatusText(shell::Rut_Traducir_Con(text, values));
}

void FormAtle::showStatusText(const QString& text)
{
    label_estado_api->setText(text);
    // The window's width is fixed: the status takes the lines its text needs at that width,
    // never fewer than those kept for it, and the window grows or shrinks by the difference.
    // The label's own height bounds what it says it needs: it is freed to ask.
    layout()->activate();
    label_estado_api->setMinimumHeight(0);
    label_estado_api->setMaximumHeight(QWIDGETSIZE_MAX);
    const int wanted =
        std::max(m_statusLines, label_estado_api->heightForWidth(label_estado_api->width()));
    label_estado_api->setFixedHeight(wanted);
    if (wanted != m_statusHeight) {
        setFixedHeight(height() + wanted - m_statusHeight);
        m_statusHeight = wanted;
    }
}

void FormAtle::showLicenceStatus(const QString& answer, bool selectable)
{
    licence().Resp_Licencia = answer;
    CmdEle1->setEnabled(selectable && !m_editing && !m_bulk);
    showApiStatus(answer);
}

void FormAtle::CmdDniAut_Click()
{
    if (!licenceServiceConfigured()) {
        showApiStatus(kNotConfigured);
        return;
    }
    if (m_fillCall)
        m_fillCall->cancel();
    // Its answer takes the status line of the window: an older status answer must not
    // come after it.
    m_statusDelay->stop();
    if (m_statusCall)
        m_statusCall->cancel();
    const QString document = boxText(BoxDocument);
    showApiStatus(kAsking);
    m_fillCall = askLicenceServiceLater(licenceRecoverUrl(document), this,
                                        [this, document](const std::optional<QString>& answer) {
                                            fillInArrived(document, parseRecoveredAthlete(answer));
                                        });
}

void FormAtle::fillInArrived(const QString& document, const RecoveredAthlete& answer)
{
    if (!m_editing)
        return;
    if (!answer.ok) {
        showApiStatus(answer.message);
        return;
    }
    QHash<int, QString> values = recoveredBoxValues(answer.fields);
    const QString photo = answer.fields[kRecoveredPhotoField];
    // Only a photo named after the document number is ever found again: kept under the
    // name the look-up finds it by.
    const std::optional<QString> stored =
        photo.isEmpty() ? std::nullopt : photoNameFor(document, photo);
    const bool photoTaken = stored.has_value();
    if (photoTaken)
        values.insert(BoxPhoto, *stored);
    // A value "Guardar" would store and no installation receive: no box takes any of it.
    if (const auto why = recoveredOverBound(values)) {
        showStatusText(*why); // translated where it was made
        return;
    }
    for (auto it = values.begin(); it != values.end(); ++it)
        setBoxText(it.key(), it.value());

    QString status = kUpdatedFromLicence;
    if (photoTaken) {
        if (m_photoCall)
            m_photoCall->cancel();
        // A failure shows as the missing photo.
        m_photoCall = downloadAthletePhotoLater(photo, *stored, this,
                                                [this](PhotoDownload) { Existe_Foto(); });
    } else if (!photo.isEmpty()) {
        status = kPhotoNotAccepted;
    }
    showApiStatus(status);
    Tabla->viewport()->update();
}

// "Obtener info. Licencias": the walk runs beside the event loop, with its progress on the
// status line; the same menu stops it. Nothing else may change the list meanwhile.
void FormAtle::info_licencias_Click()
{
    if (m_bulk) {
        m_bulk->stop();
        return;
    }
    if (!licenceServiceConfigured()) {
        showApiStatus(kNotConfigured);
        return;
    }
    const platform::Recordset& rs = list();
    const int key = rs.fieldIndex(u"id_atl");
    const int document = rs.fieldIndex(u"Num_dni");
    const int name = rs.fieldIndex(u"nombre");
    QList<LicenceBulkUpdate::Athlete> athletes;
    for (int row = 0; row < rs.RecordCount(); ++row)
        athletes.append({rs.valueAt(row, key).toString(), rs.valueAt(row, document).toString(),
                         rs.valueAt(row, name).toString()});
    m_bulk = new LicenceBulkUpdate(athletes, this);
    connect(m_bulk, &LicenceBulkUpdate::progress, this,
            [this](int done, int total, const QString& problem) {
                shell::setStatusLineFilled(kBulkProgress,
                                           {QString::number(done), QString::number(total)});
                if (!problem.isEmpty())
                    showStatusText(problem); // translated where it was made
            });
    connect(m_bulk, &LicenceBulkUpdate::finished, this, &FormAtle::bulkFinished);
    setBulkRunning(true);
    shell::setStatusLineFilled(kBulkProgress,
                               {QString::number(0), QString::number(athletes.size())});
    m_bulk->start();
}

void FormAtle::setBulkRunning(bool running)
{
    if (running) {
        m_statusDelay->stop();
        if (m_statusCall)
            m_statusCall->cancel();
    }
    Ficha->setEnabled(!running);
    CmdEle1->setEnabled(!running);
    for (QPushButton* b : cmd_posta)
        b->setEnabled(!running);
    for (QAction* a : {CmdPrimero, cmdanterior, cmdsiguiente, CmdUltimo, CmdAgr, CmdEli, CmdMod,
                       CmdGua, CmdCan, CmdRep, CmdDet, CmdGraest, CmdEle, CmdCre})
        a->setEnabled(false);
    info_licencias->setText(running ? kBulkStopCaption : kBulkCaption);
}

void FormAtle::bulkFinished(bool stopped)
{
    // Read before the walk goes: the athletes left as they were are counted again at the
    // end, each having been shown only until the next athlete's.
    const shell::FilledText ending = m_bulk->ending(stopped);
    m_bulk->deleteLater();
    m_bulk = nullptr;
    shell::setStatusLine(QString());
    setBulkRunning(false);
    Atleta->Refresh(); // the rows as stored
    Rut_Modo_Consulta();
    Rut_desa_botones_buscar(); // back on the first athlete
    Rut_Categ();
    Existe_Foto();
    showApiStatus(ending.key, ending.values);
}

void FormAtle::pickCode(int box)
{
    static const QHash<int, int> codes{{BoxClub, 16},
                                       {BoxAssociation, 6},
                                       {BoxProvincialFederation, 7},
                                       {BoxNationalFederation, 8},
                                       {BoxCountry, 15},
                                       {BoxLocality, 12},
                                       {BoxProvince, 13},
                                       {BoxPostalCode, 14},
                                       {BoxCoach, 10}};
    const int code = codes.value(box);
    shell::FormMen().AuxDat = code;
    if (const auto value = shell::pickReferenceValue(code))
        setBoxText(box, *value);
    if (isTeamCodeBox(box)) {
        CampoSigl = box;
        Cam_Sigl();
    }
}

void FormAtle::CmdEnv_Click()
{
    shell::sendMailTo(boxText(BoxEmail));
}

} // namespace athletes
