#pragma once

#include <QByteArray>

namespace killtest::steps {

// The steps of a change that the child is killed beside, counted from 0 after "ready":
// each write transaction of any connection it opens (from the engine's call before it
// commits to the end of the statement that committed it), each file renamed (a finished
// copy taking its name) and each engine backup's step that copies the last pages (the one
// that commits them into its target). A change's last step is the one that makes it whole
// for the user: the exchange file or the backup copy under its name, the restored pages in
// the working file. The child tells each as a line "step KIND BEGIN END" (KIND "commit",
// "rename" or "copy"; the moments in microseconds from "ready").

// Where the child kills itself (SIGKILL): just before step `step` begins, or just after it
// ends.
enum class Aim { Nowhere, Before, After };

// Watches every connection the child opens from now on; the steps count from start().
void watch(Aim aim, int step);
void start();

// A step told by the child, as "step" lines read it back.
struct Step {
    QByteArray kind;
    qint64 begins = 0;
    qint64 ends = 0;
};
// The step of a line the child told, or none when the line tells something else.
bool parse(const QByteArray& line, Step* step);

} // namespace killtest::steps
