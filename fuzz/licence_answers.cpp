// Answers of the federation's licence service: fields separated by "|".
#include "FuzzInput.h"
#include "athletes/AthletePhotos.h"
#include "athletes/AthleteRecord.h"
#include "athletes/LicenceService.h"
#include "maintenance/LicenceTeamCodes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString answer = fuzz::decodedInput(fuzz::inputBytes(data, size));

    // A status routine always leaves a text to show, never an earlier answer.
    FUZZ_CHECK(!athletes::reduceStatusAnswer(answer).isEmpty());
    FUZZ_CHECK(!athletes::reduceInfoAnswer(answer).isEmpty());
    if (answer.startsWith(QLatin1String("ok|")) && answer.count(u'|') != 4)
        FUZZ_CHECK(athletes::reduceInfoAnswer(answer) == athletes::kIncompleteAnswer);

    // Team codes come only from "ok" and its four fields, as they came.
    if (const auto codes = maintenance::teamCodesOf(athletes::reduceInfoAnswer(answer))) {
        FUZZ_CHECK(codes->size() == 4);
        FUZZ_CHECK(answer == QStringLiteral("ok|") + codes->join(u'|'));
    } else {
        FUZZ_CHECK(!answer.startsWith(QLatin1String("ok|")) || answer.count(u'|') != 4);
    }

    const athletes::RecoveredAthlete recovered = athletes::parseRecoveredAthlete(answer);
    if (!recovered.ok) {
        FUZZ_CHECK(!recovered.message.isEmpty());
        FUZZ_CHECK(recovered.fields.isEmpty());
    } else {
        FUZZ_CHECK(recovered.fields.size() == athletes::kRecoveredPhotoField + 1);
        FUZZ_CHECK(recovered.fields.join(u'|') == answer);
        athletes::isPictureFileName(recovered.fields[athletes::kRecoveredPhotoField]);
    }

    // The boxes come from the answer's fields, whatever their number.
    const QStringList fields = answer.split(u'|');
    const QHash<int, QString> boxes = athletes::recoveredBoxValues(fields);
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        FUZZ_CHECK(it.value().isEmpty() || it.key() == athletes::BoxName ||
                   fields.contains(it.value()));
    const QString name = boxes.value(athletes::BoxName);
    FUZZ_CHECK(name.size() == fields.value(1).size());
    FUZZ_CHECK(name.compare(fields.value(1), Qt::CaseInsensitive) == 0);
    return 0;
}
