// A three-day national championship on the meeting-sized file, as the secretariat lives it:
// every action taken through the program's own windows and commands, offscreen, each one
// timed. The pauses the program makes on purpose (before a preview, after a programme is
// built, the splash, the way out) go through the pause seam: they are not waited for, but
// added up and printed beside the action that asked for them, never in its time.
// The file's entries belong to its 500 stored tournaments (26 seasons) and their heats.
// The slow actions' floors (the least the database needs for what they did) are measured
// right after them, on the file as they left it, and printed beside them.
// Every seed and mark is typed with every field of its event's format, as a secretary
// types it. What the run leaves undone counts as a failure, and any failure makes it end
// with the status 1: a seed or typed mark refused or not stored as typed, a result file
// read without its marks, an event missing from a list, a window it did not expect.
//
// bench_championship [--small] [--quiet]
//   --small  a file of 10,000 athletes and 100,000 entries, 8 athletes an event
//   --quiet  only the summary: the actions over 100 ms, each kind's p50, p95 and max beside
//            its floor's, and the floors
#include "MeetingDatabase.h"
#include "RawStatements.h"

#include "app/Registrations.h"
#include "athletes/AthleteRecord.h"
#include "athletes/AthleteSearch.h"
#include "athletes/FormAtle.h"
#include "athletes/PickerCaller.h"
#include "credentials/FormCre.h"
#include "entries/EntryAthlete.h"
#include "entries/EntryTables.h"
#include "entries/FormCarNumeros.h"
#include "entries/FormIns.h"
#include "exchange/FormEn.h"
#include "heats/FormOpcSer.h"
#include "maintenance/ReceiveDatabase.h"
#include "marks/MarksBrowser.h"
#include "photofinish/FormArcFin.h"
#include "photofinish/LynxText.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetModel.h"
#include "platform/report/PreviewWindow.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/SeedBox.h"
#include "reports/FormRep.h"
#include "reports/ResultsReport.h"
#include "results/FormRes.h"
#include "results/FormSec2.h"
#include "results/ResultsState.h"
#include "shell/FormAten.h"
#include "shell/FormAyu.h"
#include "shell/FormIni.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "shell/SecondCopyLock.h"
#include "signin/FormCamCon.h"
#include "signin/FormIng.h"
#include "signin/Passwords.h"
#include "signin/ProgramEnd.h"
#include "signin/SignedIn.h"
#include "support/ScriptedSeams.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <vector>

namespace {

// How big the run is.
struct Scale {
    int athletes = bench::kAthletes;
    int entries = bench::kEntries;
    int perEvent = 50;    // athletes of an individual event
    int perField = 60;    // athletes of a jump or throw
    int perCombined = 70; // athletes of the decathlon or heptathlon
    int relayTeams = 12;  // teams of a relay
};

const QString kPassword = QStringLiteral("Campeonato2025");

// One timed action: what the secretary did, how long the program took, and the pauses the
// program asked for on the way (not waited for, not in `ms`).
struct Action {
    QString kind;
    QString name;
    double ms = 0;
    int pausedMs = 0;
    QStringList messages;
};

// A floor of an action of kind `kind`: the least the database needs for what it did.
struct Floor {
    QString kind;
    QString name;
    double ms = 0;
};

double percentile(std::vector<double> sorted, double p)
{
    if (sorted.empty())
        return 0;
    const std::size_t at =
        std::min(sorted.size() - 1, std::size_t(p * double(sorted.size() - 1) + 0.5));
    return sorted[at];
}

// The time `work` takes, in milliseconds.
template <typename F> double millisecondsOf(F&& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

// `text` padded to `width` characters (printf pads bytes, and names carry accents).
QByteArray cell(const QString& text, int width)
{
    return text.leftJustified(width).toUtf8();
}

class Championship {
public:
    Championship(const Scale& scale, bool quiet) : m_scale(scale), m_quiet(quiet)
    {
        m_seams.answerApart = [this](QDialog& dialog) -> std::optional<int> {
            if (auto* box = dynamic_cast<shell::FormAten*>(&dialog)) {
                m_messages << box->men();
                const bool accept = m_answers.empty() || m_answers.front();
                if (!m_answers.empty())
                    m_answers.pop_front();
                (accept ? box->CmdAceMen : box->cmdCerMen)->trigger();
                return box->result();
            }
            if (dynamic_cast<platform::report::PreviewWindow*>(&dialog))
                return int(QDialog::Rejected);
            if (dynamic_cast<shell::FormAyu*>(&dialog))
                return int(QDialog::Accepted);
            return std::nullopt;
        };
    }

    int run();

private:
    // ---- timing ----
    template <typename F> void time(const QString& kind, const QString& name, F&& work)
    {
        m_messages.clear();
        const int paused = m_seams.pausedMilliseconds;
        QElapsedTimer clock;
        clock.start();
        work();
        record(kind, name, clock, paused);
    }
    void summary() const;

    // ---- the program ----
    void runProgram(const QString& folder, bool firstStart,
                    const std::function<void(shell::FormMenWindow&)>& day);
    void restart();
    // Runs `open`, which shows a Window modally, and `work` on the window while it shows
    // (its result the window's). Timed besides the work's own actions: the opening up to
    // the window's first moment (`openKind`), and with an `afterKind`, what `open` does
    // once the window has closed (the grid read again...).
    template <class Window>
    void throughWindow(const QString& openKind, const QString& name,
                       const std::function<void()>& open, const std::function<int(Window&)>& work,
                       const QString& afterKind = {})
    {
        QElapsedTimer clock;
        int paused = m_seams.pausedMilliseconds;
        m_messages.clear();
        m_seams.onNext<Window>([&](Window& w) {
            record(openKind, name, clock, paused);
            const int result = work(w);
            m_messages.clear();
            paused = m_seams.pausedMilliseconds;
            clock.restart();
            return result;
        });
        clock.start();
        open();
        if (!afterKind.isEmpty())
            record(afterKind, name, clock, paused);
    }
    // The same for a window the secretary closes once `work` is done.
    template <class Window>
    void inWindow(const QString& name, const std::function<void()>& open,
                  const std::function<void(Window&)>& work)
    {
        throughWindow<Window>(QStringLiteral("abrir ventana"), name, open, [&](Window& w) {
            work(w);
            if (w.isVisible() || w.result() == 0)
                w.reject();
            return w.result();
        });
    }
    template <class Window>
    void inWindow(const QString& name, QAction* opener, const std::function<void(Window&)>& work)
    {
        inWindow<Window>(
            name, [opener] { opener->trigger(); }, work);
    }
    void record(const QString& kind, const QString& name, const QElapsedTimer& clock, int paused)
    {
        Action a{kind, name, double(clock.nsecsElapsed()) / 1e6,
                 m_seams.pausedMilliseconds - paused, m_messages};
        print(a);
        m_actions.push_back(std::move(a));
    }
    void print(const Action& a) const
    {
        if (m_quiet)
            return;
        std::printf(
            "%s %s %9.1f ms%s\n", cell(a.kind, 28).constData(), cell(a.name, 60).constData(), a.ms,
            a.pausedMs ? qPrintable(QStringLiteral("  (+%1 ms of pauses apart)").arg(a.pausedMs))
                       : "");
        for (const QString& m : a.messages)
            std::printf("    message: %s\n", qPrintable(m.simplified().left(150)));
        std::fflush(stdout);
    }
    void floor(const QString& kind, const QString& name, double ms)
    {
        m_floors.push_back({kind, name, ms});
        if (!m_quiet)
            std::printf("    floor: %s %9.1f ms\n", cell(name, 66).constData(), ms);
    }
    void fail(const QString& what)
    {
        std::fprintf(stderr, "FAILED: %s\n", qPrintable(what));
        ++m_failures;
    }
    bool choose(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        if (index < 0) {
            QStringList all;
            for (int i = 0; i < list->count(); ++i)
                all << list->itemText(i);
            fail(QStringLiteral("no \"%1\" in %2 (%3)")
                     .arg(text, list->objectName(), all.join(QStringLiteral(", "))));
            return false;
        }
        list->setCurrentIndex(index);
        return true;
    }

    // ---- the days ----
    void prepareFile();
    void choosePhotoFinishFolders(shell::FormMenWindow& men);
    void createTournament(tournaments::FormTor& tor);
    void enterEveryone(entries::FormIns& w);
    void giveBibs(entries::FormIns& w);
    void buildProgramme(tournaments::FormTor& tor);
    void runRaces(results::FormRes& w);
    void runFieldEvents(results::FormRes& w);
    void typeDownGrid(results::FormRes& w, const QString& label,
                      const std::function<QString(int)>& mark);
    void runCombined(results::FormRes& w);
    void runRelays(results::FormRes& w);
    void reportsAndWorkbooks(results::FormRes& w);
    void rankings(shell::FormMenWindow& men);
    void credentialsOf(tournaments::FormTor& tor);
    void sendExchange(shell::FormMenWindow& men);
    void backup(shell::FormMenWindow& men);
    void receiveExchange(shell::FormMenWindow& men);
    // The floors, each measured right after its action.
    void searchFloors(const QString& name);
    void bibFloors();
    void reportFloors();
    void copyFloors();
    void signInFloors();

    bool showRound(results::FormRes& w, const QString& category, const QString& sex,
                   const QString& event, const QString& round);
    // "Generar": option 0 the heats from the seed marks, 1 the semi-finals, 2 the final, the
    // first `byPlace` of each round and the `byTime` fastest of the rest going on.
    void generate(results::FormRes& w, const QString& event, const QString& round, int option,
                  int byPlace = 0, int byTime = 0);
    void exportPhotoFinish(results::FormRes& w, const QString& label);
    // Every round of the event whose name begins with `prefix` in the event file.
    void importAndPlace(results::FormRes& w, const QString& category, const QString& sex,
                        const QString& event, const QString& prefix);
    // The rounds of a race whose name begins with `prefix`, as stored.
    QStringList roundsOf(const QString& category, const QString& sex, const QString& event,
                         const QString& prefix);

    QString lynxIn() const { return m_folder + QStringLiteral("lynx/resultados/"); }
    QString lynxOut() const { return m_folder + QStringLiteral("lynx/eventos/"); }

    Scale m_scale;
    bool m_quiet;
    testing_support::ScriptedSeams m_seams;
    std::deque<bool> m_answers;
    QStringList m_messages;
    std::vector<Action> m_actions;
    std::vector<Floor> m_floors;
    std::map<QString, QString> m_floorOf; // a kind measured against another kind's floor
    QTemporaryDir m_root, m_second;
    QString m_folder;
    QString m_tournament;
    QString m_sentFile;
    int m_failures = 0;
    std::map<QString, int> m_nextAthlete; // by category and sex, the next athlete to try
};

// ---- the championship's events ----

const char* const kCategories[] = {"Mayores", "U20", "U18"};
const char* const kSexes[] = {"M", "F"};
// Flat races: the sprints go through heats, semi-finals and a final; the longer ones
// through heats and a final.
const char* const kSprints[] = {"100", "200", "400"};
const char* const kLonger[] = {"800", "1500"};
const char* const kJumps[] = {"Largo", "Alto"};
const char* const kThrows[] = {"Bala"};
const char* const kRelay = "Posta 4x100";

QString combinedOf(const QString& sex)
{
    return sex == u"M" ? QStringLiteral("Decathlon") : QStringLiteral("Heptathlon");
}

// The birth year the file gives athlete i, and his sex, as MeetingDatabase fills them.
int birthYear(int i)
{
    return 1970 + i % 40;
}
QString sexOf(int i)
{
    return i % 2 ? QStringLiteral("M") : QStringLiteral("F");
}
// The name the file gives athlete i.
QString nameOf(int i)
{
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(bench::kSurnames[i % 15]),
                                       QString::number(i));
}
// Whether athlete i may run in `category` of a tournament of 2025.
bool fits(int i, const QString& category)
{
    const int age = 2025 - birthYear(i);
    if (category == u"U18")
        return age == 16 || age == 17;
    if (category == u"U20")
        return age == 18 || age == 19;
    return age >= 20 && age <= 34;
}

// `value` (seconds, or metres) written with every field of `format` ("99.99", "9.99.99",
// "9.99.99.99", "0.00"), as a secretary types it: the last field its fraction (hundredths
// or tenths), the inner ones of two digits counted in sixties (seconds, then minutes), the
// first one whatever is left, "0" when nothing ("0.47.84" in a 400 under "9.99.99"). A
// time typed without the format's leading fields is read otherwise, or refused.
QString markInFormat(double value, const QString& format)
{
    const QStringList fields = format.split(u'.');
    if (fields.size() == 1)
        return QString::number(qRound64(value));
    const int fractionDigits = int(fields.last().size());
    qint64 scale = 1;
    for (int i = 0; i < fractionDigits; ++i)
        scale *= 10;
    qint64 whole = qRound64(value * double(scale));
    QStringList text{QStringLiteral("%1").arg(whole % scale, fractionDigits, 10, QLatin1Char('0'))};
    whole /= scale;
    for (qsizetype i = fields.size() - 2; i > 0; --i) {
        text.prepend(
            QStringLiteral("%1").arg(whole % 60, int(fields.at(i).size()), 10, QLatin1Char('0')));
        whole /= 60;
    }
    text.prepend(QString::number(whole));
    return text.join(u'.');
}

// The keys that give `mark`, a text of every field of its format, in a mark cell: its
// digits alone, the cell putting in each point.
QString digitsOf(QString mark)
{
    return mark.remove(u'.');
}

// The text the seed box of `event` holds before a seed is typed: its format ("9.99.99").
QString seedBox(const QString& event)
{
    const auto box = platform::seedBoxFormat(event, QStringLiteral("Electronico"));
    return box ? box->text : QString();
}

// The format of the marks of `event` in the results grid, the tournament's being timed
// electronically.
QString gridFormat(const QString& event)
{
    return platform::entryFormat(event, QStringLiteral("Electronico")).value_or(QString());
}

// The values of `field` in every row of `rows`.
QStringList columnOf(const platform::Recordset& rows, const QString& field)
{
    QStringList values;
    const int column = rows.fieldIndex(field);
    for (int row = 0; column >= 0 && row < rows.RecordCount(); ++row)
        values << rows.valueAt(row, column).toString();
    return values;
}

// ---- the program started, as a secretary starts it ----

void Championship::runProgram(const QString& folder, bool firstStart,
                              const std::function<void(shell::FormMenWindow&)>& day)
{
    m_folder = folder;
    qputenv("VELMAROK_ROOT", QFile::encodeName(folder));
    QElapsedTimer start;
    int pausedAtStart = m_seams.pausedMilliseconds;
    m_seams.onNext<signin::FormIng>([&](signin::FormIng& login) {
        login.TxtUsu->setEditText(QStringLiteral("ADMINISTRADOR"));
        login.txtContra->setText(firstStart ? QString() : kPassword);
        login.cmdIngresar->click();
        return login.result();
    });
    if (firstStart)
        m_seams.onNext<signin::FormCamCon>([&](signin::FormCamCon& change) {
            change.txtNueva->setText(kPassword);
            change.txtRepite->setText(kPassword);
            change.CmdOK->trigger();
            return change.result();
        });
    m_seams.onNext<shell::FormMenWindow>([&](shell::FormMenWindow& men) {
        men.Tiempo->stop();
        men.runLoadingSequence();
        m_actions.push_back({QStringLiteral("arranque (espera)"),
                             QStringLiteral("splash, ingreso y carga del menú"),
                             double(start.nsecsElapsed()) / 1e6,
                             m_seams.pausedMilliseconds - pausedAtStart,
                             {}});
        print(m_actions.back());
        signInFloors();
        day(men);
        m_answers = {false}; // no backup on the way out
        time(QStringLiteral("salida (espera)"), QStringLiteral("Salir del Sistema"),
             [&] { men.CmdSalir->click(); });
        return men.result();
    });
    shell::FormIni splash;
    if (!splash.load()) {
        fail(QStringLiteral("the splash did not load"));
        return;
    }
    QSignalSpy ended(&splash, &shell::FormIni::finishedRunning);
    // The splash's second is the program's own wait: counted apart like the other pauses,
    // and not waited for.
    const int splashWait = splash.Tiempo->interval();
    splash.Tiempo->setInterval(0);
    m_seams.pausedMilliseconds += splashWait;
    start.start();
    splash.show();
    splash.Tiempo->start();
    if (!ended.wait(3'600'000))
        fail(QStringLiteral("the program did not end"));
}

void Championship::restart()
{
    shell::unloadWindow(QStringLiteral("FormAtle"));
    shell::unloadWindow(QStringLiteral("FormTor"));
    platform::Database::close();
    shell::releaseSecondCopyLock();
    shell::mod() = shell::ModuleState();
    shell::resetFormMen();
    signin::resetSignedIn();
    tournaments::FormTorVars() = {};
    results::FormResVars() = {};
}

// ---- day 0: the file and the tournament ----

void Championship::prepareFile()
{
    QElapsedTimer clock;
    clock.start();
    bench::fill(m_scale.athletes, m_scale.entries);
    bench::storeTournamentsAndHeats(m_scale.entries);
    std::printf(
        "meeting-sized file: %d athletes, %d entries in %lld stored tournaments of "
        "the seasons %s to %s, filled in %.1f s (not counted)\n",
        m_scale.athletes, m_scale.entries,
        platform::scalar(QStringLiteral("SELECT count(*) FROM torneo")).value_or(0).toLongLong(),
        qPrintable(bench::tournamentDate(0).right(4)),
        qPrintable(bench::tournamentDate(qMin(25, m_scale.entries / 2000 - 1)).right(4)),
        clock.elapsed() / 1000.0);
}

void Championship::choosePhotoFinishFolders(shell::FormMenWindow& men)
{
    QDir().mkpath(lynxIn());
    QDir().mkpath(lynxOut());
    m_seams.fileAnswers = {lynxIn(), lynxOut()};
    m_seams.onNext<photofinish::FormArcFin>([](photofinish::FormArcFin& w) {
        w.CmdExa_EntradaItem->trigger();
        w.CmdExa_SalidaItem->trigger();
        return int(QDialog::Accepted);
    });
    time(QStringLiteral("carpetas foto-finish"), QStringLiteral("elegir carpetas"),
         [&] { men.unifinis->trigger(); });
}

void Championship::createTournament(tournaments::FormTor& tor)
{
    time(QStringLiteral("torneo"), QStringLiteral("Agregar"), [&] { tor.CmdAgr->trigger(); });
    tor.text[1]->setText(QStringLiteral("Campeonato Nacional"));
    tor.text[2]->setText(QStringLiteral("CBA"));
    tor.text[3]->setText(QStringLiteral("ARG"));
    tor.text[4]->setText(QStringLiteral("10/10/2025"));
    tor.text[5]->setText(QStringLiteral("12/10/2025"));
    tor.text[6]->setText(QString::fromUtf8("Asociación Cordobesa"));
    tor.text[7]->setText(QString::fromUtf8("Federación"));
    tor.List_Niv->setCurrentIndex(tor.List_Niv->findData("Nacional"));
    tor.List_Equ->setCurrentIndex(tor.List_Equ->findData("Club"));
    tor.List_Crono->setCurrentIndex(tor.List_Crono->findData("Electronico"));
    tor.may->setChecked(true);
    tor.Juv->setChecked(true);
    tor.Men->setChecked(true);
    time(QStringLiteral("torneo"), QStringLiteral("Guardar"), [&] { tor.CmdGua->trigger(); });
    m_tournament = tor.text[0]->text();
}

// ---- day 0: entries, bibs, programme ----

void Championship::enterEveryone(entries::FormIns& w)
{
    const auto nextAthlete = [this](const QString& category, const QString& sex) {
        int& n = m_nextAthlete[category + u'-' + sex];
        int i = n;
        while (i < m_scale.athletes && (sexOf(i) != sex || !fits(i, category)))
            ++i;
        n = i + 1;
        return i < m_scale.athletes ? i : -1;
    };
    // The seed typed into the box and "Inscribir": the entry is the grid's new row, holding
    // the seed as typed.
    const auto enterTyped = [&](const QString& label, const QString& mark) {
        const int rows = w.Datos->recordset().RecordCount();
        w.TxTMej->setText(mark);
        time(QStringLiteral("inscribir"), label, [&] { w.cmd_inscribir_boton->click(); });
        if (!m_messages.isEmpty())
            fail(QStringLiteral("%1: the seed %2 was answered \"%3\"")
                     .arg(label, mark, m_messages.join(u' ')));
        else if (w.Datos->recordset().RecordCount() != rows + 1 ||
                 !columnOf(w.Datos->recordset(), QStringLiteral("mejor_marca")).contains(mark))
            fail(QStringLiteral("%1: no entry holds the seed %2").arg(label, mark));
    };
    const auto enterOne = [&](const QString& event, int athlete, const QString& mark,
                              bool throughPicker) {
        const QString key = bench::athleteKey(athlete);
        if (throughPicker) {
            const QString name = nameOf(athlete);
            inWindow<athletes::FormAtle>(
                QStringLiteral("Atletas (elegir)"), [&] { w.cmd_atletas_boton->click(); },
                [&](athletes::FormAtle& a) {
                    time(QStringLiteral("atletas: buscar"), event + QStringLiteral(": ") + name,
                         [&] {
                             a.txtBus->setText(name);
                             a.CmdBus_Click();
                         });
                    searchFloors(name);
                    time(QStringLiteral("atletas: elegir"), event, [&] { a.CmdEle1->click(); });
                });
            if (w.TxtClave->text() != key)
                fail(QStringLiteral("the picker gave %1, not %2").arg(w.TxtClave->text(), key));
        } else {
            // The athlete the picker hands over on "Elegir", without the search that
            // finds him (timed on the first athlete of each event).
            const auto stored = entries::storedAthlete(key);
            if (!stored) {
                fail(QStringLiteral("no athlete ") + key);
                return;
            }
            w.entryPickerCaller().athleteChosen(*stored);
        }
        enterTyped(event, mark);
    };
    for (const char* c : kCategories)
        for (const char* s : kSexes) {
            const QString category = QString::fromLatin1(c), sex = QString::fromLatin1(s);
            const auto chooseEvent = [&](const QString& event, bool timed) {
                time(QStringLiteral("inscripciones: elegir prueba"),
                     category + u'-' + sex + u'-' + event, [&] {
                         choose(w.list_Cat, category);
                         choose(w.list_sex, sex);
                         choose(w.List_pru, event);
                         if (timed)
                             choose(w.List_Crono, QStringLiteral("Electronico"));
                     });
            };
            QList<int> sprinters;
            for (const char* const* races : {kSprints, kLonger}) {
                const int count = races == kSprints ? 3 : 2;
                for (int r = 0; r < count; ++r) {
                    const QString event = QString::fromLatin1(races[r]);
                    chooseEvent(event, true);
                    for (int k = 0; k < m_scale.perEvent; ++k) {
                        const int athlete = nextAthlete(category, sex);
                        if (athlete < 0)
                            break;
                        if (event == u"100")
                            sprinters << athlete;
                        const QString mark =
                            markInFormat(event.toInt() * (0.1 + 0.0004 * k), seedBox(event));
                        enterOne(category + u'-' + sex + u'-' + event, athlete, mark, k == 0);
                    }
                }
            }
            for (const char* const* field : {kJumps, kThrows}) {
                const int count = field == kJumps ? 2 : 1;
                for (int f = 0; f < count; ++f) {
                    const QString event = QString::fromLatin1(field[f]);
                    chooseEvent(event, false);
                    for (int k = 0; k < m_scale.perField; ++k) {
                        const int athlete = nextAthlete(category, sex);
                        if (athlete < 0)
                            break;
                        enterOne(category + u'-' + sex + u'-' + event, athlete,
                                 QStringLiteral("%1.%2").arg(5 + k % 3).arg(10 + k % 80), k == 0);
                    }
                }
            }
            const QString combined = combinedOf(sex);
            chooseEvent(combined, false);
            for (int k = 0; k < m_scale.perCombined; ++k) {
                const int athlete = nextAthlete(category, sex);
                if (athlete < 0)
                    break;
                enterOne(category + u'-' + sex + u'-' + combined, athlete,
                         QString::number(5000 + 10 * k), k == 0);
            }
            // The relay: teams of four of the 100's runners.
            chooseEvent(QString::fromLatin1(kRelay), true);
            for (int t = 0; t < m_scale.relayTeams && 4 * t + 3 < sprinters.size(); ++t) {
                const QString label = category + u'-' + sex + u'-' + kRelay;
                inWindow<athletes::FormAtle>(
                    QStringLiteral("Atletas (equipo)"), [&] { w.cmd_atletas_boton->click(); },
                    [&](athletes::FormAtle& a) {
                        for (int m = 0; m < 4; ++m) {
                            const int athlete = sprinters[4 * t + m];
                            time(QStringLiteral("atletas: buscar"), label, [&] {
                                a.txtBus->setText(nameOf(athlete));
                                a.CmdBus_Click();
                            });
                            time(QStringLiteral("atletas: elegir"), label,
                                 [&] { a.CmdEle1->click(); });
                        }
                    });
                enterTyped(label, markInFormat(40 + t % 10 + (10 + t) / 100.0,
                                               seedBox(QString::fromLatin1(kRelay))));
            }
        }
}

void Championship::giveBibs(entries::FormIns& w)
{
    m_seams.onNext<entries::FormCarNumeros>([&](entries::FormCarNumeros& loader) {
        loader.num->setText(QStringLiteral("1"));
        time(QStringLiteral("asignar números"), QStringLiteral("Cargar"),
             [&] { loader.cmdCargar->click(); });
        bibFloors();
        return int(QDialog::Rejected);
    });
    w.asig_num_atl->trigger();
}

void Championship::buildProgramme(tournaments::FormTor& tor)
{
    m_seams.onNext<entries::FormIns>([](entries::FormIns& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitFor([&w] { return !w.isVisible(); }, 600'000))
            std::fprintf(stderr, "the entries window stayed open after the programme was built\n");
        return w.result();
    });
    time(QStringLiteral("crear programa"), QStringLiteral("Crear"), [&] { tor.CmdCre->trigger(); });
}

// ---- days 1 to 3: the results window ----

bool Championship::showRound(results::FormRes& w, const QString& category, const QString& sex,
                             const QString& event, const QString& round)
{
    bool shown = true;
    time(QStringLiteral("resultados: elegir serie"),
         category + u'-' + sex + u'-' + event + u'-' + round, [&] {
             shown = choose(w.list_Cat, category) && choose(w.list_sex, sex) &&
                     choose(w.List_pru, event) &&
                     (w.List_Crono->count() == 0 || w.List_Crono->currentText() == u"Electronico" ||
                      choose(w.List_Crono, QStringLiteral("Electronico"))) &&
                     (round.isEmpty() || choose(w.List_Ser, round));
         });
    return shown;
}

QStringList Championship::roundsOf(const QString& category, const QString& sex,
                                   const QString& event, const QString& prefix)
{
    QStringList rounds;
    QSqlQuery q(platform::Database::connection());
    q.prepare(QStringLiteral("SELECT DISTINCT id_pru FROM velocidad_medio_fondo_fondo_tor_atl "
                             "WHERE id_tor = ? AND id_pru LIKE ? ORDER BY length(id_pru), id_pru"));
    q.addBindValue(m_tournament);
    q.addBindValue(m_tournament + u'-' + category + u'-' + sex + u'-' + event +
                   QStringLiteral("-Electronico-") + prefix + u'%');
    if (q.exec())
        while (q.next())
            rounds << q.value(0).toString().section(u'-', -1);
    return rounds;
}

void Championship::generate(results::FormRes& w, const QString& event, const QString& round,
                            int option, int byPlace, int byTime)
{
    const QString label = event + u'-' + round;
    throughWindow<heats::FormOpcSer>(
        QStringLiteral("generar: abrir opciones"), label, [&] { w.CmdRep->trigger(); },
        [&](heats::FormOpcSer& o) {
            if (option == 0) {
                o.SegMar->click();
                o.Anda->setText(QStringLiteral("8"));
                o.ColAnd->setChecked(true);
            } else {
                o.TextPue->setText(QString::number(byPlace));
                o.TextTiem->setText(QString::number(byTime));
                (option == 1 ? o.OptionSemi : o.OptionFinal)->click();
            }
            time(QStringLiteral("generar"), label, [&] { o.Cmdgen1->trigger(); });
            return int(QDialog::Rejected);
        },
        QStringLiteral("generar: volver a resultados"));
}

void Championship::exportPhotoFinish(results::FormRes& w, const QString& label)
{
    time(QStringLiteral("foto-finish: exportar"), label, [&] { w.CmdPPLEVTSCH->trigger(); });
}

// Each round's result file as the photo-finish program writes it, from the event file's
// lines of that round (bib and lane of each runner, the order of the file their places),
// then "Automatico" and "Orden y puesto" on it.
void Championship::importAndPlace(results::FormRes& w, const QString& category, const QString& sex,
                                  const QString& event, const QString& prefix)
{
    QFile evt(lynxOut() + QStringLiteral("Lynx.Evt"));
    if (!evt.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("no Lynx.Evt"));
        return;
    }
    const QStringList lines = QString::fromLatin1(evt.readAll()).split(QStringLiteral("\r\n"));
    // Each round's heading: "003,1,26,100 Ele Serie_1  May M".
    const QString tail = category.left(3) + u' ' + sex;
    int heat = 0;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString description = lines[at].section(u',', 3, 3).simplified();
        if (lines[at].isEmpty() || !lines[at][0].isDigit() ||
            !description.startsWith(event + u' ') || !description.endsWith(tail))
            continue;
        QString round;
        for (const QString& word : description.split(u' '))
            if (word.startsWith(prefix))
                round = word;
        if (round.isEmpty())
            continue;
        ++heat;
        const QString header =
            QStringLiteral("1,1,1,") + lines[at].section(u',', 3, 3) + QStringLiteral(",+0.5");
        QStringList file{header};
        // The times of one place differ from heat to heat: no tie where the fastest losers
        // are drawn.
        int place = 0;
        for (qsizetype i = at + 1; i < lines.size() && lines[i].startsWith(u','); ++i) {
            const QStringList f = lines[i].split(u',');
            const QStringList name = f.value(4).split(u' ');
            ++place;
            file << QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
                        .arg(place)
                        .arg(f.value(1), f.value(2), name.value(0), name.mid(1).join(u' '),
                             f.value(5).section(u' ', 0, 0))
                        .arg(QString::number(event.toInt() * 0.1 + 0.1 * place + 0.01 * heat, 'f',
                                             3));
        }
        for (const QString& old : QDir(lynxIn()).entryList({QStringLiteral("*.lif")}))
            QFile::remove(lynxIn() + old);
        QFile lif(lynxIn() + round + QStringLiteral(".lif"));
        if (!lif.open(QIODevice::WriteOnly))
            continue;
        lif.write(
            photofinish::lynxBytes(file.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        lif.close();
        if (!showRound(w, category, sex, event, round))
            continue;
        m_answers = {true};
        const QString label = category + u'-' + sex + u'-' + event + u'-' + round;
        time(QStringLiteral("foto-finish: importar serie"), label, [&] { w.CmdRecAut->trigger(); });
        time(QStringLiteral("orden y puesto"), label, [&] { w.CmdOrd->trigger(); });
        if (columnOf(w.Datos->recordset(), QStringLiteral("marca")).contains(QString()))
            fail(label + QStringLiteral(": a runner of the result file has no mark"));
    }
}

void Championship::runRaces(results::FormRes& w)
{
    // Day 1: every race's heats built and printed; the event files; each heat read back
    // and placed.
    for (const char* c : kCategories)
        for (const char* s : kSexes)
            for (const char* const* races : {kSprints, kLonger})
                for (int r = 0; r < (races == kSprints ? 3 : 2); ++r) {
                    const QString event = QString::fromLatin1(races[r]);
                    if (showRound(w, c, s, event, QStringLiteral("Final_A")))
                        generate(w, QString::fromLatin1(c) + u'-' + s + u'-' + event,
                                 QStringLiteral("series"), 0);
                }
    exportPhotoFinish(w, QStringLiteral("día 1: series"));
    for (const char* c : kCategories)
        for (const char* s : kSexes)
            for (const char* const* races : {kSprints, kLonger})
                for (int r = 0; r < (races == kSprints ? 3 : 2); ++r) {
                    const QString event = QString::fromLatin1(races[r]);
                    importAndPlace(w, c, s, event, QStringLiteral("Serie_"));
                }
    // Day 2: the sprints' semi-finals; day 3 every final.
    for (const int stage : {1, 2}) {
        for (const char* c : kCategories)
            for (const char* s : kSexes)
                for (const char* const* races : {kSprints, kLonger}) {
                    if (stage == 1 && races == kLonger)
                        continue;
                    for (int r = 0; r < (races == kSprints ? 3 : 2); ++r) {
                        const QString event = QString::fromLatin1(races[r]);
                        const QStringList from =
                            roundsOf(c, s, event,
                                     stage == 2 && races == kSprints ? QStringLiteral("Semi")
                                                                     : QStringLiteral("Serie_"));
                        if (from.isEmpty() || !showRound(w, c, s, event, from.first()))
                            continue;
                        // Two a heat and the two fastest to the semi-finals, three a
                        // semi-final and two more to the final; from heats straight to
                        // the final, the winners and the fastest to eight.
                        const bool fromSemis = stage == 2 && races == kSprints;
                        const int byPlace = stage == 1 ? 2 : fromSemis ? 3 : 1;
                        const int byTime =
                            stage == 1 || fromSemis ? 2 : std::max(0, 8 - int(from.size()));
                        generate(w, QString::fromLatin1(c) + u'-' + s + u'-' + event,
                                 stage == 1 ? QStringLiteral("semifinales")
                                            : QStringLiteral("final"),
                                 stage, byPlace, byTime);
                    }
                }
        exportPhotoFinish(w, stage == 1 ? QStringLiteral("día 2: semifinales")
                                        : QStringLiteral("día 3: finales"));
        for (const char* c : kCategories)
            for (const char* s : kSexes)
                for (const char* const* races : {kSprints, kLonger}) {
                    if (stage == 1 && races == kLonger)
                        continue;
                    for (int r = 0; r < (races == kSprints ? 3 : 2); ++r) {
                        const QString event = QString::fromLatin1(races[r]);
                        importAndPlace(w, c, s, event,
                                       stage == 1 ? QStringLiteral("Semi")
                                                  : QStringLiteral("Final_A"));
                    }
                }
    }
}

// Keys typed to the widget that has the focus.
void keys(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
}
void showActive(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowActive(&w))
        std::fprintf(stderr, "%s did not become active\n", w.metaObject()->className());
}

// Each row's mark, a text of every field of its format, typed into the grid's mark column
// (its digits: the cell puts in the points), Enter down to the next row; Ctrl+Tab leaves
// the grid, which writes the last row. Every mark is to be taken as typed.
void Championship::typeDownGrid(results::FormRes& w, const QString& label,
                                const std::function<QString(int)>& mark)
{
    showActive(w);
    const int rows = w.Datos->recordset().RecordCount();
    w.Tabla->setCurrentIndex(w.DatosModel->index(0, w.Datos->recordset().fieldIndex(u"marca")));
    w.Tabla->setFocus();
    QStringList typed;
    for (int row = 0; row < rows; ++row) {
        typed << mark(row);
        time(QStringLiteral("marca tecleada en la grilla"), label, [&] {
            keys(digitsOf(typed.last()));
            key(Qt::Key_Return);
        });
        if (!m_messages.isEmpty())
            fail(QStringLiteral("%1: the mark %2 was answered \"%3\"")
                     .arg(label, typed.last(), m_messages.join(u' ')));
    }
    key(Qt::Key_Tab, Qt::ControlModifier);
    QStringList stored = columnOf(w.Datos->recordset(), QStringLiteral("marca"));
    stored.sort();
    typed.sort();
    if (stored != typed)
        fail(QStringLiteral("%1: the grid holds %2, not the marks typed, %3")
                 .arg(label, stored.join(u' '), typed.join(u' ')));
}

void Championship::runFieldEvents(results::FormRes& w)
{
    // Each jumper's and thrower's six attempts typed in the attempts window, then the
    // event placed.
    for (const char* c : kCategories)
        for (const char* s : kSexes)
            for (const char* const* field : {kJumps, kThrows})
                for (int f = 0; f < (field == kJumps ? 2 : 1); ++f) {
                    const QString event = QString::fromLatin1(field[f]);
                    const QString label = QString::fromLatin1(c) + u'-' + s + u'-' + event;
                    if (!showRound(w, c, s, event, QStringLiteral("Final_A")))
                        continue;
                    if (event == u"Alto") {
                        // The high jump's heights go to a window of their own: its best
                        // height is typed down the grid instead.
                        if (w.Sec->isChecked())
                            w.Sec->click();
                        typeDownGrid(w, label, [&](int row) {
                            return markInFormat(1.5 + row % 40 / 100.0, gridFormat(event));
                        });
                        time(QStringLiteral("orden y puesto"), label, [&] { w.CmdOrd->trigger(); });
                        continue;
                    }
                    if (!w.Sec->isChecked())
                        w.Sec->click();
                    const bool wind = event == u"Largo";
                    const int athletes = w.Datos->recordset().RecordCount();
                    for (int row = 0; row < athletes; ++row) {
                        w.Tabla->setCurrentIndex(w.DatosModel->index(row, 0));
                        throughWindow<results::FormSec2>(
                            QStringLiteral("serie: abrir ventana"), label,
                            [&] { w.CmdSec->trigger(); },
                            [&](results::FormSec2& sec) {
                                showActive(sec);
                                for (int n = 0; n < 6; ++n) {
                                    time(QStringLiteral("intento tecleado"), label, [&] {
                                        if ((row + n) % 5 == 0)
                                            keys(QStringLiteral("x"));
                                        else
                                            keys(QStringLiteral("%1%2")
                                                     .arg(event == u"Alto" ? 1 : 5 + row % 3)
                                                     .arg(10 + (row * 7 + n * 3) % 89, 2, 10,
                                                          QLatin1Char('0')));
                                        key(Qt::Key_Return);
                                        if (wind) {
                                            keys(QStringLiteral("+%1").arg(n % 3));
                                            if (n < 5)
                                                key(Qt::Key_Return);
                                        }
                                    });
                                }
                                time(QStringLiteral("serie: guardar y cerrar"), label,
                                     [&] { key(Qt::Key_Escape); });
                                return sec.result();
                            },
                            QStringLiteral("serie: recargar la grilla"));
                    }
                    time(QStringLiteral("orden y puesto"), label, [&] { w.CmdOrd->trigger(); });
                }
}

void Championship::runCombined(results::FormRes& w)
{
    // The first sub-event's marks typed down the grid with Enter, placed, and the whole
    // event's points summed and placed.
    for (const char* c : kCategories)
        for (const char* s : kSexes) {
            const QString combined = combinedOf(s);
            const QString label = QString::fromLatin1(c) + u'-' + s + u'-' + combined;
            if (!showRound(w, c, s, combined, QString()))
                continue;
            QString first;
            for (int i = 0; i < w.List_pru->count() && first.isEmpty(); ++i)
                if (w.List_pru->itemText(i).startsWith(combined + u'-'))
                    first = w.List_pru->itemText(i);
            if (first.isEmpty() || !showRound(w, c, s, first, QStringLiteral("Final_A")))
                continue;
            typeDownGrid(w, label + u'-' + first, [&](int row) {
                return markInFormat(11 + row % 3 + row % 10 / 10.0, gridFormat(first));
            });
            time(QStringLiteral("orden y puesto"), label + u'-' + first,
                 [&] { w.CmdOrd->trigger(); });
            if (showRound(w, c, s, combined, QString()))
                time(QStringLiteral("orden y puesto (combinada)"), label,
                     [&] { w.CmdOrd->trigger(); });
        }
}

void Championship::runRelays(results::FormRes& w)
{
    for (const char* c : kCategories)
        for (const char* s : kSexes) {
            const QString label = QString::fromLatin1(c) + u'-' + s + u'-' + kRelay;
            if (!showRound(w, c, s, QString::fromLatin1(kRelay), QStringLiteral("Final_A")))
                continue;
            typeDownGrid(w, label, [](int row) {
                return markInFormat(40 + row % 10 + (10 + row) / 100.0,
                                    gridFormat(QString::fromLatin1(kRelay)));
            });
            time(QStringLiteral("orden y puesto"), label, [&] { w.CmdOrd->trigger(); });
        }
}

void Championship::reportsAndWorkbooks(results::FormRes& w)
{
    inWindow<reports::FormRep>(QStringLiteral("Informe de resultados"), w.CmdResRes,
                               [&](reports::FormRep& r) {
                                   time(QStringLiteral("informe de resultados"),
                                        QStringLiteral("Generar"), [&] { r.CmdGen->trigger(); });
                                   reportFloors();
                               });
    // The event sheet of a jump with its entrants.
    if (showRound(w, QStringLiteral("Mayores"), QStringLiteral("M"), QStringLiteral("Largo"),
                  QStringLiteral("Final_A")))
        time(QStringLiteral("planilla de la prueba"), QStringLiteral("Mayores-M-Largo"),
             [&] { w.planiblanco->trigger(); });
    for (const auto& [command, file] :
         {std::pair{w.CmdPun, "puntaje.xlsx"}, std::pair{w.CmdMed, "medallero.xlsx"}}) {
        m_seams.fileAnswers.push_back(m_folder + file);
        time(QStringLiteral("planilla de equipos"), QString::fromLatin1(file),
             [&] { command->trigger(); });
    }
    m_seams.openedUrls.clear();
}

void Championship::rankings(shell::FormMenWindow& men)
{
    for (QAction* opener : {men.Mar, men.Ran, men.reco}) {
        const QString label = opener->objectName() + QStringLiteral(": Mayores-M-100");
        inWindow<marks::FormDetMar>(opener->objectName(), opener, [&](marks::FormDetMar& b) {
            // The championship's season, which the file's tournaments of 2025 share; the
            // boxes start at the clock's year, which holds no mark yet.
            b.TxtAnio->setText(QStringLiteral("2025"));
            b.TxtAnio2->setText(QStringLiteral("2025"));
            time(QStringLiteral("navegador de marcas"), label, [&] {
                choose(b.list_Cat, QStringLiteral("Mayores"));
                choose(b.list_sex, QStringLiteral("M"));
                choose(b.List_pru, QStringLiteral("100"));
            });
            const int rows = b.Datos->recordset().RecordCount();
            if (!m_quiet)
                std::printf("    %d rows listed\n", rows);
            if (rows == 0)
                fail(label + QStringLiteral(": the browser listed no mark"));
        });
    }
}

void Championship::credentialsOf(tournaments::FormTor& tor)
{
    inWindow<credentials::FormCre>(
        QStringLiteral("Credenciales"), [&] { tor.CmdCred->click(); },
        [&](credentials::FormCre& c) {
            time(QStringLiteral("credenciales"), QStringLiteral("Siguiente"),
                 [&] { c.cmdsiguiente->trigger(); });
            m_seams.printerAnswers = {true};
            m_seams.printFile = m_folder + QStringLiteral("credenciales.pdf");
            time(QStringLiteral("credenciales"), QStringLiteral("Imprimir"),
                 [&] { c.cmdimp->trigger(); });
        });
}

void Championship::sendExchange(shell::FormMenWindow& men)
{
    m_sentFile = m_folder + QStringLiteral("envio.db");
    m_seams.onNext<exchange::FormEn>([&](exchange::FormEn& e) {
        e.Des->setText(QStringLiteral("10/10/2025"));
        e.Has->setText(QStringLiteral("12/10/2025"));
        m_seams.fileAnswers = {m_sentFile};
        time(QStringLiteral("enviar"), QStringLiteral("Aceptar"), [&] { e.CmdAce->trigger(); });
        return int(QDialog::Rejected);
    });
    men.envi->trigger();
    const qint64 size = QFileInfo(m_sentFile).size();
    std::printf("sent file: %.1f MB, %s the received files' limit of %lld MiB\n", size / 1e6,
                size <= maintenance::kReceivedFileLimit ? "within" : "OVER",
                maintenance::kReceivedFileLimit >> 20);
    if (size > maintenance::kReceivedFileLimit)
        fail(QStringLiteral("the sent file is over the received files' limit"));
}

void Championship::backup(shell::FormMenWindow& men)
{
    m_answers = {true, true};
    time(QStringLiteral("copia de seguridad"), QStringLiteral("Generar copia"),
         [&] { men.GenCopSeg->trigger(); });
    copyFloors();
}

void Championship::receiveExchange(shell::FormMenWindow& men)
{
    m_seams.fileAnswers.push_back(m_sentFile);
    m_answers = {true, true};
    time(QStringLiteral("recibir"), QStringLiteral("Recibir en otra carpeta base"),
         [&] { men.rec->trigger(); });
}

int Championship::run()
{
    app::registerEverything();
    signin::setProgramEnd([this] { fail(QStringLiteral("the program was ended for security")); });
    runProgram(m_root.path() + u'/', true, [&](shell::FormMenWindow& men) {
        prepareFile();
        choosePhotoFinishFolders(men);
        inWindow<tournaments::FormTor>(
            QStringLiteral("Torneos"), men.tor, [&](tournaments::FormTor& tor) {
                createTournament(tor);
                inWindow<entries::FormIns>(QStringLiteral("Inscripciones"), tor.CmdIns,
                                           [&](entries::FormIns& w) {
                                               enterEveryone(w);
                                               giveBibs(w);
                                           });
                buildProgramme(tor);
                inWindow<results::FormRes>(QStringLiteral("Resultados"), tor.CmdRes,
                                           [&](results::FormRes& w) {
                                               runRaces(w);
                                               runFieldEvents(w);
                                               runCombined(w);
                                               runRelays(w);
                                               reportsAndWorkbooks(w);
                                           });
                credentialsOf(tor);
            });
        rankings(men);
        sendExchange(men);
        backup(men);
    });
    restart();
    runProgram(m_second.path() + u'/', true,
               [&](shell::FormMenWindow& men) { receiveExchange(men); });
    restart();
    // A window the run did not expect was closed unanswered: what it asked went undone.
    if (m_seams.unexpectedModals)
        fail(QStringLiteral("unexpected windows: %1 (%2)")
                 .arg(m_seams.unexpectedModals)
                 .arg(m_seams.shownWindows.join(u' ')));
    summary();
    return m_failures ? 1 : 0;
}

// The athletes search's floor, right after it: its statement run alone, and each half of
// its condition.
void Championship::searchFloors(const QString& name)
{
    const auto timeRows = [](const QString& sql, const QVariantList& params) {
        return millisecondsOf([&] {
            QSqlQuery q(platform::Database::connection());
            q.setForwardOnly(true);
            q.prepare(sql);
            for (const QVariant& p : params)
                q.addBindValue(p);
            if (q.exec())
                while (q.next())
                    for (int c = 0; c < q.record().count(); ++c)
                        (void)q.value(c);
        });
    };
    const QString kind = QStringLiteral("atletas: buscar");
    const athletes::ListQuery query = athletes::columnSearchQuery(athletes::kColumnNombre, name);
    floor(kind, QStringLiteral("its statement alone"), timeRows(query.sql, query.params));
    floor(kind, QStringLiteral("of which search_contains(nombre) alone"),
          timeRows(QStringLiteral("SELECT count(*) FROM atleta WHERE search_contains(nombre, ?)"),
                   {name}));
    floor(kind, QStringLiteral("of which id_atl LIKE alone"),
          timeRows(QStringLiteral("SELECT count(*) FROM atleta WHERE id_atl LIKE ? ESCAPE '\\'"),
                   {QStringLiteral("%-") + name}));
}

// The bibs' floors, right after the load: the least SQL first, then the former statements.
void Championship::bibFloors()
{
    const QString kind = QStringLiteral("asignar números");
    const QStringList& tables = entries::athleteEntryTables();
    QSqlDatabase db = platform::Database::connection();
    // The least SQL the bibs need: every entry of the tournament read once with what the
    // walk looks at (bib, codes, declared mark, its athlete in the register), then each
    // athlete's bib written once into each table that holds his entries, by a statement
    // per table prepared once, in one transaction. The loader reads each event besides
    // through its grid's statement: its numbers follow the grid's order, ties included.
    int read = 0, written = 0;
    const double least = millisecondsOf([&] {
        platform::Transaction tx;
        for (const QString& table : tables) {
            QSqlQuery rows(db), write(db);
            rows.setForwardOnly(true);
            rows.prepare(QStringLiteral("SELECT PTA.id_atl, PTA.numero, PTA.Club, PTA.asociacion, "
                                        "PTA.federacionpro, PTA.federacionnac, PTA.mejor_marca "
                                        "FROM %1 PTA JOIN atleta A ON A.id_atl = PTA.id_atl "
                                        "WHERE PTA.id_tor = ?")
                             .arg(platform::quoteIdentifier(table)));
            rows.addBindValue(m_tournament);
            write.prepare(QStringLiteral("UPDATE %1 SET numero = ? WHERE id_atl = ? AND id_tor = ?")
                              .arg(platform::quoteIdentifier(table)));
            QHash<QString, QString> bibs;
            if (rows.exec())
                while (rows.next()) {
                    ++read;
                    for (int c = 2; c < 7; ++c)
                        (void)rows.value(c);
                    bibs.insert(rows.value(0).toString(), rows.value(1).toString());
                }
            for (auto it = bibs.cbegin(); it != bibs.cend(); ++it) {
                write.bindValue(0, it.value());
                write.bindValue(1, it.key());
                write.bindValue(2, m_tournament);
                write.exec();
                ++written;
            }
        }
        tx.commit();
    });
    floor(kind,
          QStringLiteral("least SQL: %1 entries read once, %2 bibs written").arg(read).arg(written),
          least);

    // The statements the load ran before, for each athlete of the tournament (his bib
    // looked for in every table, the bib's other holders, the bib written to each table),
    // each prepared once and bound again, in one transaction.
    QStringList held, holders;
    for (const QString& table : tables) {
        held << QStringLiteral("SELECT numero FROM %1 WHERE id_atl = ? AND id_tor = ? AND "
                               "numero <> ''")
                    .arg(platform::quoteIdentifier(table));
        holders << QStringLiteral("SELECT 1 FROM %1 WHERE numero = ? AND id_tor = ? AND "
                                  "id_atl <> ?")
                       .arg(platform::quoteIdentifier(table));
    }
    int count = 0;
    const double former = millisecondsOf([&] {
        platform::Transaction tx;
        QSqlQuery own(db), others(db);
        own.prepare(held.join(QLatin1String(" UNION ALL ")) + QStringLiteral(" LIMIT 1"));
        others.prepare(QStringLiteral("SELECT EXISTS (") +
                       holders.join(QLatin1String(" UNION ALL ")) + u')');
        std::vector<QSqlQuery> writes;
        for (const QString& table : tables) {
            writes.emplace_back(db);
            writes.back().prepare(
                QStringLiteral("UPDATE %1 SET numero = ? WHERE id_atl = ? AND id_tor = ?")
                    .arg(platform::quoteIdentifier(table)));
        }
        for (const QString& table : tables) {
            QSqlQuery each(db);
            each.prepare(QStringLiteral("SELECT DISTINCT id_atl, numero FROM %1 WHERE id_tor = ? "
                                        "AND numero <> ''")
                             .arg(platform::quoteIdentifier(table)));
            each.addBindValue(m_tournament);
            if (!each.exec())
                continue;
            while (each.next()) {
                const QString athlete = each.value(0).toString(), bib = each.value(1).toString();
                ++count;
                for (int t = 0; t < tables.size(); ++t) {
                    own.bindValue(2 * t, athlete);
                    own.bindValue(2 * t + 1, m_tournament);
                    others.bindValue(3 * t, bib);
                    others.bindValue(3 * t + 1, m_tournament);
                    others.bindValue(3 * t + 2, athlete);
                }
                own.exec();
                own.next();
                others.exec();
                others.next();
                for (QSqlQuery& w : writes) {
                    w.bindValue(0, bib);
                    w.bindValue(1, athlete);
                    w.bindValue(2, m_tournament);
                    w.exec();
                }
            }
        }
        tx.commit();
    });
    floor(kind, QStringLiteral("its former statements for %1 entries, prepared once").arg(count),
          former);
}

// The results report's floors, right after it: the statements the report runs (traced on
// a run of its own, not timed), each text prepared once and bound again, with the report's
// lines built and without; five runs each, the first preparing. Beside them the walk alone,
// as the report window runs it, five times: the rest of the window's time is its own.
void Championship::reportFloors()
{
    const QString kind = QStringLiteral("informe de resultados");
    reports::ResultsReportRequest request;
    request.tournament = tournaments::currentTournament();
    const QString walk = QStringLiteral("informe: el recorrido solo");
    m_floorOf[walk] = kind;
    for (int run = 0; run < 5; ++run)
        time(walk, QStringLiteral("resultsReport"), [&] {
            if (!reports::resultsReport(request).error.isEmpty())
                fail(QStringLiteral("the results report stopped"));
        });
    bench::BoundStatements traced;
    traced.statements = bench::boundStatementsOf(
        [&] { traced.lines = bench::linesOf(reports::resultsReport(request).text); });
    for (const bool lines : {true, false}) {
        bench::PreparedReplay replay;
        const QString name = QStringLiteral("its %1 statements prepared once%2")
                                 .arg(traced.statements.size())
                                 .arg(lines ? QStringLiteral(", with its lines") : QString());
        for (int run = 0; run < 5; ++run)
            floor(kind, name, millisecondsOf([&] {
                      if (!replay.run(traced, lines))
                          fail(QStringLiteral("the report's statements do not replay: ") +
                               QString::fromUtf8(sqlite3_errmsg(platform::Database::handle())));
                  }));
    }
}

// The backup's floor, right after it: the plain copy of the database file, flushed to the
// disk as the backup is, and not.
void Championship::copyFloors()
{
    platform::execSql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString copy = m_folder + QStringLiteral("floor-copy.db");
    for (const bool flushed : {true, false}) {
        bool copied = false;
        const double ms = millisecondsOf(
            [&] { copied = bench::plainCopy(platform::Database::filePath(), copy, flushed); });
        floor(QStringLiteral("copia de seguridad"),
              QStringLiteral("plain copy of the %1 MB file%2%3")
                  .arg(QFileInfo(platform::Database::filePath()).size() / 1e6, 0, 'f', 0)
                  .arg(flushed ? QStringLiteral(", flushed to the disk") : QString())
                  .arg(copied ? QString() : QStringLiteral(" (NOT made)")),
              ms);
        QFile::remove(copy);
    }
}

// The sign-in's floor, right after the start: the password's hash, made on purpose to cost
// time (the first start stores one, every later start checks one), and its check.
void Championship::signInFloors()
{
    const QString kind = QStringLiteral("arranque (espera)");
    QString hash;
    floor(kind, QStringLiteral("the password's hash alone"),
          millisecondsOf([&] { hash = signin::hashPassword(kPassword); }));
    bool verified = false;
    floor(kind, QStringLiteral("its check"),
          millisecondsOf([&] { verified = signin::verifyPassword(kPassword, hash); }));
    if (!verified)
        fail(QStringLiteral("the password's hash does not check"));
}

void Championship::summary() const
{
    std::printf("\n== actions over 100 ms ==\n");
    for (const Action& a : m_actions)
        if (a.ms > 100)
            std::printf(
                "%s %s %9.1f ms%s\n", cell(a.kind, 28).constData(), cell(a.name, 60).constData(),
                a.ms,
                a.pausedMs
                    ? qPrintable(QStringLiteral("  (+%1 ms of pauses apart)").arg(a.pausedMs))
                    : "");
    std::map<QString, std::vector<double>> byKind;
    std::map<QString, int> pauses;
    for (const Action& a : m_actions) {
        byKind[a.kind].push_back(a.ms);
        pauses[a.kind] += a.pausedMs;
    }
    // Each kind's floors by name, in the order measured; the first stands beside the kind.
    std::map<QString, QStringList> floorNames;
    std::map<std::pair<QString, QString>, std::vector<double>> floors;
    for (const Floor& f : m_floors) {
        std::vector<double>& times = floors[{f.kind, f.name}];
        if (times.empty())
            floorNames[f.kind] << f.name;
        times.push_back(f.ms);
    }
    for (auto& [key, times] : floors)
        std::sort(times.begin(), times.end());
    std::printf("\n== per kind of action, its floor beside it ==\n"
                "%-28s %6s %8s %8s %8s %9s %9s | %8s %8s %8s %7s\n",
                "kind", "count", "p50 ms", "p95 ms", "max ms", "total s", "pauses s", "floor50",
                "floor95", "floormax", "p50/fl");
    for (auto& [kind, times] : byKind) {
        std::sort(times.begin(), times.end());
        double total = 0;
        for (double t : times)
            total += t;
        std::printf("%s %6zu %8.1f %8.1f %8.1f %9.2f %9.1f", cell(kind, 28).constData(),
                    times.size(), percentile(times, 0.5), percentile(times, 0.95), times.back(),
                    total / 1000, pauses[kind] / 1000.0);
        const QString floorKind = m_floorOf.count(kind) ? m_floorOf.at(kind) : kind;
        if (const auto named = floorNames.find(floorKind); named != floorNames.end()) {
            const std::vector<double>& f = floors.at({floorKind, named->second.first()});
            std::printf(" | %8.1f %8.1f %8.1f %6.1fx", percentile(f, 0.5), percentile(f, 0.95),
                        f.back(), percentile(times, 0.5) / std::max(percentile(f, 0.5), 1e-3));
        }
        std::printf("\n");
    }
    std::printf("\n== floors, each measured right after its action ==\n%-28s %-62s %6s %8s "
                "%8s %8s\n",
                "kind", "floor", "count", "p50 ms", "p95 ms", "max ms");
    for (const auto& [kind, names] : floorNames)
        for (const QString& name : names) {
            const std::vector<double>& f = floors.at({kind, name});
            std::printf("%s %s %6zu %8.1f %8.1f %8.1f\n", cell(kind, 28).constData(),
                        cell(name, 62).constData(), f.size(), percentile(f, 0.5),
                        percentile(f, 0.95), f.back());
        }
    std::printf("\nfailures: %d\n", m_failures);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    Scale scale;
    if (arguments.contains(QStringLiteral("--small"))) {
        scale.athletes = 10'000;
        scale.entries = 100'000;
        scale.perEvent = 20;
        scale.perField = 8;
        scale.perCombined = 4;
        scale.relayTeams = 2;
    }
    Championship championship(scale, arguments.contains(QStringLiteral("--quiet")));
    return championship.run();
}
