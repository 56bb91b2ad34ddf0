// The athletes window's use of outside services: the licence service (status check,
// fill-in, bulk update), the reference-code pickers and the mail button.
#include "athletes/AthletePhotos.h"
#include "athletes/FormAtle.h"
#include "athletes/LicenceService.h"
#include "platform/db/DataControl.h"
#include "platform/seams/Seams.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Launchers.h"
#include "shell/MailLink.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace athletes {

void FormAtle::cmdEstadoLicencia_Click()
{
    LicenceVariables& v = licence();
    const QString country = boxText(BoxCountry);
    if (country == u"ARG" || country.isEmpty()) {
        v.Dni_Consulta = boxText(BoxDocument);
        Rut_Estado_Licencia();
        CmdEle1->setEnabled(v.Resp_Licencia == u"ok");
    } else {
        v.Resp_Licencia = kOnlyArgentina;
        CmdEle1->setEnabled(true);
    }
    label_estado_api->setText(v.Resp_Licencia);
}

void FormAtle::CmdDniAut_Click()
{
    if (!licenceServiceConfigured()) {
        label_estado_api->setText(kNotConfigured);
        return;
    }
    const RecoveredAthlete answer = parseRecoveredAthlete(
        askLicenceService(licenceApiUrl(QStringLiteral("recuperar_atleta"), boxText(BoxDocument))));
    if (!answer.ok) {
        label_estado_api->setText(answer.message);
        return;
    }
    const QHash<int, QString> values = recoveredBoxValues(answer.fields);
    for (auto it = values.begin(); it != values.end(); ++it)
        setBoxText(it.key(), it.value());

    QString status = kUpdatedFromLicence;
    const QString photo = answer.fields[kRecoveredPhotoField];
    if (!photo.isEmpty()) {
        if (isPictureFileName(photo)) {
            setBoxText(BoxPhoto, photo);
            downloadAthletePhoto(photo); // a failure shows as the missing photo below
            Existe_Foto();
        } else {
            status = kPhotoNotAccepted;
        }
    }
    label_estado_api->setText(status);
    Tabla->viewport()->update();
}

void FormAtle::info_licencias_Click()
{
    if (!licenceServiceConfigured()) {
        label_estado_api->setText(kNotConfigured);
        return;
    }
    platform::Recordset& rs = list();
    // Moving to the next athlete stores what the fill-in wrote into the boxes.
    for (int position = 1; position <= rs.RecordCount(); ++position) {
        if (!rs.setAbsolutePosition(position)) {
            rs.CancelUpdate(); // the athlete left could not be stored: he keeps his row
            rs.setAbsolutePosition(position);
        }
        CmdMod->setEnabled(true);
        CmdGua->setEnabled(true);
        CmdDniAut_Click();
    }
    if (!rs.Update())
        rs.CancelUpdate();
    Rut_Modo_Consulta();
    Rut_desa_botones_buscar();
    label_estado_api->setText(kBulkDone);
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
