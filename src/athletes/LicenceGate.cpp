#include "athletes/LicenceGate.h"

#include "athletes/LicenceService.h"
#include "platform/net/HttpRequest.h"

#include <algorithm>

namespace athletes {

namespace {

bool checked(const LicenceGate::Athlete& a)
{
    return a.country == u"ARG";
}

} // namespace

LicenceGate::LicenceGate(QObject* parent) : QObject(parent) {}

LicenceGate::~LicenceGate()
{
    stop();
}

void LicenceGate::start(const QList<Athlete>& athletes)
{
    stop();
    m_athletes = athletes;
    m_passed = QList<bool>(athletes.size(), false);
    const bool open = !licenceServiceConfigured();
    bool anyChecked = false;
    for (int i = 0; i < m_athletes.size(); ++i) {
        anyChecked = anyChecked || checked(m_athletes[i]);
        if (open || !checked(m_athletes[i]))
            pass(i);
    }
    if (open && anyChecked)
        emit notChecked();
    if (!open)
        askNext();
}

void LicenceGate::stop()
{
    if (m_call)
        m_call->cancel();
    m_call = nullptr;
    m_asking = -1;
}

bool LicenceGate::pending() const
{
    return m_asking >= 0;
}

void LicenceGate::askNext()
{
    int next = m_asking + 1;
    while (next < m_athletes.size() && !checked(m_athletes[next]))
        ++next;
    if (next >= m_athletes.size()) {
        m_asking = -1;
        return;
    }
    m_asking = next;
    licence().Dni_Consulta = m_athletes[next].document;
    m_call = askLicenceServiceLater(licenceStatusUrl(licence().Dni_Consulta), this,
                                    [this](const std::optional<QString>& answer) {
                                        m_call = nullptr;
                                        answered(reduceStatusAnswer(answer));
                                    });
}

void LicenceGate::answered(const QString& answer)
{
    licence().Resp_Licencia = answer;
    if (answer == u"ok")
        pass(m_asking);
    else
        emit refused(answer);
    askNext();
}

void LicenceGate::pass(int index)
{
    m_passed[index] = true;
    const int position =
        static_cast<int>(std::count(m_passed.begin(), m_passed.begin() + index, true));
    emit passed(position, m_athletes[index]);
}

} // namespace athletes
