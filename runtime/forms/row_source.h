#pragma once
// Rows a list view unit shows without keeping them (Unit::ShowRowsOf): for lists too long to hold every
// cell, whose cells are worked out when the list view paints them.
#include <string>

namespace forms {

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int RowCount() const = 0;
    // The cell of a row from 0 to RowCount() - 1; asked for whenever the list view paints it.
    virtual std::string Cell(int row, int column) const = 0;
};

}  // namespace forms
