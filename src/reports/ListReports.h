#pragma once

namespace reports {

// Registers the list reports with the report window: the entry list (mode 2), the three
// tournament listings (mode 4) and the athletes of a team (mode 5).
void registerListReports();

} // namespace reports
