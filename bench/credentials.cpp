// The credentials' athletes on a meeting-sized file (100,000 athletes and 1,000,000 entries):
// the roster of a tournament of 2,000 entries and 1,000 relay places, in team order and by
// name, one page of six cards laid out by the report engine, and six large photos read for
// their cards the first time and again.
#include "athletes/AthletePhotos.h"
#include "credentials/CardAthletes.h"
#include "credentials/CardPage.h"
#include "spreadsheets/TournamentRoster.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "MeetingDatabase.h"

namespace {

// Its 2,000 entries are those of athletes 14000-15999.
const QString kTournament = bench::tournamentKey(7);

void addTournament()
{
    platform::execSql(QStringLiteral("INSERT INTO torneo (id_tor, nombre, tipo_equipo, "
                                     "Automatico) VALUES (?, 'Bench', 'Club', 'X')"),
                      {kTournament});
    // 125 relay teams of eight: half of the members run in the tournament's 100 too.
    platform::Transaction tx;
    for (int team = 0; team < 125; ++team) {
        QVariantList values{kTournament + QStringLiteral("-Mayores-M-Posta-%1").arg(team),
                            kTournament};
        for (int m = 0; m < 8; ++m)
            values << bench::athleteKey(m % 2 ? 14000 + team * 8 + m : 50000 + team * 8 + m);
        platform::execSql(QStringLiteral("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, "
                                         "id_atl_2, id_atl_3, id_atl_4, id_atl_5, id_atl_6, "
                                         "id_atl_7, id_atl_8) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                          values);
    }
    tx.commit();
}

void RosterInTeamOrder(benchmark::State& state)
{
    for (auto _ : state) {
        const auto roster =
            spreadsheets::tournamentRoster(kTournament, spreadsheets::RosterOrder::TeamLevel);
        if (!roster || roster->size() != 2500)
            state.SkipWithError("the roster is not the tournament's 2,500 athletes");
    }
}
BENCHMARK(RosterInTeamOrder)->Unit(benchmark::kMillisecond);

void TournamentCredentialsList(benchmark::State& state)
{
    for (auto _ : state) {
        const auto athletes = credentials::athletesOfTournament(kTournament);
        if (!athletes || athletes->size() != 2500)
            state.SkipWithError("the list is not the tournament's 2,500 athletes");
    }
}
BENCHMARK(TournamentCredentialsList)->Unit(benchmark::kMillisecond);

void PageOfSixCards(benchmark::State& state)
{
    const auto athletes = credentials::athletesOfTournament(kTournament);
    if (!athletes || athletes->size() < 6) {
        state.SkipWithError("no athletes");
        return;
    }
    const credentials::CardAthletes six(athletes->begin(), athletes->begin() + 6);
    QImage logo(594, 406, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    for (auto _ : state) {
        const auto page = credentials::cardPage(six, {QStringLiteral("Sistema"), logo, false});
        if (!page)
            state.SkipWithError("the card layout cannot be read");
    }
}
BENCHMARK(PageOfSixCards)->Unit(benchmark::kMicrosecond);

// The folder of the large photos, made by main().
QString photoFolder;

// Six camera photos of 24 megapixels (6000 x 4000, fine detail, JPEG at quality 95), made
// once.
const QStringList& largePhotos()
{
    static QStringList files;
    if (files.isEmpty()) {
        QImage photo(6000, 4000, QImage::Format_RGB32);
        quint32 seed = 12345;
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                line[x] = 0xFF000000u | (seed >> 8);
            }
        }
        for (int i = 0; i < 6; ++i) {
            files << QStringLiteral("%1/foto%2.jpg").arg(photoFolder).arg(i);
            photo.save(files.last(), "JPEG", 95);
        }
    }
    return files;
}

// A page of six cards shown for the first time: each photo read at card size.
void SixLargePhotosFirstShown(benchmark::State& state)
{
    const QStringList& files = largePhotos();
    for (auto _ : state) {
        credentials::CardPhotos photos;
        for (const QString& file : files)
            benchmark::DoNotOptimize(photos.photo(file));
    }
}
BENCHMARK(SixLargePhotosFirstShown)->Unit(benchmark::kMillisecond);

// The same page again (a page turn back, a colour change, printing): nothing is read.
void SixLargePhotosShownAgain(benchmark::State& state)
{
    const QStringList& files = largePhotos();
    credentials::CardPhotos photos;
    for (const QString& file : files)
        photos.photo(file);
    for (auto _ : state)
        for (const QString& file : files)
            benchmark::DoNotOptimize(photos.photo(file));
}
BENCHMARK(SixLargePhotosShownAgain)->Unit(benchmark::kMicrosecond);

// What every showing of a page cost when each photo was read whole and then made smaller.
void SixLargePhotosReadWhole(benchmark::State& state)
{
    const QStringList& files = largePhotos();
    for (auto _ : state)
        for (const QString& file : files)
            benchmark::DoNotOptimize(athletes::readPhoto(file).scaled(
                credentials::kPhotoPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
BENCHMARK(SixLargePhotosReadWhole)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir photos;
    photoFolder = photos.path();
    return bench::runOnMeetingDatabase<QApplication>(argc, argv, addTournament);
}
