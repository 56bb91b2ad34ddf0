#pragma once

namespace platform {

// Whether the program is inside a change of its database that must land whole or not at all:
// a transaction on any of its connections (the merge's own among them), or the engine's copy
// of a restored backup into the working file. Safe to ask from a signal handler.
bool writeUnderWay();

// Marks a write under way for as long as it lives; any number may live at once, on any
// thread.
class WriteUnderWay {
public:
    WriteUnderWay();
    ~WriteUnderWay();
    WriteUnderWay(const WriteUnderWay&) = delete;
    WriteUnderWay& operator=(const WriteUnderWay&) = delete;
};

} // namespace platform
