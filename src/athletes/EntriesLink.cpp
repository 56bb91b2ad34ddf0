#include "athletes/EntriesLink.h"

#include "athletes/AthleteRecord.h"

#include <optional>

namespace athletes {
namespace {

std::optional<EntriesLink>& slot()
{
    static std::optional<EntriesLink> link;
    return link;
}

} // namespace

QHash<int, QString> newAthleteValues(const ImportedAthlete& row, const QString& sex)
{
    return {{BoxName, row.VarNom},
            {BoxDocument, row.VarDocu},
            {BoxDocumentType, QStringLiteral("DNI")},
            {kSexBox, sex},
            {BoxDay, row.VarDia},
            {BoxMonth, row.VarMes},
            {BoxYear, row.VarAnio},
            {BoxClub, row.VarClub},
            {BoxAssociation, row.VarAso},
            {BoxProvincialFederation, row.VarFedPro},
            {BoxNationalFederation, row.VarFedNaci},
            {BoxCountry, row.VarPais.isEmpty() ? QStringLiteral("ARG") : row.VarPais}};
}

void registerEntriesLink(EntriesLink link)
{
    slot() = std::move(link);
}

void clearEntriesLink()
{
    slot().reset();
}

bool entriesWindowLoaded()
{
    return slot().has_value();
}

const EntriesLink& entriesLink()
{
    static const EntriesLink none;
    return slot() ? *slot() : none;
}

bool entriesImporting()
{
    const EntriesLink& l = entriesLink();
    return entriesWindowLoaded() && l.importing && l.importing() && l.imported && l.imported();
}

} // namespace athletes
