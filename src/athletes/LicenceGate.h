#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace platform {
class HttpRequest;
}

namespace athletes {

// The licence gate of a list of athletes found by name: an athlete of country "ARG"
// passes only when the licence service answers "ok" for his document number; athletes of
// other countries pass at once. The service is asked beside the event loop, about one
// athlete at a time in list order. Without a service address set the gate is open:
// everyone passes, and notChecked() says so once.
class LicenceGate : public QObject {
    Q_OBJECT
public:
    struct Athlete {
        QString key, name, country, document;
    };
    explicit LicenceGate(QObject* parent = nullptr);
    ~LicenceGate() override;

    // Starts over with `athletes`, in list order; a question of an earlier start still
    // under way is cancelled and its answer never comes.
    void start(const QList<Athlete>& athletes);
    void stop();
    bool pending() const;

signals:
    // `athlete` passed; `position` is his place among those passed so far, in list order.
    void passed(int position, const athletes::LicenceGate::Athlete& athlete);
    // The answer that kept an athlete out (the last one stays on show).
    void refused(const QString& answer);
    void notChecked();

private:
    void askNext();
    void answered(const QString& answer);
    void pass(int index);

    QList<Athlete> m_athletes;
    QList<bool> m_passed;
    int m_asking = -1; // the athlete asked about
    QPointer<platform::HttpRequest> m_call;
};

} // namespace athletes
