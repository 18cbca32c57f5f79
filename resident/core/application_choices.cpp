/*
 * Collects names in the order given, dropping repeats.
 */
#include "resident/core/application_choices.h"

#include "engine/core/cp932_text.h"

void ApplicationChoices::Add(const std::string& name)
{
    if (name.empty()) return;
    for (const std::string& offered : Offered) {
        // With "notepad.exe" offered, a later "Note" is dropped; in the other order both stay.
        if (StartsWithNoCase(offered.c_str(), name.c_str())) return;
    }
    Offered.push_back(name);
}
