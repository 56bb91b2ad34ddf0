#include "credentials/CredentialPaging.h"

#include "shell/Translation.h"

namespace credentials {

void CredentialPaging::load(CardAthletes list)
{
    m_list = std::move(list);
    m_position = 0;
    m_page.clear();
    m_firstEnabled = false;
    m_nextEnabled = !m_list.empty();
    writeCountLine();
}

void CredentialPaging::showList(CardAthletes list)
{
    m_list = std::move(list);
    m_position = 0;
    writeCountLine();
    fillPage();
    // A list that holds nobody leaves both menus as they were: "| Siguiente >" then shows
    // an empty page and turns itself off.
    if (m_list.empty())
        return;
    m_firstEnabled = false;
    m_nextEnabled = remaining();
}

void CredentialPaging::next()
{
    fillPage();
    m_firstEnabled = true;
    m_nextEnabled = remaining();
}

void CredentialPaging::first(CardAthletes list)
{
    m_list = std::move(list);
    m_position = 0;
    if (m_list.empty())
        return;
    fillPage();
    // "| Siguiente >" is offered again whatever the length of the list: after a short list
    // it shows an empty page and turns itself off.
    m_firstEnabled = false;
    m_nextEnabled = true;
}

void CredentialPaging::fillPage()
{
    m_page.clear();
    while (int(m_page.size()) < kCardsPerPage && remaining())
        m_page.push_back(m_list[m_position++]);
}

void CredentialPaging::writeCountLine()
{
    m_countLine = m_list.empty()
                      ? shell::Rut_Traducir_Texto(QStringLiteral("Sin Registros"))
                      : shell::Rut_Traducir_Texto(QStringLiteral("Total de Credenciales :")) +
                            u' ' + QString::number(m_list.size());
}

} // namespace credentials
