#pragma once

#include "credentials/CardAthletes.h"

#include <QString>

namespace credentials {

// The credentials window's paging over its athlete list, without the window: which athletes
// the six cards of the page show, whether "<< Primero |" and "| Siguiente >" are offered,
// and the count line. The list position is the paging state: a page fills its cards from
// the athlete at the position on and leaves the position after the last one it shows.
class CredentialPaging {
public:
    static constexpr int kCardsPerPage = 6;

    // Window load: the list stands at its first athlete, every card is hidden, the count
    // line counts the list; "| Siguiente >" is offered exactly when the list is not empty.
    void load(CardAthletes list);
    // A new list (a search, or the athletes window's list at load: Rut_Ver_Cre): the count
    // line counts it and its first page shows. An empty list hides every card and leaves
    // both menus as they were.
    void showList(CardAthletes list);
    // "| Siguiente >" (Rut_Sig): the next six athletes from the position; none left hides
    // every card. "<< Primero |" is offered from then on.
    void next();
    // "<< Primero |" (Rut_Ant): the list read anew, and its first page; "| Siguiente >" is
    // offered whatever the list's length. A list read empty changes nothing else.
    void first(CardAthletes list);

    // The athletes of the cards shown, card 0 first: at most six; the other cards are hidden.
    const CardAthletes& page() const { return m_page; }
    bool firstEnabled() const { return m_firstEnabled; }
    bool nextEnabled() const { return m_nextEnabled; }
    // The count line as last written (load and new lists, not paging), translated:
    // "Sin Registros" or "Total de Credenciales : n".
    const QString& countLine() const { return m_countLine; }
    const CardAthletes& list() const { return m_list; }
    int position() const { return m_position; }

private:
    void fillPage();
    bool remaining() const { return m_position < int(m_list.size()); }
    void writeCountLine(); // Movi_Reg

    CardAthletes m_list;
    int m_position = 0;
    CardAthletes m_page;
    bool m_firstEnabled = false;
    bool m_nextEnabled = false;
    QString m_countLine;
};

} // namespace credentials
