// Every window the program's menus open, walked in Spanish, in English and in Portuguese
// against the translation file the program ships: in English and in Portuguese no caption,
// header or menu text may read as it does in Spanish, but names, codes, words spelled alike
// in both languages and the texts that stay Spanish in every language (listed below).
#include "MeetingFixture.h"
#include "MeetingSteps.h"

#include "athletes/FormAtle.h"
#include "entries/FormIns.h"
#include "results/FormRes.h"
#include "shell/FormMenWindow.h"
#include "shell/FormPer.h"
#include "shell/Personalisation.h"
#include "support/ShippedTranslations.h"
#include "support/WindowLists.h"
#include "tournaments/FormTor.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <map>

// Named apart from the other scenarios' helpers, which share this program's unity build.
namespace languages {
namespace {

const QString kPassword = QStringLiteral("Idiomas2026");

// Texts that read the same in every language, and why: in the window named (any window
// when none is), or every text of the window when no text is named.
struct KeptText {
    const char* window;
    const char* text;
    const char* why;
};
const KeptText kKeptSpanish[] = {
    // Names and codes of the meeting the walk opens on.
    {"", "Copa de Otoño", "the tournament's name"},
    {"", "Álvarez Tomás", "an athlete's name"},
    {"", "Benítez Joaquín", "an athlete's name"},
    {"", "Ríos Lucía", "an athlete's name"},
    {"", "ROS", "a place code"},
    {"", "ARG", "a country code"},
    {"", "RIO", "a club code"},
    {"", "SUR", "a club code"},
    {"", "Velmarok", "the program's name"},
    {"entries::FormIns", "Mayores-M-100-Electronico", "the title the lists' keys make"},
    {"results::FormRes", "Resultados Copa de Otoño  1/ 2",
     "the tournament's name after a word Portuguese spells as Spanish does"},
    // The main window's texts its caption pass leaves alone.
    {"main", "Sincronizar Club", "a menu the main window keeps in Spanish"},
    {"main", "Sincronizar Asociaciones", "a menu the main window keeps in Spanish"},
    {"main", "Sincronizar atletas", "a menu the main window keeps in Spanish"},
    {"main", "Importar info. Atletas", "a button the main window keeps in Spanish"},
    {"main", "Exportar marcas (2025/2026)", "a button the main window keeps in Spanish"},
    // The tournament window's.
    {"tournaments::FormTor", "Binacionales", "a level button kept in Spanish"},
    {"tournaments::FormTor", "Filtrar Resultados", "a box kept in Spanish"},
    {"tournaments::FormTor", "[WMA]", "a box kept in Spanish"},
    {"tournaments::FormTor", "Vivo", "a box kept in Spanish"},
    {"tournaments::FormTor", "Website", "a label kept in Spanish"},
    {"tournaments::FormTor", "Email", "a label kept in Spanish"},
    {"tournaments::FormTor", "Programa Horario", "a label kept in Spanish"},
    {"tournaments::FormTor", "Total de Atletas por prueba", "a label kept in Spanish"},
    {"tournaments::FormTor", "(sin incluir las postas)", "a label kept in Spanish"},
    // The athletes window's.
    {"athletes::FormAtle", "Obtener info. Licencias", "a menu kept in Spanish"},
    {"athletes::FormAtle", "Seleccionar Atleta", "a button kept in Spanish"},
    {"athletes::FormAtle", "Estado Licencia", "a button kept in Spanish"},
    {"athletes::FormAtle", "haga Clic en la Columna por la Cual Desea Realizar la Busqueda",
     "the grid's title, kept in Spanish"},
    // The entries window's, and the bib loader, which shows its captions as designed.
    {"entries::FormIns", "Obs.", "a label kept in Spanish"},
    {"entries::FormIns", "Sexo", "a label kept in Spanish"},
    {"entries::FormIns", "Atletas", "a button kept in Spanish"},
    {"entries::FormIns", "Inscribir", "a button kept in Spanish"},
    {"entries::FormIns", "Ultimo Nº Asignado:_____", "a label kept in Spanish"},
    {"entries::FormIns", "Recibir Inscripciones .XLS Festival U14", "a menu kept in Spanish"},
    {"entries::FormIns", "Recibir Resultados .XLS", "a menu kept in Spanish"},
    {"entries::FormIns", "Asignar Numeros", "a menu kept in Spanish"},
    {"entries::FormCarNumeros", nullptr, "the bib loader shows its captions as designed"},
    // The results window's and its attempt and heights windows'.
    {"results::FormRes", "Crear Medallero", "a menu kept in Spanish"},
    {"results::FormRes", "Parciales", "a label kept in Spanish"},
    // The marks browser's, the manual register's and the athlete's marks history's.
    {"marks::FormDetMar", "Tipo", "a label the marks browser keeps in Spanish"},
    {"marks::FormDetMar", "Año 2", "a label the marks browser keeps in Spanish"},
    {"marks::FormMar", "[Ayuda]", "a menu the manual register keeps in Spanish"},
    {"marks::FormMar", "haga Clic en la Columna por la Cual Desea Realizar la Busqueda",
     "the grid's title, kept in Spanish"},
    {"history::FormDetAtl", "[Ayuda]", "a menu the marks history keeps in Spanish"},
    // The charts window's, the credentials window's and the photo-finish folders window's.
    {"history::FormGra", "2 D..", "a submenu kept in Spanish"},
    {"history::FormGra", "3 D..", "a submenu kept in Spanish"},
    {"history::FormGra", "Nº", "a label kept in Spanish"},
    {"credentials::FormCre", "[Ayuda]", "a menu the credentials window keeps in Spanish"},
    {"credentials::FormCre", "Credenciales Atléticas del Torneo Copa de Otoño",
     "the caption the tournament window gives it, kept in Spanish"},
    {"photofinish::FormArcFin", "[Ayuda]", "a menu the folders window keeps in Spanish"},
};

// Status buttons, bib and lane columns, alphabet and team buttons: codes, letters and
// numbers rather than words.
bool isCode(const QString& text)
{
    static const QRegularExpression code(QStringLiteral(
        "^([^A-Za-zÁÉÍÓÚÑáéíóúñ]*|[A-ZÑ]|Atl\\.[1-8]\\*?|DNS|DNF|DQ|NM|R|[A-Z]{1,4}[0-9]*)$"));
    return code.match(text.trimmed()).hasMatch();
}

QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.trimmed();
}

// One text a window shows: the window's place in the walk, the control and the text.
struct Shown {
    QString where;
    QString text;
};

QString pathOf(const QObject* object, const QObject* window)
{
    QStringList parts;
    for (const QObject* o = object; o && o != window; o = o->parent()) {
        QString part = o->objectName();
        if (part.isEmpty() || part.startsWith(QLatin1String("qt_"))) {
            int index = 0;
            if (o->parent())
                for (const QObject* sibling : o->parent()->children()) {
                    if (sibling == o)
                        break;
                    if (sibling->metaObject() == o->metaObject())
                        ++index;
                }
            part =
                QString::fromLatin1(o->metaObject()->className()) + u'#' + QString::number(index);
        }
        parts.prepend(part);
    }
    return parts.join(u'/');
}

void menuTexts(const QList<QAction*>& actions, const QString& where, QList<Shown>& out)
{
    int n = 0;
    for (QAction* a : actions) {
        ++n;
        if (!a->isVisible() || a->isSeparator())
            continue;
        const QString place = where + QStringLiteral("/item") + QString::number(n);
        out.push_back({place, a->text()});
        if (a->menu())
            menuTexts(a->menu()->actions(), place, out);
    }
}

// The captions, headers and menu texts `window` shows as it stands.
QList<Shown> shownTexts(QDialog& window, const QString& key)
{
    QList<Shown> out{{key + QStringLiteral("|title"), window.windowTitle()}};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisibleTo(&window))
            continue;
        const QString where = key + u'|' + pathOf(w, &window);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            out.push_back({where, label->text()});
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!w->objectName().startsWith(QLatin1String("qt_")))
                out.push_back({where, button->text()});
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            out.push_back({where, group->title()});
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                out.push_back(
                    {where + QStringLiteral("/tab") + QString::number(i), tabs->tabText(i)});
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            menuTexts(bar->actions(), where, out);
        } else if (auto* grid = qobject_cast<QTableView*>(w)) {
            if (grid->horizontalHeader()->isHidden() || !grid->model())
                continue;
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (!grid->isColumnHidden(c))
                    out.push_back({where + QStringLiteral("/column") + QString::number(c),
                                   grid->model()->headerData(c, Qt::Horizontal).toString()});
        }
    }
    return out;
}

// Runs the control named `name` of `window` when it is there and enabled; false when it
// could not.
bool runControl(QWidget& window, const char* name)
{
    const QString objectName = QString::fromLatin1(name);
    if (auto* action = window.findChild<QAction*>(objectName)) {
        if (!action->isEnabled())
            return false;
        action->trigger();
        return true;
    }
    auto* button = window.findChild<QAbstractButton*>(objectName);
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

// The windows each window opens during the walk, by the controls that open them, in order;
// "=" steps prepare the window first (prepare()). Each control runs once in the walk, from
// the first window of its class where it is enabled.
const std::map<QString, std::vector<const char*>>& openers()
{
    static const std::map<QString, std::vector<const char*>> all{
        // The national tournaments first: the meeting's own is then the one shown.
        {"tournaments::FormTor",
         {"cmdnacional", "CmdIns", "CmdRes", "CmdRep", "CmdCred", "Cmdftp"}},
        {"entries::FormIns", {"asig_num_atl", "cmd_atletas_boton", "CmdBusPru"}},
        {"results::FormRes",
         {"CmdRep", "planiblanco", "CmdMar", "CmdResRes", "=high jump", "CmdSec", "CmdAlt"}},
        {"athletes::FormAtle", {"=athlete", "CmdDet", "CmdGraest", "CmdCre", "CmdRep"}},
        {"marks::FormDetMar", {"CmdAct"}},
    };
    return all;
}

// "=high jump": the results window on the women's high jump, its sequences shown, on its
// athlete; "=athlete": the athletes window on an athlete found by name.
void prepare(QDialog& window, const QString& step)
{
    if (auto* w = qobject_cast<results::FormRes*>(&window); w && step == u"high jump") {
        testing_support::choose(w->list_sex, "F");
        testing_support::choose(w->List_pru, "Alto");
        if (!w->Sec->isChecked())
            w->Sec->click();
        if (w->Tabla->model()->rowCount() > 0)
            w->Tabla->setCurrentIndex(w->Tabla->model()->index(0, 1));
    } else if (auto* a = qobject_cast<athletes::FormAtle*>(&window); a && step == u"athlete") {
        a->txtBus->setText(QString::fromUtf8("Ríos Lucía"));
        a->CmdBus_Click();
    }
}

// The main window's items that open a window.
const char* const kMainItems[] = {"tor",   "Atl",       "Creden",   "Mar",    "Ran",   "reco",
                                  "Perso", "CamContra", "Usuar",    "VisSuc", "loca",  "Club",
                                  "Aso",   "Fedprov",   "Fednacio", "emai",   "Entre", "orgafisca",
                                  "silug", "codpost",   "ocu",      "TipDoc", "envi",  "unifinis",
                                  "Acer",  "CmdAyu"};

class WindowsInEveryLanguage : public meeting::MeetingFixture {
protected:
    // The meeting the windows open on: a tournament, three athletes, the 100 of the men with
    // two of them and the high jump of the women with the third.
    void prepareMeeting(shell::FormMenWindow& men)
    {
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            meeting::saveTournament(tor, QString::fromUtf8("Copa de Otoño"), "ROS", "14/03/2026",
                                    "14/03/2026");
        });
        inWindow<athletes::FormAtle>(men.Atl, [&](athletes::FormAtle& w) {
            meeting::addAthlete(
                w, {QString::fromUtf8("Álvarez Tomás"), "M", "1998", "RIO", "30000001"});
            meeting::addAthlete(
                w, {QString::fromUtf8("Benítez Joaquín"), "M", "1999", "SUR", "30000002"});
            meeting::addAthlete(w,
                                {QString::fromUtf8("Ríos Lucía"), "F", "2000", "RIO", "30000003"});
        });
        inWindow<tournaments::FormTor>(men.tor, [&](tournaments::FormTor& tor) {
            tor.cmdnacional->click();
            inWindow<entries::FormIns>(tor.CmdIns, [&](entries::FormIns& w) {
                const auto enter = [&](const char* sex, const char* event, const char* name,
                                       const char* mark) {
                    testing_support::choose(w.list_Cat, "Mayores");
                    testing_support::choose(w.list_sex, sex);
                    testing_support::choose(w.List_pru, event);
                    meeting::pickAthletes(seams, w, {QString::fromUtf8(name)});
                    w.TxTMej->setText(mark);
                    w.cmd_inscribir_boton->click();
                };
                enter("M", "100", "Álvarez Tomás", "10.50");
                enter("M", "100", "Benítez Joaquín", "10.60");
                enter("F", "Alto", "Ríos Lucía", "1.70");
            });
        });
        takeMessages();
    }

    // Opens every window of the main window's items, and the windows they open, recording
    // what each shows.
    QList<QList<Shown>> walk(shell::FormMenWindow& men)
    {
        QList<QList<Shown>> windows{shownTexts(men, QStringLiteral("main"))};
        QSet<QString> ran;
        const auto messagesOnly = seams.answerApart;
        seams.answerApart = [&](QDialog& dialog) -> std::optional<int> {
            if (const auto answered = messagesOnly(dialog))
                return answered;
            const QString name = QString::fromLatin1(dialog.metaObject()->className());
            const QString key = QString::number(windows.size()) + u' ' + name;
            windows << shownTexts(dialog, key);
            if (const auto it = openers().find(name); it != openers().end())
                for (const char* control : it->second) {
                    const QString done = name + u'.' + QString::fromLatin1(control);
                    if (ran.contains(done))
                        continue;
                    if (control[0] == '=') {
                        prepare(dialog, QString::fromLatin1(control + 1));
                        ran.insert(done);
                    } else if (runControl(dialog, control)) {
                        ran.insert(done);
                    }
                }
            dialog.reject();
            return QDialog::Rejected;
        };
        for (const char* item : kMainItems)
            runControl(men, item);
        seams.answerApart = messagesOnly;
        takeMessages();
        return windows;
    }

    // "Personalizar": the interface language of the next start.
    void chooseLanguage(shell::FormMenWindow& men, const QString& language)
    {
        seams.onNext<shell::FormPer>([&](shell::FormPer& w) {
            w.List_Idi->setCurrentIndex(shell::languageNames().indexOf(language));
            w.CmdApl->trigger();
            return w.result();
        });
        men.Perso->trigger();
        takeMessages();
    }

    // One start of the program in `language`, walked, then `next` chosen for the next one.
    QList<QList<Shown>> walkIn(const QString& next)
    {
        QList<QList<Shown>> windows;
        runProgram(kPassword, false, [&](shell::FormMenWindow& men) {
            takeMessages();
            windows = walk(men);
            if (!next.isEmpty())
                chooseLanguage(men, next);
        });
        restart();
        return windows;
    }
};

bool keptSpanish(const QString& window, const QString& text)
{
    for (const KeptText& kept : kKeptSpanish)
        if ((!*kept.window || window == QLatin1String(kept.window)) &&
            (!kept.text || text == QString::fromUtf8(kept.text)))
            return true;
    return false;
}

// A file's path the window shows: the installation's, the same in every language.
bool isPath(const QString& text)
{
    return text.startsWith(u'/') || text.contains(QLatin1String(":/"));
}

// The texts of `other` still as `spanish` shows them.
QStringList stillSpanish(const QList<QList<Shown>>& spanish, const QList<QList<Shown>>& other,
                         int col)
{
    QStringList found;
    if (spanish.size() != other.size()) {
        found << QStringLiteral("%1 windows in Spanish, %2 in the other language")
                     .arg(spanish.size())
                     .arg(other.size());
        return found;
    }
    for (qsizetype w = 0; w < spanish.size(); ++w) {
        std::map<QString, QString> shownInSpanish;
        for (const Shown& s : spanish[w])
            shownInSpanish[s.where] = withoutMnemonic(s.text);
        for (const Shown& s : other[w]) {
            const QString text = withoutMnemonic(s.text);
            const auto it = shownInSpanish.find(s.where);
            if (it == shownInSpanish.end() || it->second.compare(text, Qt::CaseInsensitive) != 0)
                continue;
            const QString window = s.where.section(u'|', 0, 0).section(u' ', -1);
            if (isCode(text) || isPath(text) || keptSpanish(window, text))
                continue;
            // A word the language spells as Spanish does ("Final", "Club"), also in a caption
            // numbered after the look-up ("Altura 3" of "Altura %1").
            if (const auto same = testing_support::shippedLine(it->second, col);
                same && same->compare(text, Qt::CaseInsensitive) == 0)
                continue;
            static const QRegularExpression number(QStringLiteral("\\d+$"));
            if (const auto same = testing_support::shippedLine(
                    QString(it->second).replace(number, QStringLiteral("%1")), col);
                number.match(text).hasMatch() && same &&
                same->compare(QString(text).replace(number, QStringLiteral("%1")),
                              Qt::CaseInsensitive) == 0)
                continue;
            found << s.where + QStringLiteral(": ") + text;
        }
    }
    found.removeDuplicates();
    return found;
}

TEST_F(WindowsInEveryLanguage, NoCaptionHeaderOrMenuTextStaysSpanish)
{
    runProgram(kPassword, true, [&](shell::FormMenWindow& men) {
        takeMessages();
        prepareMeeting(men);
    });
    restart();
    const QList<QList<Shown>> spanish = walkIn(QStringLiteral("Ingles"));
    const QList<QList<Shown>> english = walkIn(QStringLiteral("Portugues"));
    const QList<QList<Shown>> portuguese = walkIn(QString());
    ASSERT_GT(spanish.size(), 30) << "the walk met too few windows";

    QStringList met;
    for (const QList<Shown>& window : spanish)
        met << window.first().where.section(u'|', 0, 0);
    EXPECT_EQ(stillSpanish(spanish, english, 1).join(u'\n'), QString())
        << "English, in the windows " << met.join(u' ').toStdString();
    EXPECT_EQ(stillSpanish(spanish, portuguese, 3).join(u'\n'), QString()) << "Portuguese";
}

} // namespace
} // namespace languages
