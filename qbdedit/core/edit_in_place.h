#pragma once
#include <vector>

// Runs a dialog on one element of a panel list, edited in place. Index -1
// asks add for a new element (its index, or -1 when none can be added),
// which stays listed while the dialog is open; cancel takes it out again
// with remove, or puts an edited element back as it was. run gets the index
// and answers true for OK. False when no dialog ran.
template <typename Element, typename Add, typename Remove, typename Run>
bool EditInPlace(std::vector<Element>& elements, int index, Add add, Remove remove, Run run)
{
    bool added = index < 0;
    Element kept{};
    if (added) index = add();
    else if (index < static_cast<int>(elements.size())) kept = elements[index];
    else return false;
    if (index < 0) return false;
    if (!run(index)) {
        if (added) remove(index);
        else elements[index] = kept;
    }
    return true;
}
