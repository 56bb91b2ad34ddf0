#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace athletes {

// The columns of `atleta` in their stored order; the grid lists them so and the
// searched column is an index into this list.
const QStringList& atletaColumns();
inline constexpr int kColumnCount = 35;
inline constexpr int kColumnNombre = 1;

// The boxes of the athletes window: text(n) is bound to the column boxColumn(n).
inline constexpr int kBoxCount = 33;
QString boxColumn(int box);
// Most characters the box takes; 0 for no limit.
int boxMaxLength(int box);

// Box numbers the rules refer to.
enum Box {
    BoxKey = 0,
    BoxName = 1,
    BoxAddress = 2,
    BoxCountry = 3,
    BoxDay = 4,
    BoxYear = 5,
    BoxPhone = 6,
    BoxEmail = 7,
    BoxRemarks = 8,
    BoxPhoto = 9,
    BoxMonth = 10,
    BoxAssociation = 11,
    BoxProvincialFederation = 12,
    BoxNationalFederation = 13,
    BoxDocument = 14,
    BoxDocumentType = 15,
    BoxTracksuit = 16,
    BoxBody = 17,
    BoxShoe = 18,
    BoxWeight = 19,
    BoxHeight = 20,
    BoxBirthPlace = 21,
    BoxLocality = 23,
    BoxPostalCode = 24,
    BoxProvince = 25,
    BoxOccupation = 27,
    BoxCoach = 28,
    BoxFather = 29,
    BoxMother = 30,
    BoxClub = 31,
};
// Club, association and the two federations: the codes an athlete's entries copy.
bool isTeamCodeBox(int box);

// The sex list stands among the required fields as this pseudo box.
inline constexpr int kSexBox = -1;

// The athlete key: country code, "-", document number, exactly as typed.
QString athleteKey(const QString& country, const QString& document);
// The country part of a key athleteKey made: what stands before its first "-" (a country
// code holds none); empty for a key without one.
QString keyCountry(const QString& key);

// A required field counts as empty when its text sorts before thirty blanks:
// empty, up to 29 blanks, or a control character after the leading blanks.
bool isEmptyRequired(const QString& text);

struct RequiredField {
    int box; // kSexBox for the sex list
    QString message;
};
// The required fields in the order the save tests them.
const QList<RequiredField>& requiredFields();
// The first required field that is empty in `values` (box -> text); nothing when all are filled.
std::optional<RequiredField> firstMissingRequired(const QHash<int, QString>& values);

} // namespace athletes
