#pragma once

#include "platform/db/RecordsetModel.h"

namespace results {

// The results grid's view of its rows, telling which cell the user has changed.
class ResultsGridModel : public platform::RecordsetModel {
    Q_OBJECT
public:
    using platform::RecordsetModel::RecordsetModel;

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // A cell took a new value (not yet written: the row is saved when left).
    void cellEdited(const QModelIndex& index);
};

} // namespace results
