#pragma once

#include <QAbstractItemModel>
#include <QComboBox>
#include <QStringList>
#include <QTableView>
#include <gtest/gtest.h>

namespace testing_support {

// The items of a list, in order.
inline QStringList items(const QComboBox* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->itemText(i);
    return all;
}

// Chooses the item that shows `text`, as the user's choice does.
inline void choose(QComboBox* list, const QString& text)
{
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
}

// The captions of a grid's shown columns, in order.
inline QStringList shownHeaders(const QTableView* grid)
{
    QStringList headers;
    const QAbstractItemModel* model = grid->model();
    for (int c = 0; c < model->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            headers << model->headerData(c, Qt::Horizontal).toString();
    return headers;
}

} // namespace testing_support
