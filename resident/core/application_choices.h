#pragma once
#include <string>
#include <vector>

// The application names EntryDialog offers: those of the open windows, then
// those of the table's rows, each once.
class ApplicationChoices {
public:
    // Added unless an offered name already begins with it (letter case aside),
    // as the combo box's own search finds it; an empty name is never offered.
    void Add(const std::string& name);
    const std::vector<std::string>& Names() const { return Offered; }

private:
    std::vector<std::string> Offered;
};
