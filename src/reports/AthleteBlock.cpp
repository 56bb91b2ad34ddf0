#include "reports/AthleteBlock.h"

#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "athletes/Register.h"
#include "reports/RecordCounter.h"
#include "reports/ReportLines.h"
#include "reports/ResultLines.h"
#include "shell/Translation.h"

#include <QComboBox>

namespace reports {
namespace {

constexpr int kFaxBox = 26; // the one box of the block that the record's names omit

QString filled(const QString& value, int width)
{
    return cell(value, width);
}

QString birthDate(const AthleteData& a)
{
    return a.day + u'/' + a.month + u'/' + a.year;
}

QString summaryLine(const AthleteData& a, const QString& number)
{
    return u' ' + number + u' ' + filled(a.key, 20) + u' ' + filled(a.name, 38) + u' ' + a.sex +
           u' ' + filled(birthDate(a), 10) + u' ' + filled(a.club, 7) + u' ' +
           filled(a.association, 7) + u' ' + filled(a.provincialFederation, 7) + u' ' +
           filled(a.nationalFederation, 5) + kLineEnd;
}

QString personalDataLines(const AthleteData& a, const QString& number)
{
    const QString indent(16, u' ');
    const QString slash = QStringLiteral(" / ");
    return u' ' + number + u' ' + shell::Rut_Traducir_Texto(QStringLiteral("APELLIDO Y NOMBRE:")) +
           u' ' + a.name + u' ' + a.sex + u' ' + a.key + kLineEnd +
           // birth date and document
           indent + birthDate(a) + QStringLiteral(" Nº: ") + a.document + QStringLiteral(" - ") +
           a.documentType + kLineEnd +
           // team codes
           indent + u' ' + a.club + slash + a.association + slash + a.provincialFederation + slash +
           a.nationalFederation + kLineEnd +
           // contact
           indent + a.email + u' ' + shell::Rut_Traducir_Texto(QStringLiteral("DIRECCION:")) +
           u' ' + a.address + QStringLiteral(" - ") + a.birthPlace + u' ' + a.phone + slash +
           a.fax + kLineEnd +
           // town
           indent + a.town + slash + a.province + QStringLiteral(" CP: ") + a.postalCode + slash +
           a.country + kLineEnd + kLineEnd;
}

QString yearAsNumber(const QVariant& year)
{
    if (year.isNull())
        return QStringLiteral("0");
    const QString text = year.toString().trimmed();
    bool number = false;
    const qlonglong value = text.toLongLong(&number);
    return number ? QString::number(value) : text;
}

} // namespace

QString athleteDataBlock(const AthleteData& athlete, AthleteBlockForm form, int number)
{
    const QString numberText = u' ' + QString::number(number) + u' ';
    return form == AthleteBlockForm::Summary ? summaryLine(athlete, numberText)
                                             : personalDataLines(athlete, numberText);
}

AthleteData athleteDataOfRow(const QVariantList& row)
{
    const auto text = [&row](int column) { return row.value(column).toString(); };
    AthleteData a;
    a.name = text(0);
    a.key = text(1);
    a.document = text(2);
    a.documentType = text(3);
    a.sex = text(4);
    a.day = text(5);
    a.month = text(6);
    a.year = yearAsNumber(row.value(7));
    a.club = text(8);
    a.association = text(9);
    a.provincialFederation = text(10);
    a.nationalFederation = text(11);
    a.phone = text(12);
    a.fax = text(13);
    a.address = text(14);
    a.birthPlace = text(15);
    a.town = text(16);
    a.province = text(17);
    a.postalCode = text(18);
    a.country = text(19);
    a.email = text(20);
    return a;
}

AthleteData shownAthleteData()
{
    if (!athletes::isFormAtleLoaded())
        return {};
    const athletes::FormAtle& w = athletes::formAtle();
    const auto box = [&w](int n) { return w.boxText(n); };
    using namespace athletes;
    AthleteData a;
    a.name = box(BoxName);
    a.key = box(BoxKey);
    a.document = box(BoxDocument);
    a.documentType = box(BoxDocumentType);
    a.sex = w.list_sex->currentText();
    a.day = box(BoxDay);
    a.month = box(BoxMonth);
    a.year = box(BoxYear).trimmed();
    a.club = box(BoxClub);
    a.association = box(BoxAssociation);
    a.provincialFederation = box(BoxProvincialFederation);
    a.nationalFederation = box(BoxNationalFederation);
    a.phone = box(BoxPhone);
    a.fax = box(kFaxBox);
    a.address = box(BoxAddress);
    a.birthPlace = box(BoxBirthPlace);
    a.town = box(BoxLocality);
    a.province = box(BoxProvince);
    a.postalCode = box(BoxPostalCode);
    a.country = box(BoxCountry);
    a.email = box(BoxEmail);
    return a;
}

QString shownAthleteBlock()
{
    return athleteDataBlock(shownAthleteData(), AthleteBlockForm::PersonalData, ++ContReg());
}

} // namespace reports
