#pragma once

#include "shell/Translation.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace heats {

// What became of one build step (a distribution, a lane assignment, an advance), with
// the messages to show in order (keys with their values, shown through the message
// window).
struct HeatOutcome {
    enum class Result {
        Done,
        NothingToDo, // nothing to write; no message needed
        Refused,     // nothing written; the notices say why
        Failed,      // the database failed: nothing written, the reason is the last notice
    };
    Result result = Result::NothingToDo;
    shell::FilledTexts notices;

    bool done() const { return result == Result::Done; }
    static HeatOutcome refused(const shell::FilledText& why) { return {Result::Refused, {why}}; }
    static HeatOutcome failed(const QString& why)
    {
        return {Result::Failed, {shell::FilledText(QStringLiteral("Error: %1"), {why})}};
    }
    // Runs the writes of a step in one transaction: done when `work` returns true,
    // failed (everything rolled back) with the reason it gives otherwise.
    static HeatOutcome written(const std::function<bool(QString* error)>& work);
};

} // namespace heats
