#pragma once

namespace reports {

// ContReg: the report window's running number of listed records. It lives as long as the
// program: the listings set it back where their own numbering starts, and the athlete
// data block of an athlete's marks history shows one more than its last value.
int& ContReg();

} // namespace reports
