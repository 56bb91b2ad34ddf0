#pragma once

#include <QString>

namespace reports {

// What a listing of the tournament and athletes modes appends to the report, and where
// it leaves the window's record counter (ContReg).
struct ListingText {
    QString text;
    int lastNumber = 0;
    QString error; // the database could not be read: nothing is to be appended
};

} // namespace reports
