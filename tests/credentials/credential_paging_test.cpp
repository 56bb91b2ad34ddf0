// The paging of the credentials window without the window: cards shown, menus offered and
// the count line, page by page.
#include "credentials/CredentialPaging.h"
#include "support/QtPrinters.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"

#include <functional>
#include <gtest/gtest.h>

using credentials::CardAthletes;
using credentials::CredentialPaging;

namespace {

CardAthletes athletesNumbered(int count)
{
    CardAthletes list;
    for (int i = 1; i <= count; ++i) {
        credentials::CardAthlete a;
        a.id_atl = QString::number(i);
        a.nombre = QStringLiteral("Atleta %1").arg(i);
        list.push_back(a);
    }
    return list;
}

// "first-last" of the athletes on the cards ("-" for none), "<<" and ">" for the menus
// offered, and the count line.
QString state(const CredentialPaging& p)
{
    const CardAthletes& page = p.page();
    const QString cards =
        page.empty() ? QStringLiteral("-") : page.front().id_atl + u'-' + page.back().id_atl;
    return QStringLiteral("%1 %2%3 %4")
        .arg(cards, p.firstEnabled() ? "<<" : "", p.nextEnabled() ? ">" : "", p.countLine());
}

enum Step { Load, Show, Next, First, FindNobody };

class CredentialPagingTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::freshShellState(db.baseFolder()); }
    testing_support::TempDatabase db;
};

} // namespace

TEST_F(CredentialPagingTest, PagesSixAtATimeFromTheFirst)
{
    const struct {
        const char* route;
        int athletes;
        std::vector<std::pair<Step, QString>> steps;
    } cases[] = {
        // The main menu: an empty list, nothing to page.
        {"main menu", 0, {{Load, "-  Sin Registros"}}},
        // The athletes window: the first page at once.
        {"athletes window", 0, {{Load, "-  Sin Registros"}, {Show, "-  Sin Registros"}}},
        {"athletes window",
         4,
         {{Load, "- > Total de Credenciales : 4"}, {Show, "1-4  Total de Credenciales : 4"}}},
        {"athletes window",
         6,
         {{Load, "- > Total de Credenciales : 6"}, {Show, "1-6  Total de Credenciales : 6"}}},
        {"athletes window",
         7,
         {{Load, "- > Total de Credenciales : 7"},
          {Show, "1-6 > Total de Credenciales : 7"},
          {Next, "7-7 << Total de Credenciales : 7"},
          {First, "1-6 > Total de Credenciales : 7"}}},
        {"athletes window",
         13,
         {{Load, "- > Total de Credenciales : 13"},
          {Show, "1-6 > Total de Credenciales : 13"},
          {Next, "7-12 <<> Total de Credenciales : 13"},
          {Next, "13-13 << Total de Credenciales : 13"},
          {First, "1-6 > Total de Credenciales : 13"},
          {Next, "7-12 <<> Total de Credenciales : 13"}}},
        // The tournament: counted, every card hidden until the first "| Siguiente >".
        {"tournament",
         7,
         {{Load, "- > Total de Credenciales : 7"},
          {Next, "1-6 <<> Total de Credenciales : 7"},
          {Next, "7-7 << Total de Credenciales : 7"}}},
        // Back to the first page of a short list: "| Siguiente >" is offered again and
        // shows an empty page.
        {"athletes window",
         6,
         {{Load, "- > Total de Credenciales : 6"},
          {Show, "1-6  Total de Credenciales : 6"},
          {Next, "- << Total de Credenciales : 6"},
          {First, "1-6 > Total de Credenciales : 6"},
          {Next, "- << Total de Credenciales : 6"}}},
        {"athletes window",
         4,
         {{Load, "- > Total de Credenciales : 4"},
          {Show, "1-4  Total de Credenciales : 4"},
          {First, "1-4 > Total de Credenciales : 4"}}},
        // A search that finds nobody, with athletes still to come: the cards go, the menus
        // stay; "| Siguiente >" then shows an empty page and turns itself off.
        {"search",
         13,
         {{Load, "- > Total de Credenciales : 13"},
          {Show, "1-6 > Total de Credenciales : 13"},
          {Next, "7-12 <<> Total de Credenciales : 13"},
          {FindNobody, "- <<> Sin Registros"},
          {Next, "- << Sin Registros"},
          {First, "- << Sin Registros"}}},
        {"search",
         7,
         {{Load, "- > Total de Credenciales : 7"},
          {Show, "1-6 > Total de Credenciales : 7"},
          {FindNobody, "- > Sin Registros"}}},
    };
    for (const auto& c : cases) {
        CredentialPaging paging;
        for (const auto& [step, expected] : c.steps) {
            switch (step) {
            case Load:
                paging.load(athletesNumbered(c.athletes));
                break;
            case Show:
                paging.showList(paging.list());
                break;
            case Next:
                paging.next();
                break;
            case First: // the list read anew: the same athletes
                paging.first(CardAthletes(paging.list()));
                break;
            case FindNobody:
                paging.showList({});
                break;
            }
            EXPECT_EQ(state(paging), expected) << c.route << ", " << c.athletes << " athletes";
        }
    }
}
