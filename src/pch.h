// Precompiled for every library: the Qt and standard headers most files include.
#pragma once
#ifdef __cplusplus
#include <QtCore>
#include <QtGui>
#include <QtSql>
#include <QtWidgets>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#endif
