#include "results/ResultsGridModel.h"

namespace results {

bool ResultsGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const bool changes = index.isValid() && role == Qt::EditRole && data(index, role) != value;
    if (!platform::RecordsetModel::setData(index, value, role))
        return false;
    if (changes)
        emit cellEdited(index);
    return true;
}

} // namespace results
