/*
 * Turns a grid's marked columns into sort keys, in the order sortMarkedColumns gives them, and
 * applies them to its data set.
 */
#include "shell/sp_public_unit.h"

#include "platform/db/dataset.h"
#include "platform/grid/dbgrid.h"

void SortGridByTitle(grid::DBGrid& grid) {
    QList<SortKey> keys;
    const QVector<grid::DBGrid::Column>& columns = grid.columns();
    for (int index : grid.sortMarkedColumns()) {
        // With 3 columns only 0 to 2 pass.
        if (index < 0 || index >= columns.size()) continue;
        const grid::DBGrid::Column& c = columns.at(index);
        keys.append({c.fieldName, c.sortMarker == grid::DBGrid::Column::Up});
    }
    if (db::DataSet* ds = grid.dataSet()) ds->setSort(SortTextOf(keys));
}
