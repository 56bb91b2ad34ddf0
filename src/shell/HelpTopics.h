#pragma once

#include <QList>
#include <QString>

namespace shell {

// One topic of the help window: the key a window's "[Ayuda]" asks for, the caption
// the help window takes while it shows the topic, and the file of its text under
// ":/shell/help/".
struct HelpTopic {
    QString key;
    QString caption;
    QString file;
};

// The 25 topics, in the order in which keys are compared.
const QList<HelpTopic>& helpTopics();

// The topic whose key equals `key` whole and in the same case, or nullptr.
const HelpTopic* findHelpTopic(const QString& key);

// The topic's text: each line of its file followed by CR LF (so the text ends with a
// line break). The help texts are Spanish in every interface language.
QString helpText(const HelpTopic& topic);

} // namespace shell
