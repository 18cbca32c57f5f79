#pragma once
#include <string>
#include <vector>

// The calls a fake records, in order, as "Name arguments"; each is passed on
// to a log shared with other fakes when there is one.
class CallLog {
public:
    void Record(const std::string& call)
    {
        Calls.push_back(call);
        if (Log != nullptr) Log->Record(call);
    }

    std::vector<std::string> Calls;
    CallLog* Log = nullptr;
};
